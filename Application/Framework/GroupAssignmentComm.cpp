/*
 * Assigns resources to groups, synchronises names, imports devices and looks up groups and
 * elements, with one service request per call. Guids that belong to the address are encoded into
 * the path, and everything else travels in the body. Both element lookups run through
 * fetchElement, which unwraps the reply before handing it over; the other methods let fetch() fill
 * the caller's record directly.
 */
#include "Application/Framework/GroupAssignmentComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {
// Serves import and group query, and is the stem of the path for an element within a group.
const char kInternalGroups[] = "/vireo/v1/internal/framework/groups";

// Element lookups always send an empty field list; the element comes back under "element".
bool fetchElement(protocol::Element& out, const std::string& path) {
    // The reply is read into a local record first, so `out` keeps its old value when the request
    // fails.
    protocol::ElementData data;
    if (!ServiceRequest(path, kMethodGet).body(protocol::QuerySingleElementCondition()).fetch(data)) return false;
    out = data.element;
    return true;
}
}  // namespace

bool CResourceToGroupComm::request(protocol::ResourceToGroupResultListData& out, const std::string& groupGuid,
                                   const protocol::ResourceToGroup& resources) {
    // Encoding keeps a reserved character in the guid, such as a slash, from changing the
    // structure of the path.
    return ServiceRequest("/vireo/v1/framework/groups/" + encodePathSegment(groupGuid) + "/elements", kMethodSet)
        .body(resources)
        .fetch(out);
}

bool CSyncGroupElementName::request(protocol::SyncElementNameRspListData& out, const std::string& groupGuid,
                                    int elementType, const std::vector<std::string>& guids) {
    // The type and the guids are packed here, so callers need not know the request record; the
    // group goes into the path instead.
    protocol::SyncElementNameReq names;
    names.elementType = elementType;
    names.guidList = guids;
    return ServiceRequest("/vireo/v1/framework/groups/" + encodePathSegment(groupGuid) + "/elements/names", kMethodSet)
        .body(names)
        .fetch(out);
}

bool CDevice2GroupComm::request(protocol::GroupImportResultData& out, const protocol::GroupImport& group) {
    return ServiceRequest(kInternalGroups, kMethodSet).body(group).fetch(out);
}

bool CGetGroupInfo::request(protocol::GroupListData& out, const protocol::QueryGroupByResourceCondition& condition) {
    // Same path as the import above: only the method code separates querying groups from importing
    // one.
    return ServiceRequest(kInternalGroups, kMethodGet).body(condition).fetch(out);
}

bool CQueryElementInfoInternal::request(protocol::Element& out, const std::string& elementGuid) {
    return fetchElement(out, "/vireo/v1/internal/framework/elements/" + encodePathSegment(elementGuid));
}

bool CQueryElementInfoInternal::request(protocol::Element& out, const std::string& groupGuid,
                                        const std::string& elementGuid) {
    // The std::string is needed because a character array and a literal cannot be joined with +.
    // Group "g1" and element "e1" give "/vireo/v1/internal/framework/groups/g1/elements/e1".
    return fetchElement(out, std::string(kInternalGroups) + "/" + encodePathSegment(groupGuid) + "/elements/" +
                                 encodePathSegment(elementGuid));
}

bool CModifyAllGroupsComm::request(protocol::GroupListData& out, const protocol::ModifyGroupCondition& condition) {
    // The path speaks of elements, but the reply is read as a list of groups.
    return ServiceRequest("/vireo/v1/framework/modifyAllElements", kMethodSet).body(condition).fetch(out);
}

}  // namespace svcbridge
