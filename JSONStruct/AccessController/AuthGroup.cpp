/*
 * Maps the authentication-group requests and replies to their JSON keys. Adding and modifying
 * share the AuthGroupInfo schema, the first through a list and the second through a single object,
 * while a query answer has a schema of its own with other spellings. Reply records at the end wrap
 * a result or a list of results under one key.
 */
#include "JSONStruct/AccessController/AuthGroup.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Adding and modifying both go through this schema, so a key changed here changes both requests.
PROTOCOL_INBOUND_SCHEMA(AuthGroupInfo, "authGroupInfo") {
    return {
        key("authGroupGuid", &Self::authGroupGuid),
        key("deviceGuid", &Self::deviceGuid),
        key("enable", &Self::enable),
        key("doorNo", &Self::doorNo),
        key("intervalTime", &Self::intervalTime),
        key("planTemplateGuid", &Self::planTemplateGuid),
        key("authType", &Self::authType),
        key("offline", &Self::offline),
        key("groupNo", &Self::groupNo),
        key("swipeCount", &Self::swipeCount),
    };
}

PROTOCOL_INBOUND_SCHEMA(AuthGroupAddReq, "authGroupAddReq") {
    return {key("authGroupInfoList", &Self::authGroupInfoList)};
}

PROTOCOL_REPLY_SCHEMA(AuthGroupResult) {
    return {
        key("authGroupGuid", &Self::authGroupGuid),
        key("code", &Self::code),
    };
}

// The entries are plain GUID texts, not objects: {"guidList":["a","b"]}.
PROTOCOL_INBOUND_SCHEMA(AuthGroupDelReq, "authGroupDelReq") { return {key("guidList", &Self::guidList)}; }

// The trailing blank is part of each key, so a reader of the reply has to look up "code " and not
// "code". Trimming it would rename the key.
PROTOCOL_REPLY_SCHEMA(AuthGroupDelRsp) {
    return {
        key("authGroupGuid ", &Self::authGroupGuid),
        key("code ", &Self::code),
    };
}

PROTOCOL_INBOUND_SCHEMA(AuthGroupQueryReq, "authGroupQueryReq") {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("doorNo", &Self::doorNo),
    };
}

// Key case matters: "deviceGuid" keeps its small initial, while "IntervalTime" is not the
// "intervalTime" of AuthGroupInfo.
PROTOCOL_REPLY_SCHEMA(AuthGroupQueryRsp) {
    return {
        key("guid", &Self::guid),
        key("deviceGuid", &Self::deviceGuid),
        key("enable", &Self::enable),
        key("doorNo", &Self::doorNo),
        key("IntervalTime", &Self::IntervalTime),
        key("PlanTemplateGuid", &Self::PlanTemplateGuid),
        key("AuthType", &Self::AuthType),
        key("Offline", &Self::Offline),
        key("GroupNo", &Self::GroupNo),
        key("SwipeCount", &Self::SwipeCount),
    };
}

PROTOCOL_INBOUND_SCHEMA(AuthGroupModReq, "authGroupModReq") { return {key("authGroupInfo", &Self::authGroupInfo)}; }

PROTOCOL_REPLY_SCHEMA(AuthGroupResultListData) { return {key("authGroupResultList", &Self::authGroupResultList)}; }
PROTOCOL_REPLY_SCHEMA(AuthGroupResultData) { return {key("authGroupResult", &Self::authGroupResult)}; }
PROTOCOL_REPLY_SCHEMA(AuthGroupDelRspListData) { return {key("authGroupDelRspList", &Self::authGroupDelRspList)}; }
PROTOCOL_REPLY_SCHEMA(AuthGroupQueryRspListData) {
    return {key("authGroupQueryRspList", &Self::authGroupQueryRspList)};
}

}  // namespace protocol
