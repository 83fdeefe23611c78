/*
 * Gives the JSON form of requests that put resources into groups, synchronise element names,
 * import a group with its elements and look up groups by resource. The batch requests are answered
 * by lists whose entries carry a guid and their own code, so outcomes can differ within one
 * answer. Import answers have one nesting level more than the other list answers.
 */
#include "JSONStruct/Framework/GroupAssignment.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(Resource, "resource") {
    return {
        key("guid", &Self::guid),
        key("type", &Self::type),
        key("deviceGuid", &Self::deviceGuid),
        key("componentID", &Self::componentID),
    };
}

PROTOCOL_INBOUND_SCHEMA(ResourceToGroup, "resourceToGroup") {
    // The body lists resources but no target group, so the group has to be known from outside this
    // record.
    return {key("resourceList", &Self::resourceList).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(ResourceToGroupResult) {
    return {
        key("guid", &Self::guid),
        key("elementGuid", &Self::elementGuid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(ResourceToGroupResultListData) {
    return {key("resourceToGroupResultList", &Self::resourceToGroupResultList).notRecorded()};
}

PROTOCOL_INBOUND_SCHEMA(SyncElementNameReq, "syncElementNameReq") {
    // One elementType stands for the whole guidList, so guids of different types need separate
    // requests. The list is recorded.
    return {
        key("elementType", &Self::elementType),
        key("guidList", &Self::guidList),
    };
}

PROTOCOL_REPLY_SCHEMA(SyncElementNameRsp) {
    return {
        key("guid", &Self::guid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(SyncElementNameRspListData) {
    return {key("syncElementNameRspList", &Self::syncElementNameRspList)};
}

PROTOCOL_INBOUND_SCHEMA(GroupImport, "groupImport") {
    // elementList stays recorded, unlike the elementList of Group. Its entries use the full
    // Element schema, including the nested elementCapData.
    return {
        key("guid", &Self::guid),
        key("name", &Self::name_),
        key("deviceGuid", &Self::deviceGuid),
        key("elementList", &Self::elementList),
    };
}

PROTOCOL_REPLY_SCHEMA(ElementResult) {
    return {
        key("guid", &Self::guid),
        key("resourceGuid", &Self::resourceGuid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(GroupImportResult) {
    return {key("elementResultList", &Self::elementResultList).notRecorded()};
}

// The entries sit two levels down, as in {"groupImportResult": {"elementResultList": [{"guid":
// "g1", "resourceGuid": "r1", "code": "0"}]}}.
PROTOCOL_REPLY_SCHEMA(GroupImportResultData) { return {key("groupImportResult", &Self::groupImportResult)}; }

PROTOCOL_INBOUND_SCHEMA(QueryGroupByResourceCondition, "queryGroupByResourceCondition") {
    return {
        key("resourceGuid", &Self::resourceGuid),
        key("deviceGuid", &Self::deviceGuid),
        key("componentID", &Self::componentID),
        key("queryAll", &Self::queryAll),
    };
}

PROTOCOL_REPLY_SCHEMA(ResourceOverviewListData) {
    return {key("resourceOverviewList", &Self::resourceOverviewList)};
}

}  // namespace protocol
