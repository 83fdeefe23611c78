/*
 * Opens, writes, closes and deletes files through POSIX calls, with the file descriptor carried in
 * the handle. Failures show only in the return value: the invalid handle from open, -1 from the
 * others.
 */
#include "qrt/File.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

QRT_HANDLE QRT_OpenFile(const char* path, unsigned int flags, unsigned int /*attributes*/) {
    if (path == nullptr || *path == '\0') return QRT_INVALID_HANDLE;
    int mode = (flags & QRT_OPEN_WRITE) ? O_WRONLY : O_RDONLY;
    if (flags & QRT_OPEN_CREATE) mode |= O_CREAT;
    if (flags & QRT_OPEN_TRUNCATE) mode |= O_TRUNC;
    const int fd = ::open(path, mode | O_CLOEXEC, 0644);
    return fd < 0 ? QRT_INVALID_HANDLE : static_cast<QRT_HANDLE>(fd);
}

int QRT_WriteFile(QRT_HANDLE handle, const char* data, unsigned int length, unsigned int* written) {
    unsigned int total = 0;
    while (total < length) {
        // write may take fewer bytes than asked, so the next round continues at total; a call
        // interrupted by a signal is simply repeated.
        const ssize_t n = ::write(static_cast<int>(handle), data + total, length - total);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        total += static_cast<unsigned int>(n);
    }
    if (written != nullptr) *written = total;
    return total == length ? 0 : -1;
}

int QRT_CloseFile(QRT_HANDLE handle) { return ::close(static_cast<int>(handle)) == 0 ? 0 : -1; }

int QRT_DeleteFile(const char* path) { return path != nullptr && ::unlink(path) == 0 ? 0 : -1; }
