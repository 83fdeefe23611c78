#pragma once
// Visitor documents passed to a terminal through the platform's device pass-through.
#include <string>

#include "JSONStruct/HTTP/PassThrough.h"

namespace svcbridge {

class VisitorDagComm {
public:
    // Internal path, the caller's timeout. The whole reply is copied into `reply`; true only when, in
    // addition, the second number of the envelope's code is 0.
    static bool dagThroughRequest(const protocol::DagPassThroughReq& request, const std::string& deviceId,
                                  protocol::DagPassThroughRspData& reply, int timeout);
};

}  // namespace svcbridge
