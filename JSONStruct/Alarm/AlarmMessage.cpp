/*
 * Maps the three records a client posts about an alarm to their JSON keys, each under a record
 * name such as "alarmMsg". Comment has nothing but its pulse number to tie it to a message,
 * whereas AlarmPicture also repeats the object, device and component.
 */
#include "JSONStruct/Alarm/AlarmMessage.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// occurTime is an int here, whereas the log rows hold theirs as a text, so a value needs
// converting on the way from one to the other.
PROTOCOL_INBOUND_SCHEMA(AlarmMsg, "alarmMsg") {
    return {
        key("objectGuid", &Self::objectGuid),
        key("objectType", &Self::objectType),
        key("objectName", &Self::objectName),
        key("deviceGuid", &Self::deviceGuid),
        key("deviceName", &Self::deviceName),
        key("deviceCategory", &Self::deviceCategory),
        key("occurTime", &Self::occurTime),
        key("alarmType", &Self::alarmType),
        key("alarmDetailInfo", &Self::alarmDetailInfo),
        key("pluseNo", &Self::pluseNo),
        key("alarmState", &Self::alarmState),
        key("rawPicture", &Self::rawPicture),
        key("componentId", &Self::componentId),
    };
}

PROTOCOL_INBOUND_SCHEMA(AlarmPicture, "alarmPicture") {
    return {
        key("pulseNo", &Self::pulseNo),
        key("objectGuid", &Self::objectGuid),
        key("deviceGuid", &Self::deviceGuid),
        key("componentId", &Self::componentId),
        key("urlList", &Self::urlList),
    };
}

PROTOCOL_INBOUND_SCHEMA(Comment, "comment") {
    return {key("pulseNo", &Self::pulseNo), key("description", &Self::description)};
}

}  // namespace protocol
