/*
 * Sends a synchronisation request as the body of a get and returns whether that succeeded; the
 * query variant uses its own path and also reads the reply into a record status.
 */
#include "Application/DeviceManagement/DeviceSyncComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool CSyncDevice::request(const protocol::SynchronousReq& in, int timeoutMs) {
    return ServiceRequest("/vireo/v1/deviceManagement/synchronous", kMethodGet).body(in).timeout(timeoutMs).send();
}

bool CSyncDevice::queryDevEvent(protocol::RecordStatusData& out, const protocol::SynchronousReq& in, int timeoutMs) {
    return ServiceRequest("/vireo/v1/deviceManagement/synchronous/query", kMethodGet)
        .body(in)
        .timeout(timeoutMs)
        .fetchWhenPresent(out);
}

}  // namespace svcbridge
