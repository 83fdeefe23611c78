/*
 * Sends the access-plan requests and reads each reply into the caller's record. Adding and
 * deleting address the whole collection, reading and modifying a single plan add its encoded GUID
 * to that path, and two lookups have paths of their own. Since the paths are shared, the method
 * code is what separates one operation from another. Nothing is kept between calls.
 */
#include "Application/AccessController/AccessPlanComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {

const std::string kPlans = "/vireo/v1/accessController/planInfos";

std::string planPath(const std::string& planGuid) { return kPlans + "/" + encodePathSegment(planGuid); }

}  // namespace

bool ACPlanTemplate::getAllBasicPlans(protocol::ACBasicPlanInfoResponseListData& out,
                                      const protocol::ACBasicPlanQueryCondition& cond) {
    return ServiceRequest("/vireo/v1/accessController/allBasicPlanInfos", kMethodGet).body(cond).fetch(out);
}
bool ACPlanTemplate::addPlans(protocol::ACPlanInfoAddedReturnData& out, const protocol::ACPlanInfoAddParam& param) {
    return ServiceRequest(kPlans, kMethodSet).body(param).fetch(out);
}
// Same address as addPlans; only the method code makes it a deletion. The plans to remove are
// named in the body, not in the path, and the outcome has to be read from the returned record.
bool ACPlanTemplate::deletePlans(protocol::ACPlanInfoRemoveResultListData& out,
                                 const protocol::ACPlanInfoRemoveParam& param) {
    return ServiceRequest(kPlans, kMethodDelete).body(param).fetch(out);
}
bool ACPlanTemplate::getPlan(protocol::ACSinglePlanQueryResultData& out, const protocol::ACSinglePlanQuery& query,
                             const std::string& planGuid) {
    return ServiceRequest(planPath(planGuid), kMethodGet).body(query).fetch(out);
}
bool ACPlanTemplate::modifyPlan(protocol::ACPlanInfoModifyResultData& out, const protocol::ACPlanInfoModifyParam& param,
                                const std::string& planGuid) {
    return ServiceRequest(planPath(planGuid), kMethodSet).body(param).fetch(out);
}
bool ACPlanTemplate::getAccessGroupGuids(protocol::AccessGroupGuidsListData& out, const std::string& planGuid) {
    return ServiceRequest("/vireo/v1/accessController/planUsedAccessGroup/" + encodePathSegment(planGuid),
                          kMethodZero)
        .fetch(out);
}

}  // namespace svcbridge
