/*
 * Binds the key names of the alarm log query, built from the inside out. AlarmLogCondition is the
 * outermost record and joins a query part with a filter part; the query part holds common criteria
 * and one nested condition each for alarm hosts, video intercom and access control. No list key
 * here is marked notRecorded(), unlike the vectors of the verify-mode records.
 */
#include "JSONStruct/Alarm/AlarmLogCondition.h"

#include "JSONStruct/Framework/FilterKeyTables.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(AlarmHostQueryCondition, "alarmHostQueryCondition") {
    return {key("alarmHostEventTypeList", &Self::alarmHostEventTypeList)};
}

PROTOCOL_INBOUND_SCHEMA(UnlockingCondition, "unlockingCondition") {
    return {
        key("unlockingTypeList", &Self::unlockingTypeList),
        key("unlockingDeviceTypeList", &Self::unlockingDeviceTypeList),
    };
}

// The unlocking criteria sit one level deeper than the other intercom criteria:
// alarmQueryCondition, visualIntercomeQueryCondition, unlockingCondition.
PROTOCOL_INBOUND_SCHEMA(VisualIntercomeQueryCondition, "visualIntercomeQueryCondition") {
    return {
        key("searchScope", &Self::searchScope),
        key("unlockingCondition", &Self::unlockingCondition),
    };
}

// Spellings such as "abnormalTempture" are the key text itself; correcting only the string would
// bind the member to a different key.
PROTOCOL_INBOUND_SCHEMA(AccessQueryCondition, "accessQueryCondition") {
    return {
        key("accessEventTypeList", &Self::accessEventTypeList),
        key("cardReaderTypeList", &Self::cardReaderTypeList),
        key("peopleName", &Self::peopleName),
        key("employeeNo", &Self::employeeNo),
        key("cardNumber", &Self::cardNumber),
        key("organizationList", &Self::organizationList),
        key("abnormalTempture", &Self::abnormalTempture),
        key("noMask", &Self::noMask),
    };
}

PROTOCOL_INBOUND_SCHEMA(AlarmQueryCondition, "alarmQueryCondition") {
    return {
        key("beginTime", &Self::beginTime),
        key("endTime", &Self::endTime),
        key("deviceType", &Self::deviceType),
        key("alarmPriorityList", &Self::alarmPriorityList),
        key("isProcessedList", &Self::isProcessedList),
        key("eventTypeList", &Self::eventTypeList),
        key("fuzzyCharList", &Self::fuzzyCharList),
        key("objectGuidList", &Self::objectGuidList),
        key("alarmHostQueryCondition", &Self::alarmHostQueryCondition),
        key("visualIntercomeQueryCondition", &Self::visualIntercomeQueryCondition),
        key("accessQueryCondition", &Self::accessQueryCondition),
    };
}

// The keys come from filterkeys::sorted, instantiated for this type, and are not listed here, so a
// change to that helper reaches this schema too.
PROTOCOL_INBOUND_SCHEMA(AlarmLogFilterCondition, "alarmLogFilterCondition") {
    return filterkeys::sorted<Self>();
}

PROTOCOL_INBOUND_SCHEMA(AlarmLogCondition, "alarmLogCondition") {
    return {
        key("queryGuid", &Self::queryGuid),
        key("isCancel", &Self::isCancel),
        key("isQuery", &Self::isQuery),
        key("isFreshLog", &Self::isFreshLog),
        key("alarmQueryCondition", &Self::alarmQueryCondition),
        key("alarmLogFilterCondition", &Self::alarmLogFilterCondition),
    };
}

}  // namespace protocol
