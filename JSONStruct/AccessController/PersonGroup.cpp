/*
 * Maps person groups, their members and the membership counts to JSON keys. Three templates hold
 * the keys that a request and a reply have in common, so the two directions stay alike; the macros
 * then add a root key to the inbound side only. Groups are added as a list, modified one at a
 * time, and deleted or queried with a deviceGuid.
 */
#include "JSONStruct/AccessController/PersonGroup.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// A group's GUID (keyed differently by the two records) and its values.
template <class R>
schema::Schema groupValues(schema::Field guid) {
    using D = schema::Def<R>;
    // The guid field comes first and is supplied by the caller. Field does not name its record
    // type, so the compiler cannot tell whether it belongs to R; pass one made from the same
    // record.
    return {
        guid,
        D::key("deviceGuid", &R::deviceGuid),
        D::key("perGroupName", &R::perGroupName),
        D::key("validBeginTime", &R::validBeginTime),
        D::key("validEndTime", &R::validEndTime),
        D::key("perGroupId", &R::perGroupId),
    };
}

template <class R>
schema::Schema memberKeys() {
    using D = schema::Def<R>;
    // Used for a member in the request and in the reply, so a new key shows up in both.
    return {
        D::key("personnelGuid", &R::personnelGuid),
        D::key("employeeNo", &R::employeeNo),
        D::key("cardNo", &R::cardNo),
    };
}

template <class R>
schema::Schema belongingKeys() {
    using D = schema::Def<R>;
    // The capital U in "belongGroupNUm" is part of the key and has to be matched exactly.
    return {
        D::key("employeeNo", &R::employeeNo),
        D::key("cardNum", &R::cardNum),
        D::key("belongGroupNUm", &R::belongGroupNUm),
    };
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(PerGroupInfo, "perGroupInfo") {
    return groupValues<Self>(key("perGroupGuid", &Self::perGroupGuid));
}
PROTOCOL_INBOUND_SCHEMA(PerGroupAddReq, "perGroupAddReq") { return {key("perGroupInfoList", &Self::perGroupInfoList)}; }

PROTOCOL_REPLY_SCHEMA(PerGroupResult) {
    return {
        key("perGroupGuid", &Self::perGroupGuid),
        key("code", &Self::code),
    };
}

// The member is name_ but the key is "name". The group's identifiers are keyed "guid" and
// "groupId" here, not "perGroupGuid" and "perGroupId" as in PerGroupInfo.
PROTOCOL_INBOUND_SCHEMA(PerGroupDel, "perGroupDel") {
    return {
        key("guid", &Self::guid),
        key("groupId", &Self::groupId),
        key("name", &Self::name_),
    };
}

PROTOCOL_INBOUND_SCHEMA(PerGroupDelReq, "perGroupDelReq") {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("perGroupDelList", &Self::perGroupDelList),
    };
}

PROTOCOL_REPLY_SCHEMA(PerGroupDelRsp) {
    return {
        key("perGroupGuid ", &Self::perGroupGuid),
        key("code ", &Self::code),
    };
}

PROTOCOL_INBOUND_SCHEMA(PerGroupQueryReq, "perGroupQueryReq") { return {key("deviceGuid", &Self::deviceGuid)}; }

// Differs from PerGroupInfo in the first key alone: a group is sent in with "perGroupGuid" and
// comes back with "guid".
PROTOCOL_REPLY_SCHEMA(PerGroupQueryRsp) { return groupValues<Self>(key("guid", &Self::guid)); }

PROTOCOL_INBOUND_SCHEMA(PerGroupModReq, "perGroupModReq") { return {key("perGroupInfo", &Self::perGroupInfo)}; }

PROTOCOL_REPLY_SCHEMA(PerGroupResultListData) { return {key("perGroupResultList", &Self::perGroupResultList)}; }
PROTOCOL_REPLY_SCHEMA(PerGroupResultData) { return {key("perGroupResult", &Self::perGroupResult)}; }
PROTOCOL_REPLY_SCHEMA(PerGroupDelRspListData) { return {key("perGroupDelRspList", &Self::perGroupDelRspList)}; }
PROTOCOL_REPLY_SCHEMA(PerGroupQueryRspListData) {
    return {key("perGroupQueryRspList", &Self::perGroupQueryRspList)};
}

// ---- members ----

PROTOCOL_INBOUND_SCHEMA(PerGroupMember, "perGroupMember") { return memberKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(PerGroupMemberInfo, "perGroupMemberInfo") {
    return {
        key("perGroupId", &Self::perGroupId),
        key("perGroupMemberList", &Self::perGroupMemberList),
    };
}

PROTOCOL_INBOUND_SCHEMA(PerGroupMemberInfoData, "perGroupMemberInfoData") {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("perGroupMemberInfoList", &Self::perGroupMemberInfoList),
    };
}

PROTOCOL_REPLY_SCHEMA(PerGroupMemberRsp) { return memberKeys<Self>(); }

// Follows the request's layout, but the list key gains "Rsp": "perGroupMemberList" becomes
// "perGroupMemberRspList", so a reply cannot be read with the request's schema.
PROTOCOL_REPLY_SCHEMA(PerGroupMemberInfoRsp) {
    return {
        key("perGroupId", &Self::perGroupId),
        key("perGroupMemberRspList", &Self::perGroupMemberRspList),
    };
}

PROTOCOL_REPLY_SCHEMA(PerGroupMemberInfoDataRsp) {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("perGroupMemberInfoRspList", &Self::perGroupMemberInfoRspList),
    };
}

PROTOCOL_REPLY_SCHEMA(PerGroupMemberInfoDataRspData) {
    return {key("perGroupMemberInfoDataRsp", &Self::perGroupMemberInfoDataRsp)};
}

PROTOCOL_REPLY_SCHEMA(UserBelongGroupNumIReturnData) { return belongingKeys<Self>(); }
// The root key is "UserBelongGroupNum", without the type's suffix; the reply form above has the
// same keys and no root.
PROTOCOL_INBOUND_SCHEMA(UserBelongGroupNumIInboundData, "UserBelongGroupNum") { return belongingKeys<Self>(); }

}  // namespace protocol
