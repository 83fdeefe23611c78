/*
 * Holds the data types for rest periods, as plain members that start empty, zero or false. The
 * same block of settings is written out in four records instead of being inherited, and the
 * schemas reach it through one template that looks the members up by name. Renaming or retyping a
 * setting therefore means changing all four structs and that template together. Replies are
 * wrapped in a Data struct with one member, which gives the content its outer key.
 */
#pragma once
// Rest periods (breaks inside working time): add, modify, list, read and delete, and the report's
// rest-period row.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Element of the list reply. It differs from GetRestPeriodID only by carrying an id, which a list
// needs to tell its elements apart.
struct RestPeriod : IReturnData {
    std::string id;
    std::string name;
    std::string startTime;
    std::string realStartTime;
    std::string stopTime;
    std::string realSopTime;
    int duration = 0;
    int calculation = 0;
    int restEarly = 0;
    int eralyType = 0;
    int restLate = 0;
    int lateType = 0;
    int statisticMode = 0;
    int deviceAttendanceEnable = 0;
    int validTime = 0;
    PROTOCOL_RECORD(RestPeriod)
};

// A rest period with its records, an element of the all-in-one report row.
struct RestPeriodt : IReturnData {
    std::string id;
    std::string name;
    std::string startTime;
    std::string realStartTime;
    std::string stopTime;
    std::string realSopTime;
    int duration = 0;
    int calculation = 0;
    int restEarly = 0;
    int eralyType = 0;
    int restLate = 0;
    int lateType = 0;
    int statisticMode = 0;
    int deviceAttendanceEnable = 0;
    int validTime = 0;
    // Comes after the shared settings in the schema as well, as its last key.
    std::vector<std::string> RestRecord;
    PROTOCOL_RECORD(RestPeriodt)
};

// Body of adding and of modifying a rest period.
struct AddRestPeriod : IInboundData {
    // The underscore keeps the member apart from the record's name() function; the key is still
    // "name".
    std::string name_;
    std::string startTime;
    std::string realStartTime;
    std::string stopTime;
    std::string realSopTime;
    int duration = 0;
    int calculation = 0;
    int restEarly = 0;
    int eralyType = 0;
    int restLate = 0;
    int lateType = 0;
    int statisticMode = 0;
    int deviceAttendanceEnable = 0;
    int validTime = 0;
    PROTOCOL_INBOUND_RECORD(AddRestPeriod)
};

// Has no id member, so a caller that needs the identifier has to keep the one it asked with.
struct GetRestPeriodID : IReturnData {
    std::string name;
    std::string startTime;
    std::string realStartTime;
    std::string stopTime;
    std::string realSopTime;
    int duration = 0;
    int calculation = 0;
    int restEarly = 0;
    int eralyType = 0;
    int restLate = 0;
    int lateType = 0;
    int statisticMode = 0;
    int deviceAttendanceEnable = 0;
    int validTime = 0;
    PROTOCOL_RECORD(GetRestPeriodID)
};

struct RestPeriodConfigResult : IReturnData {
    std::string id;
    // Starts as false, so a result that is never filled in reads as not successful.
    bool result = false;
    PROTOCOL_RECORD(RestPeriodConfigResult)
};

struct RestPeriodConfigResultData : IReturnData {
    RestPeriodConfigResult restPeriodConfigResult;
    PROTOCOL_RECORD(RestPeriodConfigResultData)
};

struct RestPeriodListData : IReturnData {
    std::vector<RestPeriod> restPeriodList;
    PROTOCOL_RECORD(RestPeriodListData)
};

struct GetRestPeriodIDData : IReturnData {
    GetRestPeriodID getRestPeriodID;
    PROTOCOL_RECORD(GetRestPeriodIDData)
};

// Carries only identifiers, so one request can name several rest periods.
struct RestPeriodConfigDelete : IInboundData {
    std::vector<std::string> restPeriod;
    PROTOCOL_INBOUND_RECORD(RestPeriodConfigDelete)
};

struct RestPe : IReturnData {
    std::string id;
    bool result = false;
    PROTOCOL_RECORD(RestPe)
};

struct RestPeriodConfigDeleteResult : IReturnData {
    // One id and result pair per element, so a delete can succeed for some rest periods and fail
    // for others.
    std::vector<RestPe> restPeriod;
    PROTOCOL_RECORD(RestPeriodConfigDeleteResult)
};

struct RestPeriodConfigDeleteResultData : IReturnData {
    RestPeriodConfigDeleteResult restPeriodConfigDeleteResult;
    PROTOCOL_RECORD(RestPeriodConfigDeleteResultData)
};

}  // namespace protocol
