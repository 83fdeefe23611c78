#pragma once
// Generic device command pass-throughs: the caller builds the whole request record.
#include <string>

#include "JSONStruct/HTTP/PassThrough.h"

namespace svcbridge {

class accessParamComm {
public:
    // Internal path. The whole reply is copied into `reply`; true only when, in addition, the second
    // number of the envelope's code is 0.
    static bool dagThroughRequest(const protocol::DagPassThroughReq& request, const std::string& deviceId,
                                  protocol::DagPassThroughRspData& reply, int timeout);
    // Public path; otherwise as dagThroughRequest.
    static bool dagThroughRequestExternal(protocol::DagPassThroughRspData& reply,
                                          const protocol::DagPassThroughReq& request, const std::string& deviceId,
                                          int timeout);
};

class CPassThroughRequest {
public:
    // Public path, 15000 ms; the inner reply is handed back; the envelope's code is not examined.
    static bool dagRequest(protocol::DagPassThroughRsp& reply, const protocol::DagPassThroughReq& request,
                           const std::string& deviceId);
    // Internal path; otherwise as dagRequest.
    static bool dagRequestInner(protocol::DagPassThroughRsp& reply, const protocol::DagPassThroughReq& request,
                                const std::string& deviceId);
};

}  // namespace svcbridge
