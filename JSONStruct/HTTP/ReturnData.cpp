/*
 * Reads a reply body in one pass over its JSON tree; an absent key leaves its member with the
 * value it had before the call.
 */
#include "JSONStruct/HTTP/ReturnData.h"

#include <cjson/cJSON.h>

#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

bool ReturnData::Parse(const std::string& body) {
    const JsonTree tree = detail::parseLogged(body);
    if (tree == nullptr) return false;
    // cJSON_GetObjectItem ignores letter case, so "Code" would be accepted here too.
    if (const cJSON* c = cJSON_GetObjectItem(tree.get(), "code")) code = Str2ErrorCode(valueStringOrEmpty(c));
    if (const cJSON* m = cJSON_GetObjectItem(tree.get(), "msg")) msg = valueStringOrEmpty(m);
    if (const cJSON* d = cJSON_GetObjectItem(tree.get(), "data")) {
        if (data) data->fromJson(d);  // host converters may throw: the guard frees the tree
    }
    return true;
}

}  // namespace protocol
