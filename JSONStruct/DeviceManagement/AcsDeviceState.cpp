/*
 * Maps a device's state document onto typed lists, with one small schema per kind of state and a
 * top-level schema that gathers them. Reading starts at DeviceStatusResponse, whose list keys hand
 * their elements to the schemas above it. The key strings are the wire names and are kept exactly
 * as spelled, whatever the members are called.
 */
#include "JSONStruct/DeviceManagement/AcsDeviceState.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// The spelling "lockStauts" is part of the key; changing the string would stop it matching
// documents that use it, while the member could be renamed freely.
PROTOCOL_INBOUND_SCHEMA(DoorS, "doorS") {
    return {
        key("index", &Self::index),
        key("doorStatus", &Self::doorStatus),
        key("lockStauts", &Self::lockStauts),
        key("magnetic", &Self::magnetic),
    };
}

// The member is name_ but the key is "name". value is an int here, unlike in the gate records,
// where it is a text.
PROTOCOL_INBOUND_SCHEMA(HostS, "hostS") {
    return {
        key("name", &Self::name_),
        key("value", &Self::value),
    };
}

PROTOCOL_INBOUND_SCHEMA(CardReaderS, "cardReaderS") {
    return {
        key("index", &Self::index),
        key("cardNum", &Self::cardNum),
        key("onlineStatus", &Self::onlineStatus),
        key("antiDismantleStatus", &Self::antiDismantleStatus),
        key("verifyMode", &Self::verifyMode),
        key("netReaderOnlineStatus", &Self::netReaderOnlineStatus),
    };
}

// Key case matters to the match with the member table: "AlarmOutStatus" starts with a capital,
// while "index" and the keys of the alarm inputs do not.
PROTOCOL_INBOUND_SCHEMA(AlarmOutputS, "alarmOutputS") {
    return {
        key("index", &Self::index),
        key("AlarmOutStatus", &Self::AlarmOutStatus),
    };
}

PROTOCOL_INBOUND_SCHEMA(AlarmInputS, "alarmInputS") {
    return {
        key("index", &Self::index),
        key("setUpStatus", &Self::setUpStatus),
        key("alarmIn", &Self::alarmIn),
    };
}

PROTOCOL_INBOUND_SCHEMA(EventS, "eventS") {
    return {
        key("index", &Self::index),
        key("caseIn", &Self::caseIn),
    };
}

PROTOCOL_INBOUND_SCHEMA(DoorSafeS, "doorSafeS") {
    return {
        key("index", &Self::index),
        key("online", &Self::online),
        key("desmantel", &Self::desmantel),
    };
}

PROTOCOL_INBOUND_SCHEMA(DefenceS, "defenceS") {
    return {
        key("index", &Self::index),
        key("ip", &Self::ip),
        key("type", &Self::type),
    };
}

// Has the same two keys as the three gate schemas that follow. The types stay separate, so a
// change meant for all four must be repeated in each.
PROTOCOL_INBOUND_SCHEMA(GateHostNumberS, "gateHostNumberS") {
    return {
        key("name", &Self::name_),
        key("value", &Self::value),
    };
}

PROTOCOL_INBOUND_SCHEMA(GateAllS, "gateAllS") {
    return {
        key("name", &Self::name_),
        key("value", &Self::value),
    };
}

PROTOCOL_INBOUND_SCHEMA(GateRayS, "gateRayS") {
    return {
        key("name", &Self::name_),
        key("value", &Self::value),
    };
}

PROTOCOL_INBOUND_SCHEMA(GateDeviceS, "gateDeviceS") {
    return {
        key("name", &Self::name_),
        key("value", &Self::value),
    };
}

// The state lists are not recorded as present; only "supportStatus" is.
PROTOCOL_INBOUND_SCHEMA(DeviceStatusResponse, "deviceStatusResponse") {
    // A further kind of state needs an element schema, a vector in the struct and a key here.
    // Without notRecorded() its list would be recorded as present, unlike the other state lists.
    // An empty list therefore cannot be told from an absent one by looking at the recorded keys.
    return {
        key("doorState", &Self::doorState).notRecorded(),
        key("hostState", &Self::hostState).notRecorded(),
        key("cardReaderState", &Self::cardReaderState).notRecorded(),
        key("alarmOutputState", &Self::alarmOutputState).notRecorded(),
        key("alarmInputState", &Self::alarmInputState).notRecorded(),
        key("eventState", &Self::eventState).notRecorded(),
        key("doorSafeState", &Self::doorSafeState).notRecorded(),
        key("defenceState", &Self::defenceState).notRecorded(),
        key("gateHostNumberState", &Self::gateHostNumberState).notRecorded(),
        key("gateAllState", &Self::gateAllState).notRecorded(),
        key("gateRayState", &Self::gateRayState).notRecorded(),
        key("gateDeviceState", &Self::gateDeviceState).notRecorded(),
        key("supportStatus", &Self::supportStatus),
    };
}

}  // namespace protocol
