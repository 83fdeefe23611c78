#include "JSONStruct/DeviceNative/DeviceResponseStatus.h"

#include <cjson/cJSON.h>

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

DeviceResponseStatus::DeviceResponseStatus(const std::string& text) {
    if (text.empty()) return;
    cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
    if (root == nullptr) return;
    auto readText = [root](const char* key, std::string& member) {
        if (const cJSON* item = schema::findMember(root, key)) member = valueStringOrEmpty(item);
    };
    auto readInt = [root](const char* key, int& member) {
        if (const cJSON* item = schema::findMember(root, key)) member = schema::intValueOf(item);
    };
    readText("requestURL", requestURL);
    readInt("statusCode", statusCode);
    readText("statusString", statusString);
    readText("subStatusCode", subStatusCode);
    readInt("errorCode", errorCode);
    readText("errorMsg", errorMsg);
    cJSON_Delete(root);
}

}  // namespace protocol
