/*
 * Forwards request records that the caller has built and applies one of three rules to the reply.
 * Single requests go through throughWithCodeRule, which judges the code, or through innerReply,
 * which hands out only the inner part; batches go through batchThrough, which also reports the
 * code. Public and internal entry points share these helpers and differ in the PathForm, and for
 * batches also in the form of the error.
 */
#include "Application/AccessController/DagPassThroughComm.h"

#include "Application/Core/PassThrough.h"

namespace svcbridge {
namespace {

bool throughWithCodeRule(protocol::DagPassThroughRspData& reply, const protocol::DagPassThroughReq& request,
                         const std::string& deviceId, int timeout, PathForm form) {
    Keel::Error::ErrorCode code = protocol::kDefaultErrorCode;
    if (!DagPassThrough(deviceId, form, request).timeout(timeout).fetchReply(reply, &code)) return false;
    // A code of 5-0 gives true and 0-7 gives false, as the first number is not looked at. The
    // fetch has already succeeded here, so false does not mean that the reply is empty.
    return code.second == 0;
}

bool innerReply(protocol::DagPassThroughRsp& reply, const protocol::DagPassThroughReq& request,
                const std::string& deviceId, PathForm form) {
    // Read into a local first, so that a failed fetch leaves the caller's reply untouched. The
    // inner part is then moved out, since the local is about to be destroyed.
    protocol::DagPassThroughRspData data;
    if (!DagPassThrough(deviceId, form, request).fetchReply(data)) return false;
    reply = std::move(data.dagPassThroughRsp);
    return true;
}

// The batch reply rule: see accessParamComm::batchPassThroughRequest.
bool batchThrough(protocol::BatchPassThroughRspData& reply, Keel::Error::ErrorCode& error,
                  const protocol::BatchPassThroughReq& request, const std::string& deviceId, PathForm form) {
    RspInfos rsp;
    if (!BatchPassThrough(deviceId, form, request).exchange(rsp)) {
        // Taken before the body is parsed, so that parsing cannot disturb it. The outcome of that
        // parse is ignored and no code is asked for: the error keeps the cause of the failed
        // exchange.
        error = Keel::Error::GetLastError();
        if (!rsp.body.empty()) ParseReturnData(reply, rsp.body);
        return false;
    }
    Keel::Error::ErrorCode code = protocol::kDefaultErrorCode;
    if (!ParseReturnData(reply, rsp.body, &code)) {
        // An unreadable body yields no code to pass on, so a fixed pair is reported. Emptiness is
        // not tested on this path; the body goes to the parser as it is.
        error = Keel::Error::ErrorCode(1, 7);
        return false;
    }
    // Written on success as well, so whatever the caller had in error is replaced even when the
    // result is true.
    error = code;
    return code.second == 0;
}

}  // namespace

bool accessParamComm::batchPassThroughRequest(const protocol::BatchPassThroughReq& request,
                                              const std::string& deviceId, protocol::BatchPassThroughRspData& reply,
                                              std::string& error) {
    Keel::Error::ErrorCode code = protocol::kDefaultErrorCode;
    const bool ok = batchThrough(reply, code, request, deviceId, PathForm::Internal);
    // Runs on every outcome, so the text is also set after success; callers should go by the bool
    // and not by whether the string has content.
    error = protocol::ErrorCode2Str(code);
    return ok;
}

bool accessParamComm::batchPassThroughRequestExternal(protocol::BatchPassThroughRspData& reply,
                                                      Keel::Error::ErrorCode& error,
                                                      const protocol::BatchPassThroughReq& request,
                                                      const std::string& deviceId) {
    return batchThrough(reply, error, request, deviceId, PathForm::Public);
}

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
