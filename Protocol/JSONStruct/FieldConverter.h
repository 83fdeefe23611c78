#pragma once
// Per-thread text converters that some personnel fields pass through when they are read or written.
// With no converter installed for a thread both operations return their input unchanged. A converter
// belongs to the thread that installed it and ends with that thread: it never applies to records
// handled on another thread, also not on a later thread that the system gives the same id.
#include <functional>
#include <memory>
#include <string>

namespace protocol {

using FieldConverter = std::function<std::string(const std::string&)>;

// The text as it must be written to JSON, by the calling thread's write converter.
std::string convertFieldForWrite(const std::string& text);
// The text as it must be stored after reading it from JSON, by the calling thread's read converter.
std::string convertFieldForRead(const std::string& text);

// Installs (or, with null, removes) the calling thread's converters.
void setFieldConverterForWrite(std::shared_ptr<FieldConverter> converter);
void setFieldConverterForRead(std::shared_ptr<FieldConverter> converter);

}  // namespace protocol
