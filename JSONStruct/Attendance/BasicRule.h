/*
 * Carries the attendance rule in both directions and defines the block of basic data that report
 * replies embed. The reply repeats the settings of the request and adds a start and an end.
 */
#pragma once
// The basic attendance rule and the basic data every attendance report carries under \"reportBasic\".
#include "JSONStruct/Attendance/ReportConfig.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct BasicRule : IInboundData {
    int weekBegin = 0;
    int monthBegin = 0;
    std::vector<int> weekSetting;
    int checkedInLateDuration = 0;
    int checkedOutEarlyDuration = 0;
    int noCheckedInAs = 0;
    int noCheckedOutAs = 0;
    int noCheckedInLateDuration = 0;
    int noCheckedOutEarlyDuration = 0;
    std::string sysTime;
    bool isAllReaderAsCheckPoint = false;
    int authenticationType = 0;
    PROTOCOL_INBOUND_RECORD(BasicRule)
};

// Shares no base with BasicRule beyond what the record bases provide, so reading a rule and
// sending it back means copying the twelve common members; the two dates have no place in the
// request.
struct BasicRuleResult : IReturnData {
    int weekBegin = 0;
    int monthBegin = 0;
    std::vector<int> weekSetting;
    int checkedInLateDuration = 0;
    int checkedOutEarlyDuration = 0;
    int noCheckedInAs = 0;
    int noCheckedOutAs = 0;
    int noCheckedInLateDuration = 0;
    int noCheckedOutEarlyDuration = 0;
    std::string sysTime;
    bool isAllReaderAsCheckPoint = false;
    int authenticationType = 0;
    std::string startDateTime;
    std::string endDateTime;
    PROTOCOL_RECORD(BasicRuleResult)
};

struct BasicRuleResultData : IReturnData {
    BasicRuleResult basicRuleResult;
    PROTOCOL_RECORD(BasicRuleResultData)
};

// The object under "reportBasic", the last key of every report result.
struct ReportBasicResult : IReturnData {
    // Comes from ReportConfig.h and is held by value, so that header must stay included here.
    ReportConfigResultData reportConfigResultData;
    std::string startDateTime;
    std::string endDateTime;
    std::string reportName;
    PROTOCOL_RECORD(ReportBasicResult)
};

}  // namespace protocol
