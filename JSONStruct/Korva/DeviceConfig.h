#pragma once
// An access-control device's configuration document. Every key is read; twelve are written back,
// each only when a document read into the record held it.
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ACS_DeviceConfig : IInboundData {
    bool RS485Backup = false;
    bool showCapPic = false;
    bool showUserInfo = false;
    bool overlayUserInfo = false;
    bool voicePrompt = false;
    bool uploadCapPic = false;
    bool saveCapPic = false;
    bool inputCardNo = false;
    bool enableWifiDetect = false;
    bool enable3G4G = false;
    bool QRCodeEnabled = false;
    std::string protocol;
    bool enableCaptureCertificate = false;
    bool showPicture = false;
    bool showEmployeeNo = false;
    bool showName = false;
    bool thermalEnabled = false;
    bool thermalMode = false;
    bool thermalPictureEnabled = false;
    std::string thermalIp;
    double highestThermalThreshold = 0.0;
    bool QRCodeEnabledCopy = false;
    bool remoteCheckDoorEnabled = false;
    std::string checkChannelType;
    std::string channelIp;
    bool uploadVerificationPic = false;
    bool saveVerificationPic = false;
    bool saveFacePic = false;
    std::string thermalUnit;
    int highestThermalThresholdF = 0;
    int lowestThermalThresholdF = 0;
    int thermalCompensation = 0;
    PROTOCOL_INBOUND_RECORD(ACS_DeviceConfig)
};

}  // namespace protocol
