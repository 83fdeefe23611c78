#pragma once
// Synchronisation of records from managed devices and the record status of a period; both take the
// time limit from the caller.
#include "JSONStruct/DeviceManagement/DeviceSync.h"
#include "JSONStruct/DeviceNative/RecordStatus.h"

namespace svcbridge {

class CSyncDevice {
public:
    // `timeoutMs` reaches the transport as given.
    static bool request(const protocol::SynchronousReq& in, int timeoutMs);
    static bool queryDevEvent(protocol::RecordStatusData& out, const protocol::SynchronousReq& in, int timeoutMs);
};

}  // namespace svcbridge
