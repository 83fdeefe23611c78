#pragma once
// What a device can do (its capabilities, the cloud P2P capabilities of a channel), the device
// certificate check setting, password-only devices, device permissions, the automatic refresh
// setting, and files or web content that a device offers through the platform.
#include <string>

#include "JSONStruct/DeviceManagement/Capabilities.h"
#include "JSONStruct/DeviceManagement/CloudP2P.h"
#include "JSONStruct/DeviceManagement/DevicePermission.h"
#include "JSONStruct/DeviceManagement/DeviceUpload.h"
#include "JSONStruct/DeviceManagement/PresetConfig.h"
#include "JSONStruct/DeviceManagement/ResourceAttr.h"

namespace svcbridge {

class CDeviceCapabilitiesComm {
public:
    static bool request(protocol::CapabilitiesData& out, const std::string& deviceGuid,
                        const protocol::CapabilitiesQueryCondition& condition);
};

class CDeviceCapabilitiesInnerComm {
public:
    static bool request(protocol::CapabilitiesData& out, const std::string& deviceGuid,
                        const protocol::CapabilitiesQueryCondition& condition);
};

class CGetCloudP2PCapabilitiesComm {
public:
    static bool request(protocol::CloudP2PCapabilitiesData& out, const std::string& deviceGuid,
                        const std::string& channelGuid);
};

class CDeviceCertVerificationComm {
public:
    static bool get(protocol::CertVerificationResultData& out);
    static bool set(const protocol::CertVerificationReq& setting);
};

class CDevicePurePwdVerityComm {
public:
    static bool request(protocol::PurePwdVerityEnableDeviceRspData& out);
};

class CDevicePermissionLogin {
public:
    static bool request(protocol::DevicePermissionDataReturn& out, const protocol::DevicePermissionData& permission);
};

class CDevicePermissionOffline {
public:
    static bool request(protocol::DevicePermissionDataReturn& out, const protocol::DevicePermissionData& permission);
};

class CGetDeviceAutoRefreshConfig {
public:
    static bool request(protocol::DeviceAutoRefreshConfigData& out);
};

class CSetDeviceAutoRefreshConfig {
public:
    static bool request(const protocol::DeviceAutoRefreshConfig& config);
};

// The raw reply body and its "Content-Type" header; the reply is not read as JSON. On a failed
// transport both out-parameters keep what they held; a missing header leaves contentType as it was.
class CDeviceDownloadsComm {
public:
    static bool request(std::string& body, std::string& contentType, const std::string& deviceGuid,
                        const std::string& url);
    static bool requestinternal(std::string& body, std::string& contentType, const std::string& deviceGuid,
                                const std::string& url);
};

// Only the "Content-Type" header of the reply.
class CDeviceGetHttpFromNginx {
public:
    static bool request(std::string& contentType, const std::string& deviceGuid, const std::string& url);
};

}  // namespace svcbridge
