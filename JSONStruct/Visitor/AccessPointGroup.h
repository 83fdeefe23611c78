/*
 * Declares the records for creating, changing, deleting and querying visitor access-point groups.
 * Types derived from IInboundData carry request data and those derived from IReturnData carry
 * replies. A group holds its member objects by value in a vector, and each kind of group has its
 * own element type even though the fields are the same. Replies are nested in Data records with
 * one member, which adds an outer level around the result or list.
 */
#pragma once
// Visitor access-point groups and their member objects on devices.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// The six keys every member-object record has.
struct VisitObjectAdd : IInboundData {
    std::string deviceGuid;
    std::string objectGuid;
    std::string objGroupGuid;
    std::string objectName;
    // The integers start at 0, so the record alone cannot tell a 0 that was set from one that was
    // never filled in.
    int objectNo = 0;
    int objectType = 0;
    PROTOCOL_INBOUND_RECORD(VisitObjectAdd)
};

// Same fields as VisitObjectAdd, but a distinct type with its own schema name; the two do not
// convert to each other.
struct ObjectModify : IInboundData {
    std::string deviceGuid;
    std::string objectGuid;
    std::string objGroupGuid;
    std::string objectName;
    int objectNo = 0;
    int objectType = 0;
    PROTOCOL_INBOUND_RECORD(ObjectModify)
};

// The reply-side member object, held by VisitAccessGroupQueryResp.
struct VistObjectRes : IReturnData {
    std::string deviceGuid;
    std::string objectGuid;
    std::string objGroupGuid;
    std::string objectName;
    int objectNo = 0;
    int objectType = 0;
    PROTOCOL_RECORD(VistObjectRes)
};

// The inbound counterpart of VistObjectRes, held by VisitAccessGroupQueryResponse.
struct VisitObjectRes : IInboundData {
    std::string deviceGuid;
    std::string objectGuid;
    std::string objGroupGuid;
    std::string objectName;
    int objectNo = 0;
    int objectType = 0;
    PROTOCOL_INBOUND_RECORD(VisitObjectRes)
};

// The body of the create request ("downloadIDCard"; the modify body spells it "downLoadIDCard").
struct VisitAaccessGroupAddParam : IInboundData {
    std::string name_;
    int defaultGroup = 0;
    int downloadIDCard = 0;
    std::string description;
    std::vector<VisitObjectAdd> visitObjectAddList;
    PROTOCOL_INBOUND_RECORD(VisitAaccessGroupAddParam)
};

// There is no field for the GUID of the group being changed, so the body does not say which group
// it applies to.
struct VisitAccessGroupModifyParam : IInboundData {
    std::string name_;
    std::string description;
    int defaultGroup = 0;
    int downLoadIDCard = 0;
    std::vector<ObjectModify> objectModifyList;
    PROTOCOL_INBOUND_RECORD(VisitAccessGroupModifyParam)
};

struct DeleteAccessPointGroupCondition : IInboundData {
    std::vector<std::string> deleteAccessPointGroupIDList;
    PROTOCOL_INBOUND_RECORD(DeleteAccessPointGroupCondition)
};

// One group as the platform returns it.
struct VisitAccessGroupQueryResp : IReturnData {
    std::string accessGroupGuid;
    std::string name;
    int defaultGroup = 0;
    std::string description;
    std::vector<VistObjectRes> vistObjectResList;
    PROTOCOL_RECORD(VisitAccessGroupQueryResp)
};

// Holds any number of groups, and an empty vector means that none were listed. Its elements are
// the Resp type, while the similarly named VisitAccessGroupQueryResponse is an inbound record.
struct VisitAccessGroupQueryResponseData : IReturnData {
    std::vector<VisitAccessGroupQueryResp> visitAccessGroupQueryResponse;
    PROTOCOL_RECORD(VisitAccessGroupQueryResponseData)
};

// The same group under the request side's list key "visitObjectResList".
struct VisitAccessGroupQueryResponse : IInboundData {
    std::string accessGroupGuid;
    std::string name_;
    int defaultGroup = 0;
    std::string description;
    std::vector<VisitObjectRes> visitObjectResList;
    PROTOCOL_INBOUND_RECORD(VisitAccessGroupQueryResponse)
};

struct VisitAccessGroupAddedResult : IReturnData {
    std::string name;
    std::string accessGroupGuid;
    std::string code;
    PROTOCOL_RECORD(VisitAccessGroupAddedResult)
};

// Wraps a single result, unlike the deletion reply below, which wraps a list.
struct VisitAccessGroupAddedResultData : IReturnData {
    VisitAccessGroupAddedResult visitAccessGroupAddedResult;
    PROTOCOL_RECORD(VisitAccessGroupAddedResultData)
};

// "code " with its trailing blank.
struct VisitAccessGroupModifyResult : IReturnData {
    std::string name;
    std::string accessGroupGuid;
    std::string code;
    PROTOCOL_RECORD(VisitAccessGroupModifyResult)
};

struct VisitAccessGroupModifyResultData : IReturnData {
    VisitAccessGroupModifyResult visitAccessGroupModifyResult;
    PROTOCOL_RECORD(VisitAccessGroupModifyResultData)
};

struct DeleteAccessPointGroupRe : IReturnData {
    std::string guid;
    std::string code;
    PROTOCOL_RECORD(DeleteAccessPointGroupRe)
};

// The member is a vector in spite of its singular name, with one guid and code pair per element.
struct DeleteAccessPointGroupResultData : IReturnData {
    std::vector<DeleteAccessPointGroupRe> deleteAccessPointGroupResult;
    PROTOCOL_RECORD(DeleteAccessPointGroupResultData)
};

}  // namespace protocol
