#pragma once
// The service-wide device upgrade settings and the upgrade of a list of managed devices, with or
// without downloading the firmware first.
#include "JSONStruct/DeviceManagement/DeviceAdd.h"
#include "JSONStruct/DeviceManagement/PresetConfig.h"

namespace svcbridge {

class CGetUpgradeConfig {
public:
    static bool request(protocol::DeviceUpgradeConfigData& out);
};

class CSetUpgradeConfig {
public:
    static bool request(const protocol::DeviceUpgradeConfig& in);
};

// The per-device outcome is in the result list.
class CUpgradeDevice {
public:
    static bool request(protocol::DeviceResultListData& out, const protocol::DeviceList& in);
};

class CUpgradeDeviceWithoutDownload {
public:
    static bool request(protocol::DeviceResultListData& out, const protocol::DeviceList& in);
};

}  // namespace svcbridge
