/*
 * Binds the keys of visitor access-point groups to the records that add, modify, delete and query
 * them. Group tables refer to lists of member objects, and all four member-object types take their
 * six keys from one template. The group tables themselves are written out one by one, because
 * their list keys and some scalar keys differ between requests and replies.
 */
#include "JSONStruct/Visitor/AccessPointGroup.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// Works for any R that has these six member names, whichever base it derives from. A change here
// alters VisitObjectAdd, ObjectModify, VistObjectRes and VisitObjectRes together, and a new key
// needs a matching member in each of them.
template <class R>
schema::Schema memberObjectKeys() {
    using D = schema::Def<R>;
    return {
        D::key("deviceGuid", &R::deviceGuid),
        D::key("objectGuid", &R::objectGuid),
        D::key("objGroupGuid", &R::objGroupGuid),
        D::key("objectName", &R::objectName),
        D::key("objectNo", &R::objectNo),
        D::key("objectType", &R::objectType),
    };
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(VisitObjectAdd, "visitObjectAdd") { return memberObjectKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(ObjectModify, "objectModify") { return memberObjectKeys<Self>(); }
// VistObjectRes is the reply type and VisitObjectRes the inbound one; the names differ by a single
// letter, so check which of them a list uses.
PROTOCOL_REPLY_SCHEMA(VistObjectRes) { return memberObjectKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(VisitObjectRes, "visitObjectRes") { return memberObjectKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(VisitAaccessGroupAddParam, "visitAaccessGroupAddParam") {
    return {
        key("name", &Self::name_),
        key("defaultGroup", &Self::defaultGroup),
        key("downloadIDCard", &Self::downloadIDCard),
        key("description", &Self::description),
        key("visitObjectAddList", &Self::visitObjectAddList),
    };
}

PROTOCOL_INBOUND_SCHEMA(VisitAccessGroupModifyParam, "visitAccessGroupModifyParam") {
    return {
        key("name", &Self::name_),
        key("description", &Self::description),
        key("defaultGroup", &Self::defaultGroup),
        key("downLoadIDCard", &Self::downLoadIDCard),
        key("objectModifyList", &Self::objectModifyList),
    };
}

PROTOCOL_INBOUND_SCHEMA(DeleteAccessPointGroupCondition, "deleteAccessPointGroupCondition") {
    return {key("deleteAccessPointGroupIDList", &Self::deleteAccessPointGroupIDList)};
}

PROTOCOL_REPLY_SCHEMA(VisitAccessGroupQueryResp) {
    return {
        key("accessGroupGuid", &Self::accessGroupGuid),
        key("name", &Self::name),
        key("defaultGroup", &Self::defaultGroup),
        key("description", &Self::description),
        key("vistObjectResList", &Self::vistObjectResList),
    };
}

// The key here is also the name given to the inbound schema below, yet the elements under it are
// VisitAccessGroupQueryResp records, not VisitAccessGroupQueryResponse.
PROTOCOL_REPLY_SCHEMA(VisitAccessGroupQueryResponseData) {
    return {key("visitAccessGroupQueryResponse", &Self::visitAccessGroupQueryResponse)};
}

PROTOCOL_INBOUND_SCHEMA(VisitAccessGroupQueryResponse, "visitAccessGroupQueryResponse") {
    return {
        key("accessGroupGuid", &Self::accessGroupGuid),
        key("name", &Self::name_),
        key("defaultGroup", &Self::defaultGroup),
        key("description", &Self::description),
        key("visitObjectResList", &Self::visitObjectResList),
    };
}

PROTOCOL_REPLY_SCHEMA(VisitAccessGroupAddedResult) {
    return {key("name", &Self::name), key("accessGroupGuid", &Self::accessGroupGuid), key("code", &Self::code)};
}

PROTOCOL_REPLY_SCHEMA(VisitAccessGroupAddedResultData) {
    return {key("visitAccessGroupAddedResult", &Self::visitAccessGroupAddedResult)};
}

// The last key text includes the blank, so it is a different key from the "code" of
// VisitAccessGroupAddedResult.
PROTOCOL_REPLY_SCHEMA(VisitAccessGroupModifyResult) {
    return {key("name", &Self::name), key("accessGroupGuid", &Self::accessGroupGuid), key("code ", &Self::code)};
}

PROTOCOL_REPLY_SCHEMA(VisitAccessGroupModifyResultData) {
    return {key("visitAccessGroupModifyResult", &Self::visitAccessGroupModifyResult)};
}

PROTOCOL_REPLY_SCHEMA(DeleteAccessPointGroupRe) { return {key("guid", &Self::guid), key("code", &Self::code)}; }

PROTOCOL_REPLY_SCHEMA(DeleteAccessPointGroupResultData) {
    return {key("deleteAccessPointGroupResult", &Self::deleteAccessPointGroupResult)};
}

}  // namespace protocol
