/*
 * Sends two kinds of visitor rights data, each with the set method to its own path. Storing the
 * configuration fetches a result record; the permission download only reports the result of
 * sending.
 */
#include "Application/Visitor/VisitorConfigComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool VisitorConfigComm::setConfig(protocol::VisitorRightConfigResultData& result,
                                  const protocol::VisitorRightConfig& config) {
    return ServiceRequest("/vireo/v1/accessController/config/visitorRight", kMethodSet).body(config).fetch(result);
}

bool DownloadPermissionComm::downloadPermission(const protocol::DownloadPermissionInfo& records) {
    return ServiceRequest("/vireo/v1/accessController/visitorPermission", kMethodSet).body(records).send();
}

}  // namespace svcbridge
