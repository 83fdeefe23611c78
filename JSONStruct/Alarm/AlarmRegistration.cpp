/*
 * Maps alarm registrations, their withdrawal and a reported alarm to JSON keys. The two
 * registration records differ in one key, "needImage", which AlarmRegister does not have.
 */
#include "JSONStruct/Alarm/AlarmRegistration.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(AlarmRegistered, "alarmRegistered") {
    return {
        key("linkageType", &Self::linkageType),
        key("alarmClass", &Self::alarmClass),
        key("needImage", &Self::needImage),
        key("componentId", &Self::componentId),
    };
}

PROTOCOL_INBOUND_SCHEMA(AlarmRegister, "alarmRegister") {
    return {
        key("linkageType", &Self::linkageType),
        key("alarmClass", &Self::alarmClass),
        key("componentId", &Self::componentId),
    };
}

// A withdrawal names the component alone, so it cannot single out one linkageType or alarmClass of
// that component.
PROTOCOL_INBOUND_SCHEMA(AlarmUnRegistered, "alarmUnRegistered") { return {key("componentId", &Self::componentId)}; }

// len has a key of its own and is not derived from alarmInfo, so whoever builds the record sets
// both.
PROTOCOL_INBOUND_SCHEMA(AlarmCallBack, "alarmCallBack") {
    return {
        key("connectType", &Self::connectType),
        key("command", &Self::command),
        key("deviceGuid", &Self::deviceGuid),
        key("alarmInfo", &Self::alarmInfo),
        key("len", &Self::len),
    };
}

}  // namespace protocol
