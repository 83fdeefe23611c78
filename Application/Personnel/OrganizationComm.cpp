/*
 * Maps each organisation operation to one request on a shared path, where the method decides
 * between create, delete and list. Operations on a single organisation add its encoded id to that
 * path. The public calls pass on the session id; the internal lookup has none.
 */
#include "Application/Personnel/OrganizationComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

using namespace protocol::personnelcommon;

namespace {
const std::string kOrganizations = "/vireo/v1/personalManagement/organizations";
}

bool CreateOrganizationComm::request(OrganizationInfoListData& out, const OrganizationsAddList& in,
                                     std::string sessionId) {
    return ServiceRequest(kOrganizations, kMethodSet).body(in).sid(sessionId).fetch(out);
}

bool DeleteOrganizationComm::request(OrganizationInfoListData& out, const OrganizationsDelList& in,
                                     const std::string& sessionId) {
    return ServiceRequest(kOrganizations, kMethodDelete).body(in).sid(sessionId).fetch(out);
}

// The query condition travels as the request body even though this is a read.
bool GetOrganizationComm::request(OrganizationInfoListData& out, const QueryCondition& in, std::string sessionId) {
    return ServiceRequest(kOrganizations, kMethodGet).body(in).sid(sessionId).fetch(out);
}

// Id "42" is read from "organizations/42"; the id is encoded so that it stays one path segment.
bool GetSingleOrganizationComm::request(OrganizationInfo& out, const QueryCondition& in, std::string id,
                                        std::string sessionId) {
    return ServiceRequest(kOrganizations + "/" + encodePathSegment(id), kMethodGet).body(in).sid(sessionId).fetch(out);
}

bool ModifySingleOrganizationComm::request(const Organization& in, const std::string& id,
                                           const std::string& sessionId) {
    // Ends in send, as no reply record is handed back.
    return ServiceRequest(kOrganizations + "/" + encodePathSegment(id), kMethodSet).body(in).sid(sessionId).send();
}

bool GetSingleOrganizationNyNameComm::request(OrganizationInfoData&, const QueryCondition&, std::string, std::string) {
    return false;
}

bool InternalFindOrgComm::request(OrganizationInfoListData& out, const QueryCondition& in, const std::string& id) {
    return ServiceRequest("/vireo/v1/internal/personalManagement/organizations/" + encodePathSegment(id), kMethodGet)
        .body(in)
        .fetch(out);
}

// The path is not encoded here, so the caller must pass one that is ready to send, and a body
// already in its final text form.
bool DemoComm::request(std::string& reply, const std::string& path, const std::string& body, int method,
                       const std::string& sessionId) {
    return ServiceRequest(path, method).rawBody(body).sid(sessionId).fetchBody(reply);
}

}  // namespace svcbridge
