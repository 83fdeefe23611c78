#pragma once
// Presets of a video channel, and one device-SDK command passed through to a device.
#include <string>

#include "JSONStruct/DeviceManagement/PresetConfig.h"
#include "JSONStruct/HTTP/PassThrough.h"

namespace svcbridge {

class CChannelPresetComm {
public:
    static bool getAllPresetInfo(protocol::PresetInfoListData& out, const std::string& deviceGuid,
                                 const std::string& channelGuid);
    // `presetGuid` receives the new preset's GUID; the preset record is only read.
    static bool savePreset(std::string& presetGuid, protocol::PresetInfo& preset, const std::string& deviceGuid,
                           const std::string& channelGuid);
    // True when the reply lists at least one result; the results' codes are not looked at.
    static bool deletePreset(const std::string& presetGuid, const std::string& deviceGuid,
                             const std::string& channelGuid);
    // Commands: the reply is not read.
    static bool updatePresetName(const std::string& name, const std::string& deviceGuid,
                                 const std::string& channelGuid, const std::string& presetGuid);
    static bool updateCloudP2PPresetNo(int cloudP2PNo, const std::string& deviceGuid, const std::string& channelGuid,
                                       const std::string& presetGuid);
};

// The device's answer stays in the reply's "outBuffer" as text.
class CChannelSdkPassThroughComm {
public:
    static bool request(protocol::TundraPassThroughRspData& out, const std::string& deviceGuid,
                        protocol::TundraPassThroughReq& request);
};

}  // namespace svcbridge
