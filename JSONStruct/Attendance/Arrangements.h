/*
 * Records for planning shifts and temporary time periods, for persons and for organisations. A
 * query names a date range and two lists of guids; replies pair a guid with a list of arrangements
 * or of status entries. The request types Arrange and TempArrange also serve as contents of
 * replies, directly or inside the Depart records. Nested records are held by value, so a copy of
 * an outer record is independent of the original.
 */
#pragma once
// Arrangements of shifts and temporary arrangements of time periods for persons and organisations, and
// their status.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct QueryArrangeCondition : IInboundData {
    std::string beginDateTime;
    std::string endDateTime;
    // A list in spite of the singular name, as is personnelGuid below.
    std::vector<std::string> organizationGuid;
    std::vector<std::string> personnelGuid;
    PROTOCOL_INBOUND_RECORD(QueryArrangeCondition)
};

// Used alone, inside DepartArrange and as a list element in PersonnelArrangeResponse, so a new
// member shows up in all three.
struct Arrange : IInboundData {
    std::string shiftGuid;
    int startPeriodIndex = 0;
    std::vector<std::string> smartPeriodGuid;
    std::string beginDateTime;
    std::string endDateTime;
    bool overwrite = false;
    bool exemptCheckIn = false;
    bool exemptCheckOut = false;
    bool holidayValid = false;
    bool overTimeValid = false;
    bool flexibleWeekend = false;
    PROTOCOL_INBOUND_RECORD(Arrange)
};

// Repeats the members of Arrange instead of containing one, because arrangeKeys takes their
// addresses from this record. A member added to Arrange and to that run must be added here too, or
// the schema no longer compiles.
struct PersonArrange : IInboundData {
    std::vector<std::string> personList;
    std::string shiftGuid;
    int startPeriodIndex = 0;
    std::vector<std::string> smartPeriodGuid;
    std::string beginDateTime;
    std::string endDateTime;
    bool overwrite = false;
    bool exemptCheckIn = false;
    bool exemptCheckOut = false;
    bool holidayValid = false;
    bool overTimeValid = false;
    bool flexibleWeekend = false;
    PROTOCOL_INBOUND_RECORD(PersonArrange)
};

// Has no overwrite, holiday, overtime or weekend flags, and refers to time periods by guid instead
// of to a shift.
struct TempArrange : IInboundData {
    std::string type;  // text
    int statictisMode = 0;
    std::vector<std::string> timePeriodGuid;
    std::string beginDateTime;
    std::string endDateTime;
    bool exemptCheckIn = false;
    bool exemptCheckOut = false;
    PROTOCOL_INBOUND_RECORD(TempArrange)
};

// Holds exactly one arrangement; several for the same organisation appear as several entries in
// DepartArrangeResponse, each with its own pair of flags.
struct DepartArrange : IInboundData {
    Arrange arrange;
    bool branchValid = false;
    bool staffValid = false;
    PROTOCOL_INBOUND_RECORD(DepartArrange)
};

struct DepartTempArrange : IInboundData {
    TempArrange tempArrange;
    bool branchValid = false;
    bool staffValid = false;
    PROTOCOL_INBOUND_RECORD(DepartTempArrange)
};

struct PersonnelArrangeResponse : IReturnData {
    std::string guid;
    std::vector<Arrange> arrangeList;
    PROTOCOL_RECORD(PersonnelArrangeResponse)
};

// The guid stands once for the whole list, since the TempArrange entries do not say whom they
// belong to.
struct PersonnelTempArrangeResponse : IReturnData {
    std::string guid;
    std::vector<TempArrange> tempArrangeList;
    PROTOCOL_RECORD(PersonnelTempArrangeResponse)
};

struct DepartArrangeResponse : IReturnData {
    std::string guid;
    std::vector<DepartArrange> departArrangeList;
    PROTOCOL_RECORD(DepartArrangeResponse)
};

struct DepartTempArrangeResponse : IReturnData {
    std::string guid;
    std::vector<DepartTempArrange> departTempArrangeList;
    PROTOCOL_RECORD(DepartTempArrangeResponse)
};

struct PersonnelTempArrangeResponseData : IReturnData {
    PersonnelTempArrangeResponse personnelTempArrangeResponse;
    PROTOCOL_RECORD(PersonnelTempArrangeResponseData)
};

struct DepartArrangeResponseData : IReturnData {
    DepartArrangeResponse departArrangeResponse;
    PROTOCOL_RECORD(DepartArrangeResponseData)
};

struct DepartTempArrangeResponseData : IReturnData {
    DepartTempArrangeResponse departTempArrangeResponse;
    PROTOCOL_RECORD(DepartTempArrangeResponseData)
};

// Same members as DepartArrangeStatus, but a distinct type, so the compiler keeps person and
// department entries from being mixed up.
struct PersonnelArrangeStatus : IReturnData {
    std::string guid;
    // Starts as false, so a new entry reads as not arranged until it is filled.
    bool hasArranged = false;
    PROTOCOL_RECORD(PersonnelArrangeStatus)
};

struct DepartArrangeStatus : IReturnData {
    std::string guid;
    bool hasArranged = false;
    PROTOCOL_RECORD(DepartArrangeStatus)
};

// Reports departments and persons in two separate lists; either may be empty.
struct ArrangeStatusResponse : IReturnData {
    std::string guid;
    std::vector<DepartArrangeStatus> departArrangeStatusList;
    std::vector<PersonnelArrangeStatus> personnelArrangeStatusList;
    PROTOCOL_RECORD(ArrangeStatusResponse)
};

struct ArrangeStatusResponseData : IReturnData {
    ArrangeStatusResponse arrangeStatusResponse;
    PROTOCOL_RECORD(ArrangeStatusResponseData)
};

}  // namespace protocol
