/*
 * Maps the pass-through command, its response and the app distribution replies to JSON through
 * tables that pair a key with a member. Records nest: the response data holds a response, and the
 * app, version and device lists hold records with tables of their own. Two places need
 * hand-written code: the commodity id, which changes type between reading and writing, and the
 * licence address, which has to be searched for inside nested groups.
 */
#include "JSONStruct/HTTP/SdkPassThrough.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(SdkPassThrough, "sdkPassThrough") {
    return {
        key("func", &Self::func),
        key("commandType", &Self::commandType),
        key("channelNo", &Self::channelNo),
        key("inBufferVura64", &Self::inBufferVura64),
    };
}

PROTOCOL_REPLY_SCHEMA(SdkPassThroughResponse) { return {key("outBufferVura64", &Self::outBufferVura64)}; }

PROTOCOL_REPLY_SCHEMA(SdkPassThroughResponseData) {
    return {key("sdkPassThroughResponse", &Self::sdkPassThroughResponse)};
}

namespace {
// The id arrives as a number: its value truncated to a 64-bit integer, kept as decimal text.
void readCommodityId(std::string& out, const cJSON* item) {
    // 1234.9 becomes "1234"; anything that is not a JSON number, a quoted "1234" included, becomes
    // "0".
    out = std::to_string(cJSON_IsNumber(item) ? schema::saturateToInt64(item->valuedouble) : 0);
}
// The id goes out as a JSON string, so 1234 read as a number is written as "1234".
cJSON* writeText(const std::string& value) { return cJSON_CreateString(value.c_str()); }
}  // namespace

PROTOCOL_REPLY_SCHEMA(MerloApp) {
    return {
        key("appName", &Self::appName),
        custom("commodityId", &Self::commodityId, &readCommodityId, &writeText),
    };
}

PROTOCOL_REPLY_SCHEMA(MerloAppListData) { return {whole("appList", &Self::appList)}; }

PROTOCOL_REPLY_SCHEMA(CommodityAppIdData) {
    return {
        key("commodityAppId", &Self::commodityAppId),
        key("enableFlag", &Self::enableFlag),
        key("auditStatus", &Self::auditStatus).readOnly(),
        key("packStatus", &Self::packStatus).readOnly(),
    };
}

PROTOCOL_REPLY_SCHEMA(AppVersion) {
    return {
        key("commodityAppPackageId", &Self::commodityAppPackageId),
        key("appPackageUuid", &Self::appPackageUuid),
        key("merchantId", &Self::merchantId),
        key("commodityAppId", &Self::commodityAppId),
        key("version", &Self::version),
        key("movaLowestVersion", &Self::movaLowestVersion),
        key("ossFileUrl", &Self::ossFileUrl),
        key("appId", &Self::appId),
    };
}

PROTOCOL_REPLY_SCHEMA(AppVersionListData) { return {whole("AppVersionList", &Self::AppVersionList)}; }

PROTOCOL_REPLY_SCHEMA(MOVADevice) {
    return {
        key("deviceModel", &Self::deviceModel),
        key("deviceName", &Self::deviceName),
        key("deviceSerial", &Self::deviceSerial),
    };
}

// Here commodityId uses the plain text mapping, without the number conversion that MerloApp
// applies to its own commodityId.
PROTOCOL_REPLY_SCHEMA(CommodityIdData) {
    return {
        key("commodityId", &Self::commodityId),
        key("deviceList", &Self::deviceList),
    };
}

// Takes the first "ossFileUrl" found and stops. Entries of "firstDistributeInfo" are searched
// before those of "noFirstDistributeInfo", so the second group counts only when the first yields
// no address. When neither does, licenseInfo and presentKeys stay as they were.
void LicenseInfoData::fromJson(const cJSON* object) {
    const cJSON* info = schema::findMember(object, "distributeInfo");
    if (info == nullptr) return;
    for (const char* group : {"firstDistributeInfo", "noFirstDistributeInfo"}) {
        const cJSON* list = schema::findMember(info, group);
        // A missing group gives a null start and the loop body is skipped.
        for (const cJSON* child = list != nullptr ? list->child : nullptr; child != nullptr; child = child->next) {
            if (const cJSON* url = schema::findMember(child, "ossFileUrl")) {
                licenseInfo = valueStringOrEmpty(url);
                // Recorded under the member's name, not under the JSON key "ossFileUrl" it was
                // read from.
                presentKeys.insert("licenseInfo");
                return;
            }
        }
    }
}

// The result is null, not an empty object, so a caller must be ready to get no node.
cJSON* LicenseInfoData::toJson() const { return nullptr; }

}  // namespace protocol
