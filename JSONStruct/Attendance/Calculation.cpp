/*
 * Binds the calculation records to JSON by pairing key strings with member pointers, one list per
 * record. Inbound schemas name a root key in the macro; replies name none there, so a one-member
 * record such as ManualResultData supplies the outer key around its payload. Statistics rows go
 * into StatisticsCalcData, and StatisticsCalcDataData puts that page under its own key.
 */
#include "JSONStruct/Attendance/Calculation.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Selects by department, person, device and time; unlike the statistics condition it has a device
// list but no states, page or sort keys.
PROTOCOL_INBOUND_SCHEMA(ManualCalcCondition, "manualCalcCondition") {
    return {
        key("departmentIDList", &Self::departmentIDList),
        key("personnelName", &Self::personnelName),
        key("deviceIDList", &Self::deviceIDList),
        key("personnelNo", &Self::personnelNo),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
    };
}

PROTOCOL_REPLY_SCHEMA(ManualResult) {
    return {key("state", &Self::state)};
}

PROTOCOL_REPLY_SCHEMA(ManualResultData) {
    return {key("manualResult", &Self::manualResult)};
}

// Filter, page and sort keys lie flat in one object, not in nested conditions as for checkpoints
// and holidays.
PROTOCOL_INBOUND_SCHEMA(StatisticsCalcCondition, "statisticsCalcCondition") {
    return {
        key("departmentIDList", &Self::departmentIDList),
        key("personnelName", &Self::personnelName),
        key("personnelNo", &Self::personnelNo),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
        key("states", &Self::states),
        key("pageSize", &Self::pageSize),
        key("pageNo", &Self::pageNo),
        key("pageChangeOnly", &Self::pageChangeOnly),
        key("sortRoles", &Self::sortRoles),
        key("descending", &Self::descending),
    };
}

// The strings are the JSON names, so their exact spelling, such as attendenceDate or restDuartion,
// is part of the format the peer sees.
PROTOCOL_REPLY_SCHEMA(StatisticsCalc) {
    return {
        key("personnelID", &Self::personnelID),
        key("personnelCode", &Self::personnelCode),
        key("personnelName", &Self::personnelName),
        key("orgName", &Self::orgName),
        key("attendenceDate", &Self::attendenceDate),
        key("shiftName", &Self::shiftName),
        key("periodID", &Self::periodID),
        key("periodName", &Self::periodName),
        key("startWorkStatus", &Self::startWorkStatus),
        key("endWorkStatus", &Self::endWorkStatus),
        key("lateDuration", &Self::lateDuration),
        key("earlyDuration", &Self::earlyDuration),
        key("attendanceDuration", &Self::attendanceDuration),
        key("absenceDuration", &Self::absenceDuration),
        key("workDuration", &Self::workDuration),
        key("restDuartion", &Self::restDuartion),
        key("vocationName", &Self::vocationName),
        key("vocationSubID", &Self::vocationSubID),
        key("vocationDuartion", &Self::vocationDuartion),
        key("level1Duartion", &Self::level1Duartion),
        key("level2Duartion", &Self::level2Duartion),
        key("level3Duartion", &Self::level3Duartion),
        key("detail", &Self::detail),
        key("breakDetail", &Self::breakDetail),
    };
}

PROTOCOL_REPLY_SCHEMA(StatisticsCalcData) {
    return {
        key("total", &Self::total),
        key("pageSize", &Self::pageSize),
        key("pageNo", &Self::pageNo),
        key("statisticsCalcList", &Self::statisticsCalcList),
    };
}

// Nests the page as {"statisticsCalcData": {"total": ..., "statisticsCalcList": [...]}}.
PROTOCOL_REPLY_SCHEMA(StatisticsCalcDataData) {
    return {key("statisticsCalcData", &Self::statisticsCalcData)};
}

// The key mode is bound to the member mode_: the string sets the JSON name, so renaming a member
// leaves the format as it is.
PROTOCOL_REPLY_SCHEMA(CalculateStatus) {
    return {key("mode", &Self::mode_), key("status", &Self::status)};
}

PROTOCOL_REPLY_SCHEMA(CalculateStatusData) {
    return {key("calculateStatus", &Self::calculateStatus)};
}

}  // namespace protocol
