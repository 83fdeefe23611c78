#include "JSONStruct/Framework/MessagePermission.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Of these records only AlarmSubscribe records the keys it finds.

PROTOCOL_INBOUND_SCHEMA(Subscribe, "subscribe") { return Schema{key("typeList", &Self::typeList)}.recordNone(); }

PROTOCOL_INBOUND_SCHEMA(Unsubscribe, "unsubscribe") { return Schema{key("typeList", &Self::typeList)}.recordNone(); }

// The two classes are read from the item's floating-point value, so the whole unsigned range travels.
PROTOCOL_INBOUND_SCHEMA(AlarmSubscribe, "alarmSubscribe") {
    return {
        key("linkageType", &Self::linkageType).fromDouble(),
        key("alarmClass", &Self::alarmClass).fromDouble(),
        key("needAlarmPic", &Self::needAlarmPic),
    };
}

PROTOCOL_DUAL_SCHEMA(PermissionItem, "permissionItem") {
    return Schema{
        key("permissionCode", &Self::permissionCode),
        key("describe", &Self::describe),
    }
        .recordNone();
}

PROTOCOL_INBOUND_SCHEMA(PermissionItemInfos, "permissionItemInfos") {
    return Schema{key("permissionItemList", &Self::permissionItemList)}.recordNone();
}

PROTOCOL_REPLY_SCHEMA(PermissionItemListData) {
    return Schema{key("permissionItemList", &Self::permissionItemList)}.recordNone();
}

PROTOCOL_DUAL_SCHEMA(PermissionCodeInfos, "permissionCodeInfos") {
    return Schema{key("permissionCodeList", &Self::permissionCodeList)}.recordNone();
}

}  // namespace protocol
