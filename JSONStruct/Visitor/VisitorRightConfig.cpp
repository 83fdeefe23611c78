/*
 * Binds the keys of the rights configuration and of the permission download, requests and results
 * alike. The results come as lists inside wrapper records: the configuration's list lies two keys
 * deep, the download's only one.
 */
#include "JSONStruct/Visitor/VisitorRightConfig.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(VisitorRightConfig, "visitorRightConfig") { return {key("ConfigType", &Self::ConfigType)}; }

PROTOCOL_REPLY_SCHEMA(RightListResult) {
    return {
        key("guid", &Self::guid),
        key("ip", &Self::ip),
        key("port", &Self::port),
        key("result", &Self::result),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(VisitorRightConfigResult) { return {key("rightListResult", &Self::rightListResult)}; }
PROTOCOL_REPLY_SCHEMA(VisitorRightConfigResultData) {
    return {key("visitorRightConfigResult", &Self::visitorRightConfigResult)};
}

// The list holds plain texts, not objects, so two entries a and b give "visitorRecordList": ["a",
// "b"].
PROTOCOL_INBOUND_SCHEMA(DownloadPermissionInfo, "downloadPermissionInfo") {
    return {key("visitorRecordList", &Self::visitorRecordList)};
}

PROTOCOL_REPLY_SCHEMA(DownloadPermissionResult) {
    return {key("guid", &Self::guid), key("code", &Self::code), key("msg", &Self::msg)};
}
PROTOCOL_REPLY_SCHEMA(DownloadPermissionResultListData) {
    return {key("downloadPermissionResultList", &Self::downloadPermissionResultList)};
}

}  // namespace protocol
