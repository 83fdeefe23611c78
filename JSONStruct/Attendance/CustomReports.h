/*
 * Declares a report definition twice, once inbound and once as a returned row, with the same
 * members so that one key template fits both. The short operation record and the outcome refer to
 * a report by its guid. Personnel comes from the original records header.
 */
#pragma once
// Custom report definitions, the operations on them and their outcome.
#include "JSONStruct/Attendance/OriginalRecords.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct CustomReport : IInboundData {
    std::string guid;
    std::string reportName;
    std::string reportType;
    std::string reportCycle;
    std::vector<Personnel> personnelList;
    bool autoSend = false;
    std::string effectiveTimeStart;
    std::string effectiveTimeEnd;
    // A list of numbers, so a report can hold several send dates, while sendTime is one text for
    // them together.
    std::vector<int> sendDate;
    std::string sendTime;
    std::string mailAddress;
    // Starts empty here, whereas the returned row starts with "Add"; the two records differ in
    // this default although their keys agree.
    std::string op;
    PROTOCOL_INBOUND_RECORD(CustomReport)
};

struct CustomReportOp : IInboundData {
    std::string guid;
    std::string op;
    PROTOCOL_INBOUND_RECORD(CustomReportOp)
};

// A row of the definitions list; rows read without "op" hold "Add".
struct CustomReportAllParam : IReturnData {
    std::string guid;
    std::string reportName;
    std::string reportType;
    std::string reportCycle;
    std::vector<Personnel> personnelList;
    bool autoSend = false;
    std::string effectiveTimeStart;
    std::string effectiveTimeEnd;
    std::vector<int> sendDate;
    std::string sendTime;
    std::string mailAddress;
    std::string op = "Add";
    PROTOCOL_RECORD(CustomReportAllParam)
};

struct CustomReportAllParamData : IReturnData {
    std::vector<CustomReportAllParam> customAllParamLis;
    PROTOCOL_RECORD(CustomReportAllParamData)
};

struct CustomReportParam : IReturnData {
    std::string guid;
    // The outcome is text, not a flag, so it can't be tested like a bool.
    std::string suc;
    PROTOCOL_RECORD(CustomReportParam)
};

struct CustomReportParamData : IReturnData {
    CustomReportParam customReportParam;
    PROTOCOL_RECORD(CustomReportParamData)
};

}  // namespace protocol
