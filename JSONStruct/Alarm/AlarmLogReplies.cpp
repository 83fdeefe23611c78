/*
 * Maps the alarm-log replies, and the one inbound record that asks for a row's details, to their
 * JSON keys. A page nests as AlarmLogResponseDataData, AlarmLogResponseData, AlarmLogResponse and
 * then a list of AlarmLogData; the details nest as AlarmLogDetailsData and AlarmLogDetails. The
 * two outermost types have a single member each, which puts the payload under a named key. Keys
 * are tied to members by pointer, so a renamed member fails to compile here, while an edited key
 * changes the wire format silently.
 */
#include "JSONStruct/Alarm/AlarmLogReplies.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// The four parts are members by value and not pointers, so a row has all of them; a category that
// does not apply keeps its initial values.
PROTOCOL_REPLY_SCHEMA(AlarmLogData) {
    return {
        key("common", &Self::common),
        key("alarmHostLogList", &Self::alarmHostLogList),
        key("accessLogList", &Self::accessLogList),
        key("unlockingLogList", &Self::unlockingLogList),
    };
}

// The counts are carried and not computed here: with a total of 45 and a pageSize of 20, whoever
// fills the reply has to set totalPages to 3.
PROTOCOL_REPLY_SCHEMA(AlarmLogResponse) {
    return {
        key("total", &Self::total),
        key("totalPages", &Self::totalPages),
        key("pageNo", &Self::pageNo),
        key("pageSize", &Self::pageSize),
        key("alarmLogDataList", &Self::alarmLogDataList),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmLogResponseData) {
    return {
        key("queryGuid", &Self::queryGuid),
        key("responseState", &Self::responseState),
        key("alarmLogResponse", &Self::alarmLogResponse),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmLogResponseDataData) { return {key("alarmLogResponseData", &Self::alarmLogResponseData)}; }

PROTOCOL_INBOUND_SCHEMA(AlarmLogDetailQueryCondition, "alarmLogDetailQueryCondition") {
    return {
        key("alarmLogGuid", &Self::alarmLogGuid),
        key("idCardGuid", &Self::idCardGuid),
        key("occurTime", &Self::occurTime),
    };
}

PROTOCOL_REPLY_SCHEMA(ProcessedLog) {
    return {
        key("time", &Self::time),
        key("username", &Self::username),
        key("processedInfo", &Self::processedInfo),
    };
}

PROTOCOL_REPLY_SCHEMA(IdCardInfo) {
    return {
        key("name", &Self::name),
        key("idNum", &Self::idNum),
        key("sex", &Self::sex),
        key("idCardUrl", &Self::idCardUrl),
        key("address", &Self::address),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmMEFLog) {
    return {
        key("GUID", &Self::GUID),
        key("MEFTime", &Self::MEFTime),
        key("IMSI", &Self::IMSI),
        key("IMEI", &Self::IMEI),
        key("BandIdx", &Self::BandIdx),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmLogDetails) {
    return {
        key("processedLogList", &Self::processedLogList),
        key("idCardInfo", &Self::idCardInfo),
        key("AlarmMEFLogList", &Self::AlarmMEFLogList),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmLogDetailsData) { return {key("alarmLogDetails", &Self::alarmLogDetails)}; }

}  // namespace protocol
