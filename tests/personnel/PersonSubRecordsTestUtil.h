#pragma once
// Field converters installed for the calling thread while a test runs.
#include <memory>
#include <string>

#include "Protocol/JSONStruct/FieldConverter.h"

namespace pertest {

// Installs "w(x)" as the write converter and "r(x)" as the read converter; removes both on exit.
class ScopedConverters {
public:
    ScopedConverters() {
        protocol::setFieldConverterForWrite(
            std::make_shared<protocol::FieldConverter>([](const std::string& s) { return "w(" + s + ")"; }));
        protocol::setFieldConverterForRead(
            std::make_shared<protocol::FieldConverter>([](const std::string& s) { return "r(" + s + ")"; }));
    }
    ~ScopedConverters() {
        protocol::setFieldConverterForWrite(nullptr);
        protocol::setFieldConverterForRead(nullptr);
    }
    ScopedConverters(const ScopedConverters&) = delete;
    ScopedConverters& operator=(const ScopedConverters&) = delete;
};

}  // namespace pertest
