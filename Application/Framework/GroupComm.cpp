/*
 * Sends one service request per operation on resource groups and their elements. The path selects
 * the target (all groups, one group, a group's elements or one element), the kMethod constant
 * selects the action, and the caller's record travels as the body. Operations with an answer end
 * in fetch, which fills the output record; the others end in send and report just success or
 * failure. Nothing is kept between calls.
 */
#include "Application/Framework/GroupComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {
const char kGroups[] = "/vireo/v1/framework/groups";

// The guid is encoded so that a character such as a slash inside it cannot open a further path
// segment. Guid "g1" gives "/vireo/v1/framework/groups/g1".
std::string groupPath(const std::string& groupGuid) { return std::string(kGroups) + "/" + encodePathSegment(groupGuid); }

std::string elementsPath(const std::string& groupGuid) { return groupPath(groupGuid) + "/elements"; }

std::string elementPath(const std::string& groupGuid, const std::string& elementGuid) {
    return elementsPath(groupGuid) + "/" + encodePathSegment(elementGuid);
}
}  // namespace

bool CGetAllGroupsComm::request(protocol::GroupListData& out, const protocol::QueryGroupCondition& condition) {
    return ServiceRequest(kGroups, kMethodGet).body(condition).fetch(out);
}

bool CGetSingleGroupComm::request(protocol::Group& out, const std::string& groupGuid,
                                  const protocol::QueryGroupCondition& condition) {
    return ServiceRequest(groupPath(groupGuid), kMethodGet).body(condition).fetch(out);
}

bool CAddGroupComm::request(protocol::GroupAddData& out, const protocol::GroupAdd& group) {
    return ServiceRequest(kGroups, kMethodSet).body(group).fetch(out);
}

// Uses kMethodSet just as the add does; the guid in the path is what turns the request into a
// change of an existing group.
bool CModifyGroupComm::request(const std::string& groupGuid, const protocol::GroupModify& modify) {
    return ServiceRequest(groupPath(groupGuid), kMethodSet).body(modify).send();
}

bool CDeleteGroupsComm::request(const protocol::GroupDelete& groups) {
    return ServiceRequest(kGroups, kMethodDelete).body(groups).send();
}

bool CGetGroupElementsComm::request(protocol::QueryElementsResult& out, const std::string& groupGuid,
                                    const protocol::QueryElementsCondition& condition) {
    return ServiceRequest(elementsPath(groupGuid), kMethodGet).body(condition).fetch(out);
}

bool CGetGroupSingleElementComm::request(protocol::Element& out, const std::string& groupGuid,
                                         const std::string& elementGuid,
                                         const protocol::QuerySingleElementCondition& condition) {
    // The reply wraps the element in an outer record, so it is read into a local first. `out` is
    // assigned after a successful fetch and keeps its old content on failure.
    protocol::ElementData data;
    if (!ServiceRequest(elementPath(groupGuid, elementGuid), kMethodGet).body(condition).fetch(data)) return false;
    out = data.element;
    return true;
}

bool CModifyGroupSingleElementComm::request(const std::string& groupGuid, const std::string& elementGuid,
                                            const protocol::ElementModify& modify) {
    return ServiceRequest(elementPath(groupGuid, elementGuid), kMethodSet).body(modify).send();
}

bool CDeleteGroupElementsComm::request(protocol::ElementDeleteResultListData& out, const std::string& groupGuid,
                                       const protocol::ElementDelete& elements) {
    return ServiceRequest(elementsPath(groupGuid), kMethodDelete).body(elements).fetch(out);
}

}  // namespace svcbridge
