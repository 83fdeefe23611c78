/*
 * Parses a device's reply with cJSON, copies the members it recognises into the record and frees
 * the parsed tree before returning.
 */
#include "JSONStruct/DeviceNative/DeviceResponseStatus.h"

#include <cjson/cJSON.h>

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
void readText(std::string& field, const cJSON* root, const char* key) {
    // The field is assigned only when the key is found, so a second fromString call on the same
    // object can leave values from the first.
    if (const cJSON* item = schema::findMember(root, key)) field = valueStringOrEmpty(item);
}
void readInt(int& field, const cJSON* root, const char* key) {
    if (const cJSON* item = schema::findMember(root, key)) field = schema::intValueOf(item);
}
}  // namespace

void DeviceResponseStatus::fromString(const std::string& text) {
    if (text.empty()) return;
    cJSON* root = cJSON_Parse(text.c_str());
    if (root == nullptr) return;
    // An array or scalar root parses but fills nothing, and still reaches the cJSON_Delete below.
    if (cJSON_IsObject(root)) {
        readText(requestURL, root, "requestURL");
        readInt(statusCode, root, "statusCode");
        readText(statusString, root, "statusString");
        readText(subStatusCode, root, "subStatusCode");
        readInt(errorCode, root, "errorCode");
        readText(errorMsg, root, "errorMsg");
    }
    cJSON_Delete(root);
}

}  // namespace protocol
