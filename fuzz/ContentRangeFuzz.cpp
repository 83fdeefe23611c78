// The content-range reader: a range it accepts, written back as "bytes first-last/total", reads the same.
#include <cstdint>
#include <string>

#include "Application/Core/Multipart.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sbfuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built with its size, so a zero byte in the input stays part of the text instead of ending
    // it.
    const std::string text(reinterpret_cast<const char*>(data), size);
    unsigned int first = 0;
    unsigned int last = 0;
    unsigned int total = 0;
    if (!svcbridge::parseContentRange(first, last, total, text)) return 0;
    const std::string canonical =
        "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(total);
    // Preset to 1 while the first set starts at 0: if first is 0, a second read that succeeds
    // without storing it leaves 1 here and fails the comparison.
    unsigned int first2 = 1;
    unsigned int last2 = 1;
    unsigned int total2 = 1;
    SBFUZZ_CHECK(svcbridge::parseContentRange(first2, last2, total2, canonical), canonical);
    SBFUZZ_CHECK(first2 == first && last2 == last && total2 == total, canonical);
    // The request form has an equals sign and no total: 0 and 99 must give "bytes=0-99".
    const std::string header = svcbridge::buildRangeHeader(first, last);
    SBFUZZ_CHECK(header == "bytes=" + std::to_string(first) + "-" + std::to_string(last), header);
    return 0;
}
