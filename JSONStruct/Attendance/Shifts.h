#pragma once
// Attendance shifts: period slots, the shift to add or modify, queries and the platform's replies.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One period slot of a shift, also an element of the replies' slot lists.
struct Periods : IInboundData {
    int index = 0;
    std::string timePeriodGuid;
    PROTOCOL_INBOUND_RECORD(Periods)
};

// A shift to add or to modify; the shift to modify is named by the request itself.
struct ShiftInfo : IInboundData {
    std::string shiftName;
    std::string periodType;  // text, unlike the count and the type
    int periodCount = 0;
    std::vector<Periods> periodsList;
    int type = 0;
    PROTOCOL_INBOUND_RECORD(ShiftInfo)
};

struct ShiftQueryCondition : IInboundData {
    int queryType = 0;
    PROTOCOL_INBOUND_RECORD(ShiftQueryCondition)
};

struct ShiftList : IInboundData {
    std::vector<std::string> guidList;
    PROTOCOL_INBOUND_RECORD(ShiftList)
};

struct ShiftResponse : IReturnData {
    std::string guid;
    std::string shiftName;
    std::string periodType;  // text, unlike the count and the type
    int periodCount = 0;
    std::vector<Periods> periodsList;
    int type = 0;
    PROTOCOL_RECORD(ShiftResponse)
};

struct ShiftResponseListData : IReturnData {
    std::vector<ShiftResponse> shiftResponseList;
    PROTOCOL_RECORD(ShiftResponseListData)
};

struct ShiftResponseData : IReturnData {
    ShiftResponse shiftResponse;
    PROTOCOL_RECORD(ShiftResponseData)
};

struct ShiftResult : IReturnData {
    std::string guid;
    std::string shiftName;
    std::string code;  // outcome code, as text
    PROTOCOL_RECORD(ShiftResult)
};

struct ShiftResultListData : IReturnData {
    std::vector<ShiftResult> shiftResultList;
    PROTOCOL_RECORD(ShiftResultListData)
};

}  // namespace protocol
