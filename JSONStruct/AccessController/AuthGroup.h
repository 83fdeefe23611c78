/*
 * Declares the requests and replies for adding, removing, querying and modifying authentication
 * groups. AuthGroupInfo is the common description of a group and is carried both by the add list
 * and by the modify request. Results pair a group's GUID with a text code, and outer records hold
 * either one result or a list.
 */
#pragma once
// Authentication groups of a device's doors.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct AuthGroupInfo : IInboundData {
    std::string authGroupGuid;
    std::string deviceGuid;
    // An integer and not a bool, so values other than 0 and 1 can be held.
    int enable = 0;
    int doorNo = 0;
    int intervalTime = 0;
    std::string planTemplateGuid;
    int authType = 0;
    int offline = 0;
    // groupNo and swipeCount are texts although their names suggest numbers; convert them before
    // comparing or counting.
    std::string groupNo;
    std::string swipeCount;
    PROTOCOL_INBOUND_RECORD(AuthGroupInfo)
};

struct AuthGroupAddReq : IInboundData {
    std::vector<AuthGroupInfo> authGroupInfoList;
    PROTOCOL_INBOUND_RECORD(AuthGroupAddReq)
};

struct AuthGroupResult : IReturnData {
    std::string authGroupGuid;
    std::string code;
    PROTOCOL_RECORD(AuthGroupResult)
};

// Several groups can be named at once, and the answer has a list form to match,
// AuthGroupDelRspListData.
struct AuthGroupDelReq : IInboundData {
    std::vector<std::string> guidList;
    PROTOCOL_INBOUND_RECORD(AuthGroupDelReq)
};

// Both keys end in a blank.
struct AuthGroupDelRsp : IReturnData {
    std::string authGroupGuid;
    std::string code;
    PROTOCOL_RECORD(AuthGroupDelRsp)
};

// Narrows a query by device and door. doorNo starts at 0, so an unset door cannot be told from
// door 0 by its value.
struct AuthGroupQueryReq : IInboundData {
    std::string deviceGuid;
    int doorNo = 0;
    PROTOCOL_INBOUND_RECORD(AuthGroupQueryReq)
};

// The values of AuthGroupInfo; six keys written with a capital initial.
struct AuthGroupQueryRsp : IReturnData {
    // Corresponds to authGroupGuid in AuthGroupInfo; copy it across when a queried group is to be
    // modified.
    std::string guid;
    std::string deviceGuid;
    int enable = 0;
    int doorNo = 0;
    int IntervalTime = 0;
    std::string PlanTemplateGuid;
    int AuthType = 0;
    int Offline = 0;
    std::string GroupNo;
    std::string SwipeCount;
    PROTOCOL_RECORD(AuthGroupQueryRsp)
};

// Its authGroupInfo.authGroupGuid names the group to modify.
struct AuthGroupModReq : IInboundData {
    AuthGroupInfo authGroupInfo;
    PROTOCOL_INBOUND_RECORD(AuthGroupModReq)
};

struct AuthGroupResultListData : IReturnData {
    std::vector<AuthGroupResult> authGroupResultList;
    PROTOCOL_RECORD(AuthGroupResultListData)
};

struct AuthGroupResultData : IReturnData {
    AuthGroupResult authGroupResult;
    PROTOCOL_RECORD(AuthGroupResultData)
};

struct AuthGroupDelRspListData : IReturnData {
    std::vector<AuthGroupDelRsp> authGroupDelRspList;
    PROTOCOL_RECORD(AuthGroupDelRspListData)
};

struct AuthGroupQueryRspListData : IReturnData {
    std::vector<AuthGroupQueryRsp> authGroupQueryRspList;
    PROTOCOL_RECORD(AuthGroupQueryRspListData)
};

}  // namespace protocol
