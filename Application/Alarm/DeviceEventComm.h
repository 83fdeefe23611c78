#pragma once
// Synchronisation of a device's stored events, and device HTTP requests carried through the platform.
#include <string>

#include "JSONStruct/Alarm/DeviceEventSync.h"
#include "JSONStruct/HTTP/PassThrough.h"

namespace svcbridge {

class CDeviceSyncEvent {
public:
    static bool request(const protocol::DeviceEventSync& events);
};

class CDeviceSyncEventState {
public:
    static bool request(const protocol::DeviceEventStart& state);
};

class CAlarmkorvaRequest {
public:
    // Posts the device HTTP request with its own receive timeout. Whatever body the transport hands
    // back is read into `result` when it parses, also after a failed exchange; true only when the
    // exchange succeeded and the reply parsed. The device's answer stays text.
    static bool korvaRequest(const std::string& deviceId, protocol::KorvaPassThroughRspData& result,
                             const protocol::KorvaPassThroughReq& request);
};

}  // namespace svcbridge
