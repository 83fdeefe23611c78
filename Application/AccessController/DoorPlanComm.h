#pragma once
// Door plans written and door status read by caller-chosen device commands.
#include <string>

#include "JSONStruct/DeviceNative/DoorPlanCapabilities.h"
#include "Protocol/JSONStruct/IJSONStruct.h"

namespace svcbridge {

class ACDoorPlan {
public:
    // Public path; for the door-plan commands 4106 and 4131-4134 the record travels rooted, for others
    // no payload is sent. A null record sends nothing.
    static bool setDoorPlan(int command, const protocol::IInboundData* record, const std::string& deviceGuid,
                            const std::string& condition);
    // The device's answer as text.
    static bool getDoorStatusInfo(int command, std::string& answer, const std::string& deviceGuid,
                                  const std::string& condition);
    // Not available: returns false, sends nothing and leaves the plan as it was.
    static bool getDoorStatusAbilityRequest(protocol::DoorStatusPlan& plan, const std::string& deviceGuid, int no);
};

}  // namespace svcbridge
