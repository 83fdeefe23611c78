/*
 * Manages visitor access-point groups through one base path. Listing, creating and removing use it
 * as it stands, with the method telling them apart; reading or modifying one group appends its id.
 * All five calls fetch a result record, the modify and the removal included.
 */
#include "Application/Visitor/AccessGroupPointComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {
const char* const kGroups = "/vireo/v1/accessController/visitor/accessPointGroup";
// std::string must start the sum, because two character pointers cannot be added.
std::string groupPath(const std::string& id) { return std::string(kGroups) + "/" + encodePathSegment(id); }
}  // namespace

bool AccessGroupPointComm::getAccessGroups(protocol::VisitAccessGroupQueryResponseData& result) {
    return ServiceRequest(kGroups, kMethodGet).fetch(result);
}

bool AccessGroupPointComm::getAccessGroup(protocol::VisitAccessGroupQueryResp& result, const std::string& id) {
    return ServiceRequest(groupPath(id), kMethodGet).fetch(result);
}

bool AccessGroupPointComm::createAccessGroup(protocol::VisitAccessGroupAddedResult& result,
                                             const protocol::VisitAaccessGroupAddParam& group) {
    return ServiceRequest(kGroups, kMethodSet).body(group).fetch(result);
}

// The same set method creates on the bare path and modifies here; only the id in the path makes
// the difference.
bool AccessGroupPointComm::modifyAccessGroup(protocol::VisitAccessGroupModifyResultData& result,
                                             const protocol::VisitAccessGroupModifyParam& group,
                                             const std::string& id) {
    return ServiceRequest(groupPath(id), kMethodSet).body(group).fetch(result);
}

bool AccessGroupPointComm::removeAccessGroup(protocol::DeleteAccessPointGroupResultData& result,
                                             const protocol::DeleteAccessPointGroupCondition& ids) {
    return ServiceRequest(kGroups, kMethodDelete).body(ids).fetch(result);
}

}  // namespace svcbridge
