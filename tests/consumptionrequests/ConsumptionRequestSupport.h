#pragma once
// Bodies and replies of the consumption requests that travel through device pass-through.
#include <cjson/cJSON.h>

#include <string>

#include "support/RequestTable.h"

namespace consumptiontest {

// A JSON text holding `text` as a string value, quotes and escapes included.
inline std::string quoted(const std::string& text) {
    return sbtest::printAndDelete(cJSON_CreateString(text.c_str()));
}

// `json` printed the way request bodies and device documents are: formatted, tabs and newlines.
inline std::string formatted(const std::string& json) {
    cJSON* tree = sbtest::parseOrFail(json);
    char* printed = cJSON_Print(tree);
    std::string text = printed != nullptr ? printed : "";
    cJSON_free(printed);
    sbtest::deleteTree(tree);
    return text;
}

// The pass-through request carrying `document` (a JSON text, sent formatted; empty: no document).
inline std::string dagBody(int command, const std::string& document, const std::string& condition = "") {
    return R"({"dagPassThroughReq":{"command":)" + std::to_string(command) + R"(,"condBuffer":)" + quoted(condition) +
           R"(,"inBuffer":)" + quoted(document.empty() ? "" : formatted(document)) + "}}";
}

// "data" of a pass-through reply carrying the device's answer and status.
inline std::string dagData(const std::string& outBuffer, const std::string& statusBuffer = "") {
    return R"({"dagPassThroughRsp":{"outBuffer":)" + quoted(outBuffer) + R"(,"statusBuffer":)" + quoted(statusBuffer) +
           "}}";
}

inline std::string korvaData(const std::string& outBuffer, const std::string& statusBuffer = "") {
    return R"({"korvaPassThroughRsp":{"outBuffer":)" + quoted(outBuffer) + R"(,"statusBuffer":)" +
           quoted(statusBuffer) + "}}";
}

const std::string kInternalDevices = "/vireo/v1/internal/deviceManagement/devices/";
const std::string kPublicDevices = "/vireo/v1/deviceManagement/devices/";
const std::string kComponent = "/vireo/v1/consumerComponent/";

}  // namespace consumptiontest
