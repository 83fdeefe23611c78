/*
 * Binds the attribute, state and query-condition records to JSON; each attribute or state answer
 * is wrapped by a record with one key.
 */
#include "JSONStruct/DeviceManagement/ResourceAttr.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(AlarmOutputAttr) {
    return {
        key("name", &Self::name),
        key("no", &Self::no),
        key("online", &Self::online),
        key("guid", &Self::guid),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmOutputAttrData) { return {key("alarmOutputAttr", &Self::alarmOutputAttr)}; }

// Holds the state alone, with no guid or number of the output.
PROTOCOL_REPLY_SCHEMA(AlarmOutputStatusRsp) { return {key("status", &Self::status)}; }

PROTOCOL_REPLY_SCHEMA(AlarmOutputStatusRspData) { return {key("alarmOutputStatusRsp", &Self::alarmOutputStatusRsp)}; }

// The same keys as AlarmOutputAttr but without guid, so the two tables are not interchangeable.
PROTOCOL_REPLY_SCHEMA(RadarAttr) {
    return {
        key("name", &Self::name),
        key("no", &Self::no),
        key("online", &Self::online),
    };
}

PROTOCOL_REPLY_SCHEMA(RadarAttrData) { return {key("radarAttr", &Self::radarAttr)}; }

PROTOCOL_INBOUND_SCHEMA(CapabilitiesQueryCondition, "capabilitiesQueryCondition") {
    // The list holds field names as text, and this table does not check them.
    return {key("capabilitiesFieldFilterList", &Self::capabilitiesFieldFilterList)};
}

}  // namespace protocol
