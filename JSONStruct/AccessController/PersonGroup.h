/*
 * Declares the records with which a device's person groups are added, deleted, queried and
 * modified, and their members and membership counts exchanged. Requests derive from IInboundData
 * and use PROTOCOL_INBOUND_RECORD, replies derive from IReturnData and use PROTOCOL_RECORD.
 * Records nest by value, so an element type has to stand before the list or wrapper that holds it.
 * Integers are set to 0 explicitly because, unlike the strings and vectors, they would otherwise
 * start with no defined value.
 */
#pragma once
// Person groups of a device, their members and the number of groups a person belongs to.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct PerGroupInfo : IInboundData {
    std::string perGroupGuid;
    std::string deviceGuid;
    std::string perGroupName;
    std::string validBeginTime;
    std::string validEndTime;
    int perGroupId = 0;
    PROTOCOL_INBOUND_RECORD(PerGroupInfo)
};

// The device is named in each entry, so one request can carry groups of several devices;
// PerGroupDelReq instead names one device for its whole list.
struct PerGroupAddReq : IInboundData {
    std::vector<PerGroupInfo> perGroupInfoList;
    PROTOCOL_INBOUND_RECORD(PerGroupAddReq)
};

struct PerGroupResult : IReturnData {
    std::string perGroupGuid;
    std::string code;
    PROTOCOL_RECORD(PerGroupResult)
};

struct PerGroupDel : IInboundData {
    std::string guid;
    int groupId = 0;
    std::string name_;
    PROTOCOL_INBOUND_RECORD(PerGroupDel)
};

struct PerGroupDelReq : IInboundData {
    std::string deviceGuid;
    std::vector<PerGroupDel> perGroupDelList;
    PROTOCOL_INBOUND_RECORD(PerGroupDelReq)
};

// Both keys end in a blank.
struct PerGroupDelRsp : IReturnData {
    std::string perGroupGuid;
    std::string code;
    PROTOCOL_RECORD(PerGroupDelRsp)
};

struct PerGroupQueryReq : IInboundData {
    std::string deviceGuid;
    PROTOCOL_INBOUND_RECORD(PerGroupQueryReq)
};

// Has the six fields of PerGroupInfo as a reply, but the group's identifier is called guid here,
// so code that takes members by name cannot treat the two alike.
struct PerGroupQueryRsp : IReturnData {
    std::string guid;
    std::string deviceGuid;
    std::string perGroupName;
    std::string validBeginTime;
    std::string validEndTime;
    int perGroupId = 0;
    PROTOCOL_RECORD(PerGroupQueryRsp)
};

// Its perGroupInfo.perGroupGuid names the group to modify.
struct PerGroupModReq : IInboundData {
    PerGroupInfo perGroupInfo;
    PROTOCOL_INBOUND_RECORD(PerGroupModReq)
};

struct PerGroupResultListData : IReturnData {
    std::vector<PerGroupResult> perGroupResultList;
    PROTOCOL_RECORD(PerGroupResultListData)
};

// Holds a single result where PerGroupResultListData holds a list; a field added to PerGroupResult
// reaches both.
struct PerGroupResultData : IReturnData {
    PerGroupResult perGroupResult;
    PROTOCOL_RECORD(PerGroupResultData)
};

struct PerGroupDelRspListData : IReturnData {
    std::vector<PerGroupDelRsp> perGroupDelRspList;
    PROTOCOL_RECORD(PerGroupDelRspListData)
};

struct PerGroupQueryRspListData : IReturnData {
    std::vector<PerGroupQueryRsp> perGroupQueryRspList;
    PROTOCOL_RECORD(PerGroupQueryRspListData)
};

// ---- members ----

struct PerGroupMember : IInboundData {
    std::string personnelGuid;
    std::string employeeNo;
    std::string cardNo;
    PROTOCOL_INBOUND_RECORD(PerGroupMember)
};

struct PerGroupMemberInfo : IInboundData {
    int perGroupId = 0;
    std::vector<PerGroupMember> perGroupMemberList;
    PROTOCOL_INBOUND_RECORD(PerGroupMemberInfo)
};

// Nests device, groups and members: two groups of three persons make one deviceGuid, two entries
// in this list and six PerGroupMember records.
struct PerGroupMemberInfoData : IInboundData {
    std::string deviceGuid;
    std::vector<PerGroupMemberInfo> perGroupMemberInfoList;
    PROTOCOL_INBOUND_RECORD(PerGroupMemberInfoData)
};

struct PerGroupMemberRsp : IReturnData {
    std::string personnelGuid;
    std::string employeeNo;
    std::string cardNo;
    PROTOCOL_RECORD(PerGroupMemberRsp)
};

struct PerGroupMemberInfoRsp : IReturnData {
    int perGroupId = 0;
    std::vector<PerGroupMemberRsp> perGroupMemberRspList;
    PROTOCOL_RECORD(PerGroupMemberInfoRsp)
};

struct PerGroupMemberInfoDataRsp : IReturnData {
    std::string deviceGuid;
    std::vector<PerGroupMemberInfoRsp> perGroupMemberInfoRspList;
    PROTOCOL_RECORD(PerGroupMemberInfoDataRsp)
};

struct PerGroupMemberInfoDataRspData : IReturnData {
    PerGroupMemberInfoDataRsp perGroupMemberInfoDataRsp;
    PROTOCOL_RECORD(PerGroupMemberInfoDataRspData)
};

struct UserBelongGroupNumIReturnData : IReturnData {
    std::string employeeNo;
    std::string cardNum;  // a text
    // 0 is also the starting value, so the field alone does not tell a count of zero from one
    // never filled in.
    int belongGroupNUm = 0;
    PROTOCOL_RECORD(UserBelongGroupNumIReturnData)
};

struct UserBelongGroupNumIInboundData : IInboundData {
    std::string employeeNo;
    std::string cardNum;
    int belongGroupNUm = 0;
    PROTOCOL_INBOUND_RECORD(UserBelongGroupNumIInboundData)
};

}  // namespace protocol
