/*
 * Binds the keys of an alarm callback and of an alarm log search. The search and its result share
 * the key "queryGuid", and the result nests twice: log entries in a list, and the result itself
 * inside an outer reply.
 */
#include "JSONStruct/DataStatistics/AlarmLog.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// The length has its own key beside alarmInfo and is not computed here, so the two are set
// separately.
PROTOCOL_INBOUND_SCHEMA(AlarmAdditionCallBack, "alarmAdditionCallBack") {
    return {
        key("connectType", &Self::connectType),
        key("command", &Self::command),
        key("deviceGuid", &Self::deviceGuid),
        key("alarmInfo", &Self::alarmInfo),
        key("len", &Self::len),
    };
}

// The cancel flag travels in the same record as the search conditions.
PROTOCOL_INBOUND_SCHEMA(DSAlarmLogQueryData, "DSAlarmLogQueryData") {
    return {
        key("queryGuid", &Self::queryGuid),
        key("isCancel", &Self::isCancel),
        key("searchType", &Self::searchType),
        key("province", &Self::province),
        key("plateNumber", &Self::plateNumber),
        key("channelList", &Self::channelList),
        key("time", &Self::time),
    };
}

PROTOCOL_REPLY_SCHEMA(DSAlarmLog) {
    return {
        key("pictureUrl", &Self::pictureUrl),
        key("time", &Self::time),
        key("plateNumber", &Self::plateNumber),
        key("vehicleType", &Self::vehicleType),
    };
}

// With "queryGuid" repeated from the query, a result can be matched to its search.
PROTOCOL_REPLY_SCHEMA(DSAlarmLogResultData) {
    return {
        key("queryGuid", &Self::queryGuid),
        key("queryState", &Self::queryState),
        key("DSAlarmLogList", &Self::DSAlarmLogList),
    };
}

// A reply schema takes no root name, so this wrapper supplies the outer key
// "DSAlarmLogResultData".
PROTOCOL_REPLY_SCHEMA(DSAlarmLogResultDataData) {
    return {
        key("DSAlarmLogResultData", &Self::DSAlarmLogResultData),
    };
}

}  // namespace protocol
