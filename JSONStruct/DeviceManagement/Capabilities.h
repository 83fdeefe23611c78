#pragma once
// What the platform reports that one device can do: software and hardware features, security
// control panel abilities, video features, detector silence per channel and network switch features.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct SoftHardwareCapabilities : IReturnData {
    bool supportIEBrowser = true;
    bool supportClientProxyWeb = false;
    std::string webLocation;
    std::string deviceId;
    bool supportClientProxyInsert = false;
    bool supportGetFigure = false;
    int videoInNum = 0;  // read from "iVideoInNum", written as "videoInNum"
    int videoOutNum = 0;
    bool showClientRemote = true;
    bool analyzeSupportNewTask = false;
    PROTOCOL_RECORD(SoftHardwareCapabilities)
};

struct PanicAlarmCapabilities : IReturnData {
    bool supportCallsWaiting = false;
    bool supportRefuse = false;
    bool supportElecLocker = false;
    bool supportSiren = false;
    bool supportAudioIn = false;
    bool supportAudioOut = false;
    bool supportAlarmLamp = false;
    PROTOCOL_RECORD(PanicAlarmCapabilities)
};

// The four capability documents are kept as the texts the reply held.
struct SecurityCPCapabilities : IReturnData {
    std::string sdkAlarmHostAbility;
    std::string korvaCapabilities;
    std::string korvaControlCapabilities;
    std::string korvaStatusCapabilities;
    PanicAlarmCapabilities panicAlarmCapabilities;
    PROTOCOL_RECORD(SecurityCPCapabilities)
};

struct VideoCapabilities : IReturnData {
    bool clickToThermometry = false;
    bool SensorCapabilities = false;
    bool QIRAPlatform = false;
    bool EagleEye = false;
    bool QIRAPictureTask = false;
    bool QIRAPictureUpload = false;
    bool AnalysisFace = false;
    bool FalseAlarmLibMgr = false;
    bool SmartSearch = false;
    bool DovoSearch = false;
    bool Is2DP = false;
    bool WhiteLightAlarm = false;
    bool AudioAlarm = false;
    std::vector<std::string> IsEagleEyePTZChannel;  // reads append to it
    bool TextSearch = false;
    int TextSearchTextLength = -1;
    PROTOCOL_RECORD(VideoCapabilities)
};

// One entry of the channel map in its wire form.
struct ChannelDetectorCap : IReturnData {
    bool channelSupportSilence = false;
    int channelNo = -1;
    PROTOCOL_RECORD(ChannelDetectorCap)
};

struct DetectorCapability : IReturnData {
    bool supportSilence = false;
    // Channel number -> that channel's silence flag, travelling as an array of ChannelDetectorCap.
    std::map<int, bool> channelDetectorCapList;
    PROTOCOL_RECORD(DetectorCapability)
};

struct SwitchCapabilities : IReturnData {
    bool supportBasicInfo = false;
    bool supportWorkStatusBatch = false;
    bool supportCrateSlotStatus = false;
    std::string wirelessCardID;
    bool supportPortStatistic = false;
    bool isLayer3Switch = false;
    bool isDiscoveryMode = false;
    bool bIsChassisDevice = false;
    bool bIsSupportPanelStatus = false;
    std::string deviceTypeName;
    int switchPriority = -1;
    bool supportRegion = false;
    bool isSupportAPGroup = false;
    bool isSupportAutoSecurityEntry = false;
    bool isSupportLinkNeighbors = false;
    bool isSupportPOEConfiguration = false;
    PROTOCOL_RECORD(SwitchCapabilities)
};

struct Capabilities : IReturnData {
    SoftHardwareCapabilities softHardwareCapabilities;
    SecurityCPCapabilities securityCPCapabilities;
    VideoCapabilities videoCapabilities;
    DetectorCapability detectorCapabilities;
    protocol::SwitchCapabilities SwitchCapabilities;
    PROTOCOL_RECORD(Capabilities)
};

struct CapabilitiesData : IReturnData {
    Capabilities capabilities;
    PROTOCOL_RECORD(CapabilitiesData)
};

}  // namespace protocol
