/*
 * Declares the holiday records for requests and replies. The holiday's fields appear in three
 * structs, inbound, as a query row and as a single reply, and the shared key template ties them
 * together by member name. A query condition holds an ID list and a page filter by value, and its
 * reply holds one page of rows. Numbers start at 0, and no range is checked here.
 */
#pragma once
// Attendance holidays: adding one, querying a page, reading one and removing.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct HolidayInfo : IInboundData {
    std::string holidayID;
    std::string holidayName;
    int holidayType = 0;
    int year = 0;
    int month = 0;
    // Separate from days below: the names differ by one letter and both are plain numbers, so the
    // compiler won't notice a mix-up.
    int day = 0;
    int days = 0;
    int weekOfMonth = 0;
    int dayOfWeek = 0;
    int loopMode = 0;
    int workMode = 0;
    PROTOCOL_INBOUND_RECORD(HolidayInfo)
};

// Wraps one holiday, not a list, so a request adds a single entry.
struct Holiday : IInboundData {
    HolidayInfo holidayInfo;
    PROTOCOL_INBOUND_RECORD(Holiday)
};

struct HolidayResult : IReturnData {
    std::string holidayID;
    std::string holidayName;
    PROTOCOL_RECORD(HolidayResult)
};

struct HolidayResultData : IReturnData {
    HolidayResult holidayResult;
    PROTOCOL_RECORD(HolidayResultData)
};

struct HolidayQueryCondition : IInboundData {
    std::vector<std::string> holidayIDList;
    PROTOCOL_INBOUND_RECORD(HolidayQueryCondition)
};

struct HolidayFilterCondition : IInboundData {
    int pageSize = 0;
    int pageNo = 0;
    bool pageChangeOnly = false;
    // Starts at 0 like month, so a default filter holds 0 for both, which is not a calendar month.
    int year = 0;
    int month = 0;
    std::string sortRole;
    bool descending = false;
    PROTOCOL_INBOUND_RECORD(HolidayFilterCondition)
};

// Carries the ID list and the filter together; the record itself does not enforce which of them
// isQuery selects.
struct HolidayCondition : IInboundData {
    int isQuery = 0;
    HolidayQueryCondition holidayQueryCondition;
    HolidayFilterCondition holidayFilterCondition;
    PROTOCOL_INBOUND_RECORD(HolidayCondition)
};

// Has the same members as HolidayInfo but derives from IReturnData; a field added to the shared
// keys must be added here too.
struct HolidayQuery : IReturnData {
    std::string holidayID;
    std::string holidayName;
    int holidayType = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int days = 0;
    int weekOfMonth = 0;
    int dayOfWeek = 0;
    int loopMode = 0;
    int workMode = 0;
    PROTOCOL_RECORD(HolidayQuery)
};

struct HolidayQueryResult : IReturnData {
    int isQuery = 0;
    // Kept apart from the list's length and filled on its own.
    int total = 0;
    int pageSize = 0;
    int pageNo = 0;
    std::vector<HolidayQuery> holidayQueryList;
    PROTOCOL_RECORD(HolidayQueryResult)
};

struct HolidayQueryResultData : IReturnData {
    HolidayQueryResult holidayQueryResult;
    PROTOCOL_RECORD(HolidayQueryResultData)
};

// One holiday read by its ID; the reply carries no ID.
struct HolidayInfoReslult : IReturnData {
    // The first member is the name, since a caller already knows the ID it asked for and must keep
    // it to match the reply.
    std::string holidayName;
    int holidayType = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int days = 0;
    int weekOfMonth = 0;
    int dayOfWeek = 0;
    int loopMode = 0;
    int workMode = 0;
    PROTOCOL_RECORD(HolidayInfoReslult)
};

struct HolidayInfoReslultData : IReturnData {
    HolidayInfoReslult holidayInfoReslult;
    PROTOCOL_RECORD(HolidayInfoReslultData)
};

struct HolidayDeleteCondition : IInboundData {
    std::vector<std::string> holidayIDList;
    PROTOCOL_INBOUND_RECORD(HolidayDeleteCondition)
};

struct HolidayDeleteRe : IReturnData {
    std::string holidayID;
    PROTOCOL_RECORD(HolidayDeleteRe)
};

// An empty list is a valid value and names no holiday; IDs are held as rows, not as bare strings.
struct HolidayDeleteResultData : IReturnData {
    std::vector<HolidayDeleteRe> holidayDeleteResult;
    PROTOCOL_RECORD(HolidayDeleteResultData)
};

}  // namespace protocol
