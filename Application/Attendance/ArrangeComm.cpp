/*
 * Turns each arrangement call into one service request: a path under a shared prefix, a get or set
 * method, the caller's structure as the body, and either a parsed reply or a bare success flag.
 * Reading and writing the arrangement of one organisation or person use the same path and differ
 * in the method. Nothing is kept between calls, so they affect each other only through what the
 * service stores.
 */
#include "Application/Attendance/ArrangeComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {
const std::string kArrangements = "/vireo/v1/attendance/arrangements/";
// Builds the path of one organisation or person: family "organizations" with id "12" gives
// "/vireo/v1/attendance/arrangements/organizations/12". The prefix brings its own trailing slash,
// so none is added before the family.
std::string path(const char* family, const std::string& id) {
    return kArrangements + family + "/" + encodePathSegment(id);
}
// In milliseconds: 300000 / 1000 / 60 = 5 minutes.
constexpr int kBatchTimeout = 300000;
}  // namespace

bool ArrangeComm::getOrgArrange(protocol::DepartArrangeResponse& result,
                                const protocol::QueryArrangeCondition& condition, const std::string& organizationId) {
    return ServiceRequest(path("organizations", organizationId), kMethodGet).body(condition).fetch(result);
}

bool ArrangeComm::setOrgArrange(const protocol::DepartArrange& arrangement, const std::string& organizationId) {
    return ServiceRequest(path("organizations", organizationId), kMethodSet).body(arrangement).send();
}

bool ArrangeComm::getOrgTmpArrange(protocol::DepartTempArrangeResponse& result,
                                   const protocol::QueryArrangeCondition& condition,
                                   const std::string& organizationId) {
    return ServiceRequest(path("organizationstmp", organizationId), kMethodGet).body(condition).fetch(result);
}

bool ArrangeComm::setOrgTmpArrange(const protocol::DepartTempArrange& arrangement, const std::string& organizationId) {
    return ServiceRequest(path("organizationstmp", organizationId), kMethodSet).body(arrangement).send();
}

bool ArrangeComm::getPersonnelArrange(protocol::PersonnelArrangeResponse& result,
                                      const protocol::QueryArrangeCondition& condition, const std::string& personId) {
    return ServiceRequest(path("personnels", personId), kMethodGet).body(condition).fetch(result);
}

bool ArrangeComm::setPersonnelArrange(const protocol::Arrange& arrangement, const std::string& personId) {
    return ServiceRequest(path("personnels", personId), kMethodSet).body(arrangement).send();
}

// No id goes into the path here: the persons travel in the body, and the request addresses
// "personnels" itself. Among the arrangement calls this is the one that sets a timeout.
bool ArrangeComm::setPersonnelArrange(const protocol::PersonArrange& arrangement) {
    return ServiceRequest(kArrangements + "personnels", kMethodSet).body(arrangement).timeout(kBatchTimeout).send();
}

bool ArrangeComm::getPersonnelTmpArrange(protocol::PersonnelTempArrangeResponse& result,
                                         const protocol::QueryArrangeCondition& condition,
                                         const std::string& personId) {
    return ServiceRequest(path("personnelstmp", personId), kMethodGet).body(condition).fetch(result);
}

bool ArrangeComm::setPersonnelTmpArrange(const protocol::TempArrange& arrangement, const std::string& personId) {
    return ServiceRequest(path("personnelstmp", personId), kMethodSet).body(arrangement).send();
}

// Takes no id either, so the condition in the body is all that narrows the query.
bool ArrangeComm::getArrangeStatus(protocol::ArrangeStatusResponseData& result,
                                   const protocol::QueryArrangeCondition& condition) {
    return ServiceRequest(kArrangements + "arrangeStatus", kMethodGet).body(condition).fetch(result);
}

}  // namespace svcbridge
