/*
 * Ties the records for handling logged alarms to their JSON keys. QIRANickNameInData wraps a list
 * of QIRANickNameIn, and EventLogConfigResponseData wraps a reply with the same expiredTime key
 * that EventLogConfig takes in.
 */
#include "JSONStruct/Alarm/AlarmProcessing.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(ProcessingAlarmData, "processingAlarmData") {
    return {
        key("alarmGuid", &Self::alarmGuid),
        key("time", &Self::time),
        key("username", &Self::username),
        key("processedInfo", &Self::processedInfo),
        key("occurTime", &Self::occurTime),
    };
}

PROTOCOL_INBOUND_SCHEMA(QIRANickNameIn, "qiraNickNameIn") {
    return Schema{
        key("deviceGUID", &Self::deviceGUID),
        key("modelID", &Self::modelID),
        key("modelNickName", &Self::modelNickName),
    }
        .recordNone();
}

PROTOCOL_INBOUND_SCHEMA(QIRANickNameInData, "qiraNickNameInData") {
    return Schema{key("QIRANickName", &Self::QIRANickName).readAs("qiraNickName")}.recordNone().emptyListsWithoutJson();
}

PROTOCOL_REPLY_SCHEMA(ResourceEventGuidData) {
    return {
        key("guid", &Self::guid),
        key("guidList", &Self::guidList),
    };
}

// The name given here is "logConfig", which does not follow from the type name as it does for the
// inbound records above.
PROTOCOL_INBOUND_SCHEMA(EventLogConfig, "logConfig") {
    return Schema{key("expiredTime", &Self::expiredTime)}.recordNone();
}

PROTOCOL_REPLY_SCHEMA(EventLogConfigResponse) { return Schema{key("expiredTime", &Self::expiredTime)}.recordNone(); }

// Qualified with Self, EventLogConfigResponse means the member and not the type of the same name.
PROTOCOL_REPLY_SCHEMA(EventLogConfigResponseData) {
    return Schema{key("EventLogConfigResponse", &Self::EventLogConfigResponse)}.recordNone();
}

}  // namespace protocol
