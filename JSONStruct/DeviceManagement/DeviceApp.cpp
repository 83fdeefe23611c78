/*
 * Maps the intercom arming status and the app records to their JSON keys, with wrapper records
 * that add the outer key of a reply.
 */
#include "JSONStruct/DeviceManagement/DeviceApp.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(IntercomStatusRsp) { return {key("armStatus", &Self::armStatus)}; }

// Key, member and type share one name here, which is why the header qualifies the member's type
// with the namespace.
PROTOCOL_REPLY_SCHEMA(IntercomStatusRspData) { return {key("IntercomStatusRsp", &Self::IntercomStatusRsp)}; }

PROTOCOL_INBOUND_SCHEMA(AppTask, "appTask") {
    return {
        key("appPath", &Self::appPath),
        key("GUIDlist", &Self::GUIDlist),
    };
}

PROTOCOL_INBOUND_SCHEMA(AppManage, "AppManage") {
    return {
        key("id", &Self::id),
        key("manualCmd", &Self::manualCmd),
    };
}

PROTOCOL_REPLY_SCHEMA(AppInfo) {
    return {
        key("id", &Self::id),
        key("name", &Self::name),
        key("softVersion", &Self::softVersion),
    };
}

PROTOCOL_REPLY_SCHEMA(AppList) { return {key("AppInfoList", &Self::AppInfoList)}; }

// The apps sit two levels down: "AppList", then "AppInfoList".
PROTOCOL_REPLY_SCHEMA(AppListData) { return {key("AppList", &Self::AppList)}; }

}  // namespace protocol
