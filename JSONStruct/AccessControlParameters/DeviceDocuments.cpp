/*
 * Adds three typed credential members to the kept door document. Both methods pair members with
 * kCredentialKeys by index, so the orders must stay the same.
 */
#include "JSONStruct/AccessControlParameters/DeviceDocuments.h"

#include <cjson/cJSON.h>

namespace protocol {
namespace {

const char* const kCredentialKeys[] = {"doorPassword", "superPassword", "duressPassword"};

}  // namespace

void AcsDoorParamCfg::readMembers(const cJSON* object) {
    std::string* const members[] = {&doorPassword, &superPassword, &duressPassword};
    for (int i = 0; i < 3; ++i) {
        const cJSON* item = cJSON_GetObjectItem(object, kCredentialKeys[i]);
        // A missing or non-text value leaves the member as it was.
        if (cJSON_IsString(item)) *members[i] = item->valuestring;
    }
}

void AcsDoorParamCfg::writeMembers(cJSON* object) const {
    if (!cJSON_IsObject(object)) return;
    const std::string* const members[] = {&doorPassword, &superPassword, &duressPassword};
    for (int i = 0; i < 3; ++i) {
        // An ignored key keeps whatever the document held.
        if (isIgnored(kCredentialKeys[i])) continue;
        // The delete comes first because adding to a cJSON object appends, which would leave two
        // entries with one key.
        cJSON_DeleteItemFromObject(object, kCredentialKeys[i]);
        cJSON_AddStringToObject(object, kCredentialKeys[i], members[i]->c_str());
    }
}

}  // namespace protocol
