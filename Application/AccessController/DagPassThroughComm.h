#pragma once
// Generic device command pass-throughs: the caller builds the whole request record.
#include <string>

#include "JSONStruct/AccessControlParameters/DeviceDocuments.h"
#include "JSONStruct/HTTP/PassThrough.h"
#include "Keel/Error.h"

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
    // Writes a schedule with a caller-chosen command on the internal path: for the schedule commands
    // 4123-4126 the record travels rooted with its plan number as the condition, for others neither is
    // sent. True only for a reply of code 0-0; another code's text goes into `error` (also the code of
    // an error reply a failed exchange delivered). A null record sends nothing.
    static bool setSchedule(int command, const protocol::ScheduleDocument* record, const std::string& deviceId,
                            std::string& error);
    // Batch pass-through on the internal path. `error` takes the envelope's code in its text form: 1-7
    // when the reply could not be read, the thread's last error when the exchange failed (a body it
    // still delivered is read into `reply` all the same). True only when the exchange succeeded, the
    // reply parsed and the code's second number is 0.
    static bool batchPassThroughRequest(const protocol::BatchPassThroughReq& request, const std::string& deviceId,
                                        protocol::BatchPassThroughRspData& reply, std::string& error);
    // Public path; the code itself is handed back.
    static bool batchPassThroughRequestExternal(protocol::BatchPassThroughRspData& reply,
                                                Keel::Error::ErrorCode& error,
                                                const protocol::BatchPassThroughReq& request,
                                                const std::string& deviceId);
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
