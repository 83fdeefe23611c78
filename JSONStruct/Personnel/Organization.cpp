/*
 * Maps the requests that create, delete and move within the organisation tree, and the replies
 * that describe an organisation. Position in the tree is expressed by orgParentGUID, which appears
 * in the requests and the reply alike.
 */
#include "JSONStruct/Personnel/Organization.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

PROTOCOL_INBOUND_SCHEMA(Organization, "organization") {
    return {
        key("name", &Self::name_),
        key("orgParentGUID", &Self::orgParentGUID),
    };
}

PROTOCOL_INBOUND_SCHEMA(OrganizationsAddList, "organizationsAddList") {
    return {key("organizationList", &Self::organizationList)};
}

PROTOCOL_INBOUND_SCHEMA(OrganizationsDelList, "organizationsDelList") { return {key("guidList", &Self::guidList)}; }

// One orgParentGUID applies to the whole guidList, so moves to two different parents need two
// requests.
PROTOCOL_INBOUND_SCHEMA(ParentModification, "ParentModification") {
    return {
        key("guidList", &Self::guidList),
        key("orgParentGUID", &Self::orgParentGUID),
    };
}

// Result fields code and msg sit in the record itself, so a list reply can report a different
// outcome for each organisation.
PROTOCOL_REPLY_SCHEMA(OrganizationInfo) {
    return {
        key("guid", &Self::guid),
        key("orgParentGUID", &Self::orgParentGUID),
        key("name", &Self::name),
        key("orgLevel", &Self::orgLevel),
        key("orgIndex", &Self::orgIndex),
        key("code", &Self::code),
        key("msg", &Self::msg),
    };
}

PROTOCOL_REPLY_SCHEMA(OrganizationInfoData) { return {key("organizationInfo", &Self::organizationInfo)}; }

PROTOCOL_REPLY_SCHEMA(OrganizationInfoListData) {
    return {key("organizationInfoList", &Self::organizationInfoList)};
}

}  // namespace personnelcommon
}  // namespace protocol
