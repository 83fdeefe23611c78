/*
 * Four stateless service calls around device upgrades. The settings are read and written at one
 * shared path, where only the method code tells the two apart; a device list goes to one of two
 * upgrade paths.
 */
#include "Application/DeviceManagement/DeviceUpgradeComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {
const char kUpgradeConfigPath[] = "/vireo/v1/deviceManagement/deviceUpgradeConfig";
}

bool CGetUpgradeConfig::request(protocol::DeviceUpgradeConfigData& out) {
    return ServiceRequest(kUpgradeConfigPath, kMethodGet).fetch(out);
}

// Reports success or failure only; CGetUpgradeConfig reads the settings back.
bool CSetUpgradeConfig::request(const protocol::DeviceUpgradeConfig& in) {
    return ServiceRequest(kUpgradeConfigPath, kMethodSet).body(in).send();
}

bool CUpgradeDevice::request(protocol::DeviceResultListData& out, const protocol::DeviceList& in) {
    return ServiceRequest("/vireo/v1/deviceManagement/devices/upgrade", kMethodSet).body(in).fetch(out);
}

bool CUpgradeDeviceWithoutDownload::request(protocol::DeviceResultListData& out, const protocol::DeviceList& in) {
    return ServiceRequest("/vireo/v1/deviceManagement/devices/upgradewithoutDownload", kMethodSet).body(in).fetch(out);
}

}  // namespace svcbridge
