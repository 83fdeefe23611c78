#pragma once
#include <string>

#include "JSONStruct/HTTP/SdkPassThrough.h"

namespace svcbridge {

// Hands one SDK command to an alarm device and reads the device's output.
class CAlarmSdkPassThrough {
public:
    static bool request(protocol::SdkPassThroughResponseData& out, const std::string& deviceId,
                        const protocol::SdkPassThrough& in);
};

}  // namespace svcbridge
