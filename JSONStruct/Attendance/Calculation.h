/*
 * Holds the values of calculation requests and replies as plain structs, deriving from
 * IInboundData or IReturnData by direction. A member reaches JSON through its key in the matching
 * schema, so a new field needs both a declaration here and a key there. Numbers start at 0, flags
 * at false and texts and lists empty, which is what a freshly made record holds.
 */
#pragma once
// Attendance calculation: the manual calculation, the calculated rows page by page and the calculation
// state.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ManualCalcCondition : IInboundData {
    std::vector<std::string> departmentIDList;
    std::string personnelName;
    std::vector<std::string> deviceIDList;
    std::string personnelNo;
    // Both bounds are kept as text; this record neither parses them nor checks that the start lies
    // before the end.
    std::string startTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(ManualCalcCondition)
};

struct ManualResult : IReturnData {
    std::string state;
    PROTOCOL_RECORD(ManualResult)
};

// Exists to give the reply its outer key manualResult; the state itself sits one level deeper.
struct ManualResultData : IReturnData {
    ManualResult manualResult;
    PROTOCOL_RECORD(ManualResultData)
};

struct StatisticsCalcCondition : IInboundData {
    std::vector<std::string> departmentIDList;
    std::string personnelName;
    std::string personnelNo;
    std::string startTime;
    std::string endTime;
    std::vector<std::string> states;
    int pageSize = 0;
    int pageNo = 0;
    bool pageChangeOnly = false;
    std::string sortRoles;
    bool descending = false;
    PROTOCOL_INBOUND_RECORD(StatisticsCalcCondition)
};

// One calculated row: a person, an attendance date and a time period of a shift.
struct StatisticsCalc : IReturnData {
    std::string personnelID;
    std::string personnelCode;
    std::string personnelName;
    std::string orgName;
    std::string attendenceDate;
    std::string shiftName;
    std::string periodID;
    std::string periodName;
    std::string startWorkStatus;
    std::string endWorkStatus;
    int lateDuration = 0;
    int earlyDuration = 0;
    int attendanceDuration = 0;
    int absenceDuration = 0;
    int workDuration = 0;
    int restDuartion = 0;
    std::string vocationName;
    std::string vocationSubID;
    int vocationDuartion = 0;
    int level1Duartion = 0;
    int level2Duartion = 0;
    int level3Duartion = 0;
    std::string detail;
    std::string breakDetail;
    PROTOCOL_RECORD(StatisticsCalc)
};

struct StatisticsCalcData : IReturnData {
    // A number of its own, not derived from the list: whoever fills the page must set it beside
    // statisticsCalcList.
    int total = 0;
    int pageSize = 0;
    int pageNo = 0;
    std::vector<StatisticsCalc> statisticsCalcList;
    PROTOCOL_RECORD(StatisticsCalcData)
};

// Holds the page by value, so it has to be declared after StatisticsCalcData.
struct StatisticsCalcDataData : IReturnData {
    StatisticsCalcData statisticsCalcData;
    PROTOCOL_RECORD(StatisticsCalcDataData)
};

struct CalculateStatus : IReturnData {
    // The underscore stays inside the program; the JSON key is mode.
    int mode_ = 0;
    int status = 0;
    PROTOCOL_RECORD(CalculateStatus)
};

struct CalculateStatusData : IReturnData {
    CalculateStatus calculateStatus;
    PROTOCOL_RECORD(CalculateStatusData)
};

}  // namespace protocol
