/*
 * Maps the period records to JSON keys for adding, listing, reading and deleting. The central tree
 * is PeriodConfig, then period, then the basic, time and absence settings. The same tables serve
 * the add body and both replies that return a period, so a key changed there changes in requests
 * and replies alike. Four keys, all of them lists, are marked notRecorded().
 */
#include "JSONStruct/Attendance/TimePeriods.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(TimeConfig, "timeConfig") {
    return {
        key("workingHoursEnter", &Self::workingHoursEnter),
        key("workingHoursLeave", &Self::workingHoursLeave),
        key("validCheckInTimeEnter", &Self::validCheckInTimeEnter),
        key("validCheckInTimeLeave", &Self::validCheckInTimeLeave),
        key("lateTimeEnter", &Self::lateTimeEnter),
        key("lateTimeLeave", &Self::lateTimeLeave),
        key("leaveEarlyTimeEnter", &Self::leaveEarlyTimeEnter),
        key("leaveEarlyTimeLeave", &Self::leaveEarlyTimeLeave),
        key("validCheckOutTimeEnter", &Self::validCheckOutTimeEnter),
        key("validCheckOutTimeLeave", &Self::validCheckOutTimeLeave),
        key("worktime", &Self::worktime),
        key("beginOTTime", &Self::beginOTTime),
    };
}

PROTOCOL_REPLY_SCHEMA(VuraConfig) {
    return {
        key("name", &Self::name),
        key("statisticalMethods", &Self::statisticalMethods),
        key("enableDeviceState", &Self::enableDeviceState),
        key("color", &Self::color),
        key("ValidTime", &Self::ValidTime),
        key("Type", &Self::Type),
        key("enableRestAsAttendance", &Self::enableRestAsAttendance),
        key("enableEarlyAsOT", &Self::enableEarlyAsOT),
        key("enableEarlyAsAttend", &Self::enableEarlyAsAttend),
    };
}

PROTOCOL_REPLY_SCHEMA(AbsentConfig) {
    return {
        key("checkedInLateDuration", &Self::checkedInLateDuration),
        key("checkedOutEarlyDuration", &Self::checkedOutEarlyDuration),
        key("noCheckedInAs", &Self::noCheckedInAs),
        key("noCheckedOutAs", &Self::noCheckedOutAs),
        key("noCheckedInLateDuration", &Self::noCheckedInLateDuration),
        key("noCheckedOutEarlyDuration", &Self::noCheckedOutEarlyDuration),
        key("enableEralyArriveTime", &Self::enableEralyArriveTime),
        key("earlyArriveTime", &Self::earlyArriveTime),
        key("enableLateLeaveTime", &Self::enableLateLeaveTime),
        key("lateLeaveTime", &Self::lateLeaveTime),
    };
}

// restTimeConfig is a list of plain texts, while its three neighbours are nested objects with
// tables of their own.
PROTOCOL_INBOUND_SCHEMA(Period, "period") {
    return {
        key("vuraConfig", &Self::vuraConfig),
        key("timeConfig", &Self::timeConfig),
        key("absentConfig", &Self::absentConfig),
        key("restTimeConfig", &Self::restTimeConfig).notRecorded(),
    };
}

PROTOCOL_INBOUND_SCHEMA(PeriodConfig, "periodConfig") {
    return {key("period", &Self::period)};
}

// The text argument keeps the capital of the type name; the other inbound schemas here start
// theirs with a small letter.
PROTOCOL_INBOUND_SCHEMA(AddPeriod, "AddPeriod") {
    return {key("periodConfig", &Self::periodConfig)};
}

PROTOCOL_REPLY_SCHEMA(PeriodConfigResultData) {
    return {key("periodConfigResult", &Self::periodConfigResult), key("id", &Self::id)};
}

// One list entry: the id stands beside the period tree, not in it, and the period's name is found
// at periodConfig.period.vuraConfig.name.
PROTOCOL_REPLY_SCHEMA(PeriodConfigRespone) {
    return {key("id", &Self::id), key("periodConfig", &Self::periodConfig)};
}

PROTOCOL_REPLY_SCHEMA(PeriodConfigResponeListData) {
    return {key("periodConfigResponeList", &Self::periodConfigResponeList).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(GetPeriod) {
    return {key("PeriodConfig", &Self::PeriodConfig)};
}

// A read period is nested as GetPeriod, PeriodConfig, period, with capitals on the first two. The
// list entries above use "periodConfig", so the two replies need different paths, and this one has
// no id key.
PROTOCOL_REPLY_SCHEMA(GetPeriodData) {
    return {key("GetPeriod", &Self::GetPeriod)};
}

// Here "period" is a list of texts, whereas in PeriodConfig the same key holds one object.
PROTOCOL_INBOUND_SCHEMA(PeriodConfigDelete, "periodConfigDelete") {
    return {key("period", &Self::period).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(Pe) {
    return {key("id", &Self::id), key("result", &Self::result)};
}

PROTOCOL_REPLY_SCHEMA(PeriodConfigDeleteResult) {
    return {key("period", &Self::period).notRecorded()};
}

// The first outcome is found at periodConfigDeleteResult.period[0].result, with its id beside it.
PROTOCOL_REPLY_SCHEMA(PeriodConfigDeleteResultData) {
    return {key("periodConfigDeleteResult", &Self::periodConfigDeleteResult)};
}

}  // namespace protocol
