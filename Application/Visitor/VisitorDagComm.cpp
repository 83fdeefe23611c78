/*
 * Forwards the visitor pass-through unchanged to accessParamComm, so the path and the success
 * check are decided there, not here.
 */
#include "Application/Visitor/VisitorDagComm.h"

#include "Application/AccessController/DagPassThroughComm.h"

namespace svcbridge {

bool VisitorDagComm::dagThroughRequest(const protocol::DagPassThroughReq& request, const std::string& deviceId,
                                       protocol::DagPassThroughRspData& reply, int timeout) {
    return accessParamComm::dagThroughRequest(request, deviceId, reply, timeout);
}

}  // namespace svcbridge
