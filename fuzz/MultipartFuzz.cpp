// The multipart builder with hostile header texts and data: the part keeps exactly its three header
// lines and the blank line, no header text can add a line or close a quoted value, and the slice number,
// the data and the closing boundary follow unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Application/Core/Multipart.h"
#include "FuzzSupport.h"

namespace {

std::vector<std::string> lines(const std::string& head) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = head.find("\r\n", start)) != std::string::npos; start = end + 2) {
        out.push_back(head.substr(start, end - start));
    }
    out.push_back(head.substr(start));
    return out;
}

bool noLineBreak(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

// A quoted parameter value ending at the quote `end`: the quote before it (none can be inside the value)
// opens it, right after `label`. Its position is left in `start`.
bool quotedValueIntact(const std::string& line, const std::string& label, std::size_t end, std::size_t& start) {
    if (end == 0 || end == std::string::npos) return false;
    const std::size_t open = line.rfind('"', end - 1);
    if (open == std::string::npos || open + 1 < label.size()) return false;
    start = open + 1 - label.size();
    return line.compare(start, label.size(), label) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sbfuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    svcbridge::MultipartFormPart part;
    if (input.ConsumeBool()) part.boundary = input.ConsumeRandomLengthString(80);
    if (input.ConsumeBool()) part.disposition = input.ConsumeRandomLengthString(80);
    part.name = input.ConsumeRandomLengthString(200);
    part.filename = input.ConsumeRandomLengthString(400);
    part.contentType = input.ConsumeRandomLengthString(200);
    const int sliceNumber = input.ConsumeBool() ? input.ConsumeIntegral<int>() : 0;
    const std::string payload = input.ConsumeRemainingBytesAsString();
    part.data = payload.data();
    part.length = static_cast<unsigned int>(payload.size());

    const std::string body = svcbridge::buildMultipartBody(&part, sliceNumber);
    const std::size_t headEnd = body.find("\r\n\r\n");
    SBFUZZ_CHECK(headEnd != std::string::npos, "no blank line");
    const std::vector<std::string> header = lines(body.substr(0, headEnd));
    SBFUZZ_CHECK(header.size() == 3, "header lines: " + std::to_string(header.size()));
    SBFUZZ_CHECK(header[0].compare(0, 2, "--") == 0 && noLineBreak(header[0]), header[0]);
    SBFUZZ_CHECK(header[1].compare(0, 21, "Content-Disposition: ") == 0, header[1]);
    SBFUZZ_CHECK(header[2].compare(0, 14, "Content-Type: ") == 0, header[2]);
    // ...; name="N"; filename="F" with neither value holding a double quote.
    const std::string& disposition = header[1];
    SBFUZZ_CHECK(!disposition.empty() && disposition.back() == '"', disposition);
    std::size_t filenameAt = 0;
    SBFUZZ_CHECK(quotedValueIntact(disposition, "\"; filename=\"", disposition.size() - 1, filenameAt), disposition);
    std::size_t nameAt = 0;
    SBFUZZ_CHECK(quotedValueIntact(disposition, "; name=\"", filenameAt, nameAt), disposition);
    SBFUZZ_CHECK(nameAt >= 21, disposition);

    const std::string boundary = header[0].substr(2);
    std::string rest = body.substr(headEnd + 4);
    if (sliceNumber != 0) {
        SBFUZZ_CHECK(rest.size() >= 4, "no slice number");
        std::uint32_t number = 0;
        for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(rest[i]);
        SBFUZZ_CHECK(number == static_cast<std::uint32_t>(sliceNumber), "slice number");
        rest.erase(0, 4);
    }
    SBFUZZ_CHECK(rest == payload + "\r\n--" + boundary + "--\r\n", "data or closing boundary changed");

    // The upload's check finds the boundary line wherever data around it puts it.
    const std::size_t cut = payload.size() / 2;
    const std::string holding = payload.substr(0, cut) + "--" + boundary + payload.substr(cut);
    SBFUZZ_CHECK(svcbridge::holdsBoundaryLine(holding.data(), holding.size(), boundary), "boundary line not found");
    return 0;
}
