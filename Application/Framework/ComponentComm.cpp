/*
 * Sends a component's registration, which reports only success or failure, and the component id
 * lookup, which also fills the caller's list; each is a single independent request.
 */
#include "Application/Framework/ComponentComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool CComponentRegisterComm::request(const protocol::ComponentRegisterInfo& info) {
    return ServiceRequest("/vireo/v1/internal/framework/register", kMethodSet).body(info).send();
}

bool CGetComponentIDComm::request(protocol::ComponentIDListData& out, const protocol::QueryComponentCondition& condition) {
    return ServiceRequest("/vireo/v1/internal/framework/components", kMethodSet).body(condition).fetch(out);
}

}  // namespace svcbridge
