// The error-code text reader: whatever it reads from a text, written as "first-second" and read again,
// is the same code.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "JSONStruct/HTTP/ReturnData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sbfuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Keel::Error::ErrorCode code = protocol::Str2ErrorCode(text);
    const std::string written = protocol::ErrorCode2Str(code);
    const Keel::Error::ErrorCode again = protocol::Str2ErrorCode(written);
    SBFUZZ_CHECK(again == code, "read " + written + ", read back " + protocol::ErrorCode2Str(again));
    SBFUZZ_CHECK(protocol::StringToInt(std::to_string(code.first)) == code.first, written);
    return 0;
}
