#pragma once
// File functions of the in-house runtime library: open, write, close and delete by path.

// Open flags; the map picture download opens with all four (0x36).
constexpr unsigned int QRT_OPEN_WRITE = 0x02;
constexpr unsigned int QRT_OPEN_CREATE = 0x04;
constexpr unsigned int QRT_OPEN_TRUNCATE = 0x10;
constexpr unsigned int QRT_OPEN_BINARY = 0x20;
// Attribute of an ordinary file.
constexpr unsigned int QRT_ATTRIBUTE_NORMAL = 0x2000;

using QRT_HANDLE = long;
constexpr QRT_HANDLE QRT_INVALID_HANDLE = -1;

// A handle to which consecutive writes go from the start of the file, or QRT_INVALID_HANDLE.
QRT_HANDLE QRT_OpenFile(const char* path, unsigned int flags, unsigned int attributes);
// 0 when all `length` bytes were written; `written` (may be null) receives the count.
int QRT_WriteFile(QRT_HANDLE handle, const char* data, unsigned int length, unsigned int* written);
int QRT_CloseFile(QRT_HANDLE handle);
// Removes the file, also while a handle to it is open.
int QRT_DeleteFile(const char* path);
