#include "JSONStruct/HTTP/ReturnData.h"

#include <cjson/cJSON.h>

#include "Private/Logging.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

const Keel::Error::ErrorCode kDefaultErrorCode(0, 0);

bool ReturnData::Parse(const std::string& body) {
    const JsonTree tree = detail::parseLogged(body);
    if (tree == nullptr) return false;
    if (const cJSON* c = cJSON_GetObjectItem(tree.get(), "code")) code = Str2ErrorCode(valueStringOrEmpty(c));
    if (const cJSON* m = cJSON_GetObjectItem(tree.get(), "msg")) msg = valueStringOrEmpty(m);
    if (const cJSON* d = cJSON_GetObjectItem(tree.get(), "data")) {
        if (data) data->fromJson(d);  // host converters may throw: the guard frees the tree
    }
    return true;
}

Keel::Error::ErrorCode Str2ErrorCode(const std::string& text) {
    Keel::Error::ErrorCode result = kDefaultErrorCode;
    std::vector<std::string> pieces;
    SplitByChar(pieces, text, '-');
    if (pieces.size() == 2) {
        result.first = StringToInt(pieces[0]);
        result.second = StringToInt(pieces[1]);
    } else {
        SB_LOG_ERROR("Invalid return code. code: [%s].", svcbridge::loggedText(text).c_str());
    }
    return result;
}

std::string IntToString(int value) { return std::to_string(value); }

std::string ErrorCode2Str(const Keel::Error::ErrorCode& code) {
    return IntToString(code.first) + "-" + IntToString(code.second);
}

void SplitByChar(std::vector<std::string>& out, const std::string& text, char separator) {
    out.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            if (i > start) out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
}

int StringToInt(const std::string& text) { return schema::streamToInt(text); }

}  // namespace protocol
