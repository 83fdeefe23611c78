// The path-segment encoder: its output holds only unreserved characters and %XX escapes, is never a
// dot step ("." or ".."), and decodes back to its input.
#include <cstdint>
#include <string>

#include "Application/Core/ServiceRequest.h"
#include "FuzzSupport.h"

namespace {
bool unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}
// Takes both letter cases, so 'F' and 'f' both give 15; -1 marks a character that is no hex digit.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sbfuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string id(reinterpret_cast<const char*>(data), size);
    const std::string encoded = svcbridge::encodePathSegment(id);
    std::string decoded;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '%') {
            // Both digits must exist before they are read: in "a%2" the sign is at 1 and the size
            // is 3, so 1 + 2 < 3 fails and the run stops here.
            SBFUZZ_CHECK(i + 2 < encoded.size(), "cut escape in " + encoded);
            const int high = hexValue(encoded[i + 1]);
            const int low = hexValue(encoded[i + 2]);
            SBFUZZ_CHECK(high >= 0 && low >= 0, "bad escape in " + encoded);
            // "%2F" gives 2 * 16 + 15 = 47, the slash.
            decoded.push_back(static_cast<char>(high * 16 + low));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            SBFUZZ_CHECK(unreserved(c), "reserved character in " + encoded);
            decoded.push_back(c);
        }
    }
    SBFUZZ_CHECK(decoded == id, encoded);
    // The dot is unreserved, so "." and ".." pass the loop and decode correctly; only this check
    // catches them.
    SBFUZZ_CHECK(encoded != "." && encoded != "..", "dot step from " + id);
    return 0;
}
