/*
 * Declares the records exchanged when access-control plans are listed, added, read, modified and
 * removed. Requests derive from IInboundData and declare a validate override that reports through
 * an error text; answers derive from IReturnData and declare none. An answer is built in two
 * layers: an inner record holds the values, and an outer record with a single member holds that
 * record or a list of them. GUIDs tie the exchanges together, since the one returned for an added
 * plan is the kind of value a removal entry carries.
 */
#pragma once
// Access-control plans: the basic list, adding, removing, reading and modifying a plan, and the access
// groups that use one. The detail text of a plan is carried unchanged.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ACBasicPlanQueryCondition : IInboundData {
    // The default 0 is itself one of these types, so a member that was never filled cannot be told
    // from a chosen 0 by its value.
    int planInfoType = 0;  // 0, 1 or 2
    // Leaves `error` as it was when the type is valid.
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(ACBasicPlanQueryCondition)
};

struct ACBasicPlanInfoResponse : IReturnData {
    std::string planInfoGuid;
    std::string planInfoName;
    int applyResType = 0;
    PROTOCOL_RECORD(ACBasicPlanInfoResponse)
};

// Carries no GUID; the plan's GUID is a member of the answer, ACPlanInfoAddedReturn.
struct ACPlanInfoAddParam : IInboundData {
    std::string planInfoName;
    int planInfoType = 0;
    int applyResType = 0;
    std::string detailInfo;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(ACPlanInfoAddParam)
};

struct ACPlanInfoAddedReturn : IReturnData {
    std::string planInfoGuid;
    std::string weekInfoGuid;
    int planIndex = 0;
    int planInfoType = 0;
    int applyResType = 0;
    // A text, so compare it as text and not as a number.
    std::string code;
    PROTOCOL_RECORD(ACPlanInfoAddedReturn)
};

struct ACPlanInfoRemove : IInboundData {
    std::string planInfoGuid;
    // The type sits beside the GUID in the entry, not in the enclosing list, so one removal
    // request can name plans of different types.
    int planInfoType = 0;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(ACPlanInfoRemove)
};

struct ACPlanInfoRemoveParam : IInboundData {
    std::vector<ACPlanInfoRemove> planInfoRemoveList;
    // Separate from the validate of the entries; a rule about a single plan belongs in
    // ACPlanInfoRemove, a rule about the list as a whole here.
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(ACPlanInfoRemoveParam)
};

// Pairs a GUID with its own code, so the outcome of a removal can be matched by GUID instead of by
// position in the list.
struct ACPlanInfoRemoveResult : IReturnData {
    std::string planInfoGuid;
    std::string code;
    PROTOCOL_RECORD(ACPlanInfoRemoveResult)
};

struct ACSinglePlanQuery : IInboundData {
    int planInfoType = 0;
    // Leaves `error` as it was when the type is valid.
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(ACSinglePlanQuery)
};

struct ACSinglePlanQueryResult : IReturnData {
    std::string planInfoGuid;
    std::string planInfoName;
    int planInfoIndex = 0;
    int applyResType = 0;
    std::string detailInfo;
    PROTOCOL_RECORD(ACSinglePlanQueryResult)
};

// Holds neither a GUID nor applyResType, unlike the record for adding; the plan's GUID is a member
// of the answer.
struct ACPlanInfoModifyParam : IInboundData {
    std::string planInfoName;
    int planInfoType = 0;
    std::string detailInfo;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(ACPlanInfoModifyParam)
};

struct ACPlanInfoModifyResult : IReturnData {
    std::string planInfoGuid;
    std::string code;
    PROTOCOL_RECORD(ACPlanInfoModifyResult)
};

struct ACAccessGroup : IReturnData {
    std::string guid;
    PROTOCOL_RECORD(ACAccessGroup)
};

// Replies. The list replies never record their list key.
struct ACBasicPlanInfoResponseListData : IReturnData {
    std::vector<ACBasicPlanInfoResponse> basicPlanInfoResponseList;
    PROTOCOL_RECORD(ACBasicPlanInfoResponseListData)
};

// Wraps one object where the list replies wrap a vector, so its key holds a record and not an
// array.
struct ACPlanInfoAddedReturnData : IReturnData {
    ACPlanInfoAddedReturn planInfoAddedReturn;
    PROTOCOL_RECORD(ACPlanInfoAddedReturnData)
};

struct ACPlanInfoRemoveResultListData : IReturnData {
    std::vector<ACPlanInfoRemoveResult> planInfoRemoveResultList;
    PROTOCOL_RECORD(ACPlanInfoRemoveResultListData)
};

struct ACSinglePlanQueryResultData : IReturnData {
    ACSinglePlanQueryResult singlePlanQueryResult;
    PROTOCOL_RECORD(ACSinglePlanQueryResultData)
};

struct ACPlanInfoModifyResultData : IReturnData {
    ACPlanInfoModifyResult planInfoModifyResult;
    PROTOCOL_RECORD(ACPlanInfoModifyResultData)
};

struct AccessGroupGuidsListData : IReturnData {
    std::vector<ACAccessGroup> accessGroupGuidsList;
    PROTOCOL_RECORD(AccessGroupGuidsListData)
};

}  // namespace protocol
