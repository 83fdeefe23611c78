/*
 * Models attendance periods for requests and replies. Period gathers the basic, time and absence
 * settings plus rest times, PeriodConfig wraps it, and that wrapper is embedded by value in the
 * add body, in each list entry and in the read reply. Input and output types therefore mix: the
 * inbound Period contains the reply records VuraConfig and AbsentConfig, and two replies contain
 * the inbound PeriodConfig. Deleting takes a list of texts and answers with a list of id and
 * result pairs.
 */
#pragma once
// Time periods of the attendance configuration: add, modify, list, read and delete.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Working-time settings of a period; the ten times are texts carried unchanged.
struct TimeConfig : IInboundData {
    std::string workingHoursEnter;
    std::string workingHoursLeave;
    std::string validCheckInTimeEnter;
    std::string validCheckInTimeLeave;
    std::string lateTimeEnter;
    std::string lateTimeLeave;
    std::string leaveEarlyTimeEnter;
    std::string leaveEarlyTimeLeave;
    std::string validCheckOutTimeEnter;
    std::string validCheckOutTimeLeave;
    // The only number in this record; beginOTTime below is text like the ten times before it.
    int worktime = 0;
    std::string beginOTTime;
    PROTOCOL_INBOUND_RECORD(TimeConfig)
};

// Basic settings of a period.
struct VuraConfig : IReturnData {
    std::string name;
    int statisticalMethods = 0;
    bool enableDeviceState = false;
    std::string color;
    int ValidTime = 0;
    int Type = 0;
    bool enableRestAsAttendance = false;
    bool enableEarlyAsOT = false;
    bool enableEarlyAsAttend = false;
    PROTOCOL_RECORD(VuraConfig)
};

// Absence rules of a period; the two switches are numbers too.
struct AbsentConfig : IReturnData {
    int checkedInLateDuration = 0;
    int checkedOutEarlyDuration = 0;
    int noCheckedInAs = 0;
    int noCheckedOutAs = 0;
    int noCheckedInLateDuration = 0;
    int noCheckedOutEarlyDuration = 0;
    int enableEralyArriveTime = 0;
    int earlyArriveTime = 0;
    int enableLateLeaveTime = 0;
    int lateLeaveTime = 0;
    PROTOCOL_RECORD(AbsentConfig)
};

struct Period : IInboundData {
    VuraConfig vuraConfig;
    TimeConfig timeConfig;
    AbsentConfig absentConfig;
    std::vector<std::string> restTimeConfig;
    PROTOCOL_INBOUND_RECORD(Period)
};

struct PeriodConfig : IInboundData {
    Period period;
    PROTOCOL_INBOUND_RECORD(PeriodConfig)
};

// Body of adding and of modifying a period.
struct AddPeriod : IInboundData {
    PeriodConfig periodConfig;
    PROTOCOL_INBOUND_RECORD(AddPeriod)
};

struct PeriodConfigResultData : IReturnData {
    // Starts as false, so a reply whose result was not set reports failure and not success.
    bool periodConfigResult = false;
    std::string id;
    PROTOCOL_RECORD(PeriodConfigResultData)
};

struct PeriodConfigRespone : IReturnData {
    std::string id;
    PeriodConfig periodConfig;
    PROTOCOL_RECORD(PeriodConfigRespone)
};

struct PeriodConfigResponeListData : IReturnData {
    std::vector<PeriodConfigRespone> periodConfigResponeList;
    PROTOCOL_RECORD(PeriodConfigResponeListData)
};

// The ::protocol:: path keeps the type apart from the member of the same name, as the plain name
// may not stand for both inside one struct.
struct GetPeriod : IReturnData {
    ::protocol::PeriodConfig PeriodConfig;
    PROTOCOL_RECORD(GetPeriod)
};

struct GetPeriodData : IReturnData {
    ::protocol::GetPeriod GetPeriod;
    PROTOCOL_RECORD(GetPeriodData)
};

struct PeriodConfigDelete : IInboundData {
    std::vector<std::string> period;
    PROTOCOL_INBOUND_RECORD(PeriodConfigDelete)
};

// Outcome for one deleted period.
struct Pe : IReturnData {
    std::string id;
    // Has to be set to true for each period that succeeded, as the default reports failure.
    bool result = false;
    PROTOCOL_RECORD(Pe)
};

struct PeriodConfigDeleteResult : IReturnData {
    std::vector<Pe> period;
    PROTOCOL_RECORD(PeriodConfigDeleteResult)
};

struct PeriodConfigDeleteResultData : IReturnData {
    PeriodConfigDeleteResult periodConfigDeleteResult;
    PROTOCOL_RECORD(PeriodConfigDeleteResultData)
};

}  // namespace protocol
