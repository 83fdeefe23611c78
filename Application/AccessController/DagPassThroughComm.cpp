#include "Application/AccessController/DagPassThroughComm.h"

#include "Application/Core/PassThrough.h"

namespace svcbridge {
namespace {

bool throughWithCodeRule(protocol::DagPassThroughRspData& reply, const protocol::DagPassThroughReq& request,
                         const std::string& deviceId, int timeout, PathForm form) {
    Keel::Error::ErrorCode code = protocol::kDefaultErrorCode;
    if (!DagPassThrough(deviceId, form, request).timeout(timeout).fetchReply(reply, &code)) return false;
    return code.second == 0;
}

bool innerReply(protocol::DagPassThroughRsp& reply, const protocol::DagPassThroughReq& request,
                const std::string& deviceId, PathForm form) {
    protocol::DagPassThroughRspData data;
    if (!DagPassThrough(deviceId, form, request).fetchReply(data)) return false;
    reply = std::move(data.dagPassThroughRsp);
    return true;
}

}  // namespace

bool accessParamComm::dagThroughRequest(const protocol::DagPassThroughReq& request, const std::string& deviceId,
                                        protocol::DagPassThroughRspData& reply, int timeout) {
    return throughWithCodeRule(reply, request, deviceId, timeout, PathForm::Internal);
}

bool accessParamComm::dagThroughRequestExternal(protocol::DagPassThroughRspData& reply,
                                                const protocol::DagPassThroughReq& request,
                                                const std::string& deviceId, int timeout) {
    return throughWithCodeRule(reply, request, deviceId, timeout, PathForm::Public);
}

bool CPassThroughRequest::dagRequest(protocol::DagPassThroughRsp& reply, const protocol::DagPassThroughReq& request,
                                     const std::string& deviceId) {
    return innerReply(reply, request, deviceId, PathForm::Public);
}

bool CPassThroughRequest::dagRequestInner(protocol::DagPassThroughRsp& reply,
                                          const protocol::DagPassThroughReq& request, const std::string& deviceId) {
    return innerReply(reply, request, deviceId, PathForm::Internal);
}

}  // namespace svcbridge
