/*
 * Holds the entries, requests and replies of first-person unlocking. FirstPersonParam is the
 * central record: additions carry a list of it, and a query returns a page of it. Removals need
 * just the device and the person, and each result repeats the identifiers of its entry beside a
 * code.
 */
#pragma once
// First-person unlocking: device and person pairs added, removed and read page by page. No list of
// these records is recorded among the present keys.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Inbound by its base, yet also held by the reply FirstPersonQueryResultRsp, so it travels both
// ways and a new member concerns both.
struct FirstPersonParam : IInboundData {
    std::string deviceGuid;
    std::string personnelGuid;
    std::string relatedInfo;
    int relatedIndex = 0;
    int relatedType = 0;
    int downStatus = 0;
    std::string errorCode;
    PROTOCOL_INBOUND_RECORD(FirstPersonParam)
};

struct FirstPersonAddParam : IInboundData {
    std::vector<FirstPersonParam> firstPersonParamList;
    PROTOCOL_INBOUND_RECORD(FirstPersonAddParam)
};

// Names the device, the person and the relatedType, so a caller can match a result to its entry
// without relying on list order.
struct FirstPersonAddReturn : IReturnData {
    std::string deviceGuid;
    std::string personnelGuid;
    int relatedType = 0;
    // A text, as in the removal result and in errorCode, so compare it with a string and not with
    // a number.
    std::string code;
    PROTOCOL_RECORD(FirstPersonAddReturn)
};

struct FirstPersonRemove : IInboundData {
    std::string deviceGuid;
    std::string personGuid;
    PROTOCOL_INBOUND_RECORD(FirstPersonRemove)
};

// Travels under the root key of its elements, "firstPersonRemove".
struct FirstPersonRemoveList : IInboundData {
    std::vector<FirstPersonRemove> firstPersonRemoveList;
    PROTOCOL_INBOUND_RECORD(FirstPersonRemoveList)
};

struct FirstPersonRemoveResult : IReturnData {
    std::string deviceGuid;
    std::string personGuid;
    std::string code;
    PROTOCOL_RECORD(FirstPersonRemoveResult)
};

struct FirstPersonQueryCondition : IInboundData {
    int downStatus = 0;
    PROTOCOL_INBOUND_RECORD(FirstPersonQueryCondition)
};

// The member names have to fit the shared keyword filter table that supplies the keys.
struct FirstPersonFilterCondition : IInboundData {
    int pageSize = 0;
    int pageNo = 0;
    bool pageChangeOnly = false;
    std::string filterKeyWord;
    std::string sortRole;
    bool descending = false;
    PROTOCOL_INBOUND_RECORD(FirstPersonFilterCondition)
};

struct FirstPersonCondition : IInboundData {
    bool isQuery = false;
    // Type and member differ in the case of the first letter, so the type needs no namespace
    // qualifier here.
    FirstPersonQueryCondition firstPersonQueryCondition;
    FirstPersonFilterCondition firstPersonFilterCondition;
    PROTOCOL_INBOUND_RECORD(FirstPersonCondition)
};

struct FirstPersonQueryResultRsp : IReturnData {
    int total = 0;
    int pageSize = 0;
    int pageNo = 0;
    std::vector<FirstPersonParam> firstPersonParamList;
    PROTOCOL_RECORD(FirstPersonQueryResultRsp)
};

struct FirstPersonAddReturnListData : IReturnData {
    std::vector<FirstPersonAddReturn> firstPersonAddReturnList;
    PROTOCOL_RECORD(FirstPersonAddReturnListData)
};

struct FirstPersonRemoveResultListData : IReturnData {
    std::vector<FirstPersonRemoveResult> firstPersonRemoveResultList;
    PROTOCOL_RECORD(FirstPersonRemoveResultListData)
};

struct FirstPersonQueryResultRspData : IReturnData {
    FirstPersonQueryResultRsp firstPersonQueryResultRsp;
    PROTOCOL_RECORD(FirstPersonQueryResultRspData)
};

}  // namespace protocol
