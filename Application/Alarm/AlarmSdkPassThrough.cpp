/*
 * Builds one request per command: the encoded device id sits mid-path, so id "5" gives
 * "/vireo/v1/alarm/devices/5/sdkPassThrough", and the command is the body.
 */
#include "Application/Alarm/AlarmSdkPassThrough.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool CAlarmSdkPassThrough::request(protocol::SdkPassThroughResponseData& out, const std::string& deviceId,
                                   const protocol::SdkPassThrough& in) {
    return ServiceRequest("/vireo/v1/alarm/devices/" + encodePathSegment(deviceId) + "/sdkPassThrough", kMethodGet)
        .body(in)
        .fetch(out);
}

}  // namespace svcbridge
