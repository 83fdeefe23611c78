#pragma once
// Event-card linkage configurations of a device.
#include <string>

#include "JSONStruct/AccessControlParameters/DeviceDocuments.h"
#include "JSONStruct/DeviceNative/SmallAccessRecords.h"

namespace svcbridge {

class EventCardLinkage {
public:
    static bool requestGET(protocol::EventCardLinkageCfg& configuration, const std::string& deviceGuid, int linkageNo);
    // The device answers with a "ReturnRst" document (handed back in `result`) or with a status, which
    // counts as success for an error code of 0 or 1; an empty answer counts as success. An answer that
    // is no JSON is a failure.
    static bool requestSET(protocol::EventCardLinkageCfg& configuration, const std::string& deviceGuid, int linkageNo,
                           protocol::ReturnRst& result);
    static bool requestClear(const std::string& deviceGuid);
};

}  // namespace svcbridge
