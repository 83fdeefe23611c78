/*
 * Maps each view-group operation to one request on a shared path. Listing and adding fetch a reply
 * record, while deleting and modifying only send and report a bool.
 */
#include "Application/Video/ViewGroupComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {
const char* const kViewGroups = "/vireo/v1/video/viewgroups";
}

bool CGetAllViewGroupsComm::request(protocol::ViewgroupListData& result) {
    return ServiceRequest(kViewGroups, kMethodGet).fetch(result);
}

bool CAddViewGroupComm::request(protocol::ViewgroupAddRspData& result, const protocol::ViewgroupAdd& group) {
    return ServiceRequest(kViewGroups, kMethodSet).body(group).fetch(result);
}

bool CDeleteViewGroupsComm::request(const protocol::ViewgroupDelete& groups) {
    return ServiceRequest(kViewGroups, kMethodDelete).body(groups).send();
}

// The guid names the group in the path, not in the body, so it goes through encodePathSegment
// before being joined.
bool ViewgroupModify::request(const protocol::ViewgroupModify& changes, const std::string& groupGuid) {
    return ServiceRequest(std::string(kViewGroups) + "/" + encodePathSegment(groupGuid), kMethodSet)
        .body(changes)
        .send();
}

}  // namespace svcbridge
