/*
 * Gives the zone records their JSON keys. Control runs from one inbound command with a list of
 * guids to a reply with a list of guid and code pairs, while information and states are replies
 * only. The Data records add one more named level around a reply.
 */
#include "JSONStruct/DeviceManagement/Zone.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(ZoneInfo) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("no", &Self::no),
        key("online", &Self::online),
        key("partitionNo", &Self::partitionNo),
    };
}

PROTOCOL_REPLY_SCHEMA(ZoneInfoData) { return {key("zoneInfo", &Self::zoneInfo)}; }

PROTOCOL_INBOUND_SCHEMA(ZoneControl, "zoneControl") {
    return {
        key("cmd", &Self::cmd),
        key("guidList", &Self::guidList),
    };
}

PROTOCOL_REPLY_SCHEMA(ZoneControlResult) {
    return {
        key("guid", &Self::guid),
        key("code", &Self::code),
    };
}

// The list sits two levels down in the finished reply: "zoneControlRsp", then
// "zoneControlResultList".
PROTOCOL_REPLY_SCHEMA(ZoneControlRsp) { return {key("zoneControlResultList", &Self::zoneControlResultList)}; }

PROTOCOL_REPLY_SCHEMA(ZoneControlRspData) { return {key("zoneControlRsp", &Self::zoneControlRsp)}; }

PROTOCOL_REPLY_SCHEMA(ZoneStatus) {
    return {
        key("status", &Self::status),
        key("alarm", &Self::alarm),
        key("detectorPower", &Self::detectorPower),
    };
}

PROTOCOL_REPLY_SCHEMA(ZoneStatusRsp) { return {key("zoneStatusList", &Self::zoneStatusList)}; }

PROTOCOL_REPLY_SCHEMA(ZoneStatusRspData) { return {key("zoneStatusRsp", &Self::zoneStatusRsp)}; }

}  // namespace protocol
