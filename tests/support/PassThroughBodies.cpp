/*
 * Builds the JSON texts of pass-through requests and answers, which tests compare with what was
 * sent or hand back as a reply. Fixed keys are raw string pieces, and each text from the caller
 * goes through one quoting helper, so JSON carried inside a text is escaped properly. Numbers and
 * booleans are pasted in bare. The request builders list fields the caller cannot set with fixed
 * values, so a new field in a request record needs a matching piece here.
 */
#include "support/PassThroughBodies.h"

#include <cjson/cJSON.h>

#include "support/TestSupport.h"

namespace sbtest {

// The result includes the surrounding quotes, so callers add none: a"b becomes "a\"b". The text
// ends at its first zero byte, because it is passed as a C string.
std::string quoted(const std::string& text) { return printAndDelete(cJSON_CreateString(text.c_str())); }

// Parses the text and prints it again in cJSON's indented layout; text that does not parse gives
// an empty string.
std::string formatted(const std::string& json) {
    cJSON* tree = cJSON_Parse(json.c_str());
    char* printed = tree != nullptr ? cJSON_Print(tree) : nullptr;
    // Copied before the printed buffer is freed on the next line.
    std::string text = printed != nullptr ? printed : "";
    cJSON_free(printed);
    cJSON_Delete(tree);
    return text;
}

std::string dagBody(int command, const std::string& condition, const std::string& inBuffer) {
    return R"({"dagPassThroughReq":{"command":)" + std::to_string(command) + R"(,"condBuffer":)" + quoted(condition) +
           R"(,"inBuffer":)" + quoted(inBuffer) + "}}";
}

std::string dagData(const std::string& outBuffer, const std::string& statusBuffer) {
    return R"({"dagPassThroughRsp":{"outBuffer":)" + quoted(outBuffer) + R"(,"statusBuffer":)" + quoted(statusBuffer) +
           "}}";
}

std::string batchBody(int command, const std::string& condition, const std::string& condEncoding,
                      const std::string& guid, bool cancel) {
    return R"({"batchPassThroughReq":{"guid":)" + quoted(guid) + R"(,"flagGuid":"","cancel":)" +
           (cancel ? "true" : "false") + R"(,"getPreviousData":false,"command":)" + std::to_string(command) +
           R"(,"hasNext":false,"condBuffer":)" + quoted(condition) +
           R"(,"condBufferEncoding":)" + quoted(condEncoding) +
           R"(,"maxResultNum":0,"batchSendDataList":[]}})";
}

std::string korvaBody(const std::string& requestUrl, const std::string& inBuffer, int recvTimeOut) {
    return R"({"korvaPassThroughReq":{"requestUrl":)" + quoted(requestUrl) + R"(,"FileName":"","FilePath":"","inBuffer":)" +
           quoted(inBuffer) +
           R"(,"picBuffer":"","jsonBuffer":"","inBufferEncoding":"raw","outBufferEncoding":"raw","recvTimeOut":)" +
           std::to_string(recvTimeOut) + R"(,"numOfMultiPart":0,"forceEncrypt":false,"operateType":"","contentType":""}})";
}

std::string korvaData(const std::string& outBuffer, const std::string& statusBuffer) {
    return R"({"korvaPassThroughRsp":{"outBuffer":)" + quoted(outBuffer) + R"(,"statusBuffer":)" +
           quoted(statusBuffer) + "}}";
}

std::string batchData(const std::string& guid, bool finished, const std::vector<std::string>& outBuffers,
                      const std::vector<std::string>& codes) {
    std::string list;
    for (std::size_t i = 0; i < outBuffers.size(); ++i) {
        // The list is empty only before the first entry, so each later one gets its comma in
        // front.
        list += list.empty() ? "{" : ",{";
        // The codes may be fewer than the answers: with two answers and one code, the second entry
        // simply has no "code" key.
        if (i < codes.size()) list += R"("code":)" + quoted(codes[i]) + ",";
        list += R"("outBuffer":)" + quoted(outBuffers[i]) + "}";
    }
    return R"({"batchPassThroughRsp":{"guid":)" + quoted(guid) + R"(,"isFinish":)" + (finished ? "true" : "false") +
           R"(,"batchReturnDataList":[)" + list + "]}}";
}

}  // namespace sbtest
