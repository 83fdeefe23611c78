#pragma once
// Access-control events of one device for attendance, fetched page by page through a batch
// pass-through task that the caller prepares.
#include <string>

#include "JSONStruct/DeviceNative/AcsEvents.h"
#include "JSONStruct/HTTP/PassThrough.h"

namespace svcbridge {

class SynDeviceInfoComm {
public:
    // Appends one event per returned item to `result.infoList` (a default event for an answer that
    // does not parse), sets `result.searchID` and `finished` from the reply; true when the exchange
    // succeeded, the reply parsed and so did every answer.
    static bool request(protocol::AcsEventSearch& result, const std::string& deviceGuid,
                        const protocol::BatchPassThroughReq& task, bool& finished);
};

}  // namespace svcbridge
