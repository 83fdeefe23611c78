/*
 * Parses JSON text into a tree, picks the top value or a root member and hands it to a record
 * through an untyped read function, which keeps the header's templates thin. The tree is held by a
 * guard during the read. The rest converts error codes to and from their two-number text, built on
 * the splitting and number helpers at the end.
 */
#include "Protocol/JSONStruct/ParseJSONUtil.h"

#include <cjson/cJSON.h>

#include "Private/Logging.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

void JsonTreeDelete::operator()(cJSON* tree) const noexcept { cJSON_Delete(tree); }

namespace detail {

JsonTree parseLogged(const std::string& text, ParseLog log) {
    if (text.empty()) return nullptr;
    const char* end = nullptr;
    // The last argument 0 accepts further text after the first JSON value. On failure cJSON points
    // end at the place where parsing stopped, which gives the logged offset.
    JsonTree tree(cJSON_ParseWithOpts(text.c_str(), &end, 0));
    if (tree == nullptr && log == ParseLog::Logged) {
        // The text may carry credentials and person data: only its size and the failure offset are logged.
        std::string length = "length " + std::to_string(text.size());
        std::string offset = "offset " + std::to_string(end != nullptr ? end - text.c_str() : 0);
        SB_LOG_ERROR("Failed to cJSON_Parse( [%s] ). Error info: [%s].", length.c_str(), offset.c_str());
    }
    return tree;
}

bool parseText(const std::string& text, bool withRoot, const char* rootKey, void* record, ReadFn read,
               ParseLog log) {
    const JsonTree tree = parseLogged(text, log);
    if (tree == nullptr) return false;
    const cJSON* item = tree.get();
    if (withRoot) {
        item = rootKey != nullptr ? cJSON_GetObjectItem(tree.get(), rootKey) : nullptr;
        if (item == nullptr) {
            if (log == ParseLog::Quiet) return false;
            SB_LOG_ERROR("Failed to cJSON_GetObjectItem([%s]). Error info: [%s].", rootKey != nullptr ? rootKey : "", "");
            return false;
        }
    }
    read(record, item);  // host converters may throw: the guard frees the tree
    return true;
}

}  // namespace detail

const Keel::Error::ErrorCode kDefaultErrorCode(0, 0);

Keel::Error::ErrorCode Str2ErrorCode(const std::string& text) {
    Keel::Error::ErrorCode result = kDefaultErrorCode;
    std::vector<std::string> pieces;
    SplitByChar(pieces, text, '-');
    // "12-345" gives 12 and 345. "12" gives one piece and "1-2-3" three, so both keep the default
    // code.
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
    // Runs one step past the last character, so that the end of the text closes the last piece
    // like a separator does. "a--b" gives "a" and "b".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            if (i > start) out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
}

int StringToInt(const std::string& text) { return schema::streamToInt(text); }

}  // namespace protocol
