/*
 * Reports device event synchronisation to the alarm centre on internal paths, and forwards device
 * HTTP requests through the public pass-through.
 */
#include "Application/Alarm/DeviceEventComm.h"

#include "Application/Core/PassThrough.h"
#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool CDeviceSyncEvent::request(const protocol::DeviceEventSync& events) {
    return ServiceRequest("/vireo/v1/internal/alarmCenter/syncDeviceInfo", kMethodSet).body(events).send();
}

bool CDeviceSyncEventState::request(const protocol::DeviceEventStart& state) {
    return ServiceRequest("/vireo/v1/internal/alarmCenter/syncDeviceState", kMethodSet).body(state).send();
}

bool CAlarmkorvaRequest::korvaRequest(const std::string& deviceId, protocol::KorvaPassThroughRspData& result,
                                      const protocol::KorvaPassThroughReq& request) {
    // The timeout is read from the same record that is sent, so recvTimeOut must be filled in
    // first; no default is applied here.
    return KorvaPassThrough(deviceId, PathForm::Public, request).timeout(request.recvTimeOut).fetchReplyEvenOnFailure(result);
}

}  // namespace svcbridge
