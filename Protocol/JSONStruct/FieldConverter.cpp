#include "Protocol/JSONStruct/FieldConverter.h"

namespace protocol {
namespace {

// Each thread's converters live in its own storage and end with it, so that a thread that reuses an
// ended thread's id never sees the converters that thread left behind.
struct ThreadConverters {
    std::shared_ptr<FieldConverter> write;
    std::shared_ptr<FieldConverter> read;
};

ThreadConverters& threadConverters() {
    thread_local ThreadConverters converters;
    return converters;
}

std::string convertWith(const std::shared_ptr<FieldConverter>& slot, const std::string& text) {
    // The copy keeps the converter alive should it replace itself while it runs.
    std::shared_ptr<FieldConverter> converter = slot;
    if (converter && *converter) return (*converter)(text);
    return text;
}

}  // namespace

std::string convertFieldForWrite(const std::string& text) { return convertWith(threadConverters().write, text); }
std::string convertFieldForRead(const std::string& text) { return convertWith(threadConverters().read, text); }
void setFieldConverterForWrite(std::shared_ptr<FieldConverter> converter) {
    threadConverters().write = std::move(converter);
}
void setFieldConverterForRead(std::shared_ptr<FieldConverter> converter) {
    threadConverters().read = std::move(converter);
}

}  // namespace protocol
