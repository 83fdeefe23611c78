#pragma once
// A device's own description (configuration identity, channel and port counts), its failed-login
// information, resource-control commands and manual capture conditions.
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Records no key in presentKeys.
struct LoginFailedInfo : IInboundData {
    int supportLock = 0;
    int retryLoginTime = 0;
    int surplusLockTime = 0;
    PROTOCOL_INBOUND_RECORD(LoginFailedInfo)
};

struct DvrDeviceCfgInfo : IInboundData {
    int deviceType = 0;
    int deviceClass = 0;
    int startIPAlarmInNo = 0;
    std::string serialNumber;
    std::string deviceSoftwareVersion;
    PROTOCOL_INBOUND_RECORD(DvrDeviceCfgInfo)
};

// Counts, first channel numbers and flag words, each as the device sends it.
struct DvrDeviceInfo : IInboundData {
    int charEncodeType = 0;
    int alarmInPortNum = 0;
    int alarmOutPortNum = 0;
    int chanNum = 0;
    int startChan = 0;
    int digitalChannelNumber = 0;
    int zeroChanNum = 0;
    int voiceInChanNum = 0;
    int startDChan = 0;
    int startDTalkChan = 0;
    int iMultiStreamProto = 0;
    int support = 0;
    int support1 = 0;
    int support2 = 0;
    int support3 = 0;
    int support4 = 0;
    int support5 = 0;
    int support6 = 0;
    int support7 = 0;
    int loginMode = 0;
    int passwordLevel = 0;
    PROTOCOL_INBOUND_RECORD(DvrDeviceInfo)
};

struct DvrDeviceInfoTotal : IInboundData {
    DvrDeviceInfo dvrDeviceInfo;
    DvrDeviceCfgInfo dvrDeviceCfgInfo;
    PROTOCOL_INBOUND_RECORD(DvrDeviceInfoTotal)
};

struct ResourceControl : IInboundData {
    int resourceNo = 0;
    std::string command;
    int recvTimeOut = 0;
    PROTOCOL_INBOUND_RECORD(ResourceControl)
};

struct ManualCaptureParam : IInboundData {
    int pictureSize = 0;
    int pictureQuality = 0;
    PROTOCOL_INBOUND_RECORD(ManualCaptureParam)
};

struct PictureCondition : IInboundData {
    int channelNo = 0;
    ManualCaptureParam manualCaptureParam;
    std::string picturePath;
    PROTOCOL_INBOUND_RECORD(PictureCondition)
};

}  // namespace protocol
