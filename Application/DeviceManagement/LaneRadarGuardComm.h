#pragma once
// A lane controller and a radar of a managed device, and the guard (arming) state of the managed
// devices, read and changed.
#include <string>

#include "JSONStruct/DeviceManagement/Arming.h"
#include "JSONStruct/DeviceManagement/CardReaderLaneRelayInfo.h"
#include "JSONStruct/DeviceManagement/ResourceAttr.h"

namespace svcbridge {

class CGetLaneControllerInfoComm {
public:
    static bool request(protocol::LaneControllerInfoData& out, const std::string& deviceGuid,
                        const std::string& laneControllerGuid);
};

class CGetRadarAttrComm {
public:
    static bool request(protocol::RadarAttrData& out, const std::string& deviceGuid, const std::string& radarGuid);
};

class CGetDeviceGuards {
public:
    static bool request(protocol::DeviceGuardStateListData& out);
};

// The per-device outcome is in the result list.
class CModifyDeviceGuards {
public:
    static bool request(protocol::GuardResultListData& out, const protocol::DeviceGuard& in);
};

}  // namespace svcbridge
