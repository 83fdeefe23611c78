/*
 * Binds the keys of an access-control device's configuration to the record and decides which of
 * them go back out. The first twelve entries are marked onlyIfRead and the other twenty readOnly,
 * so reading, changing and writing a record returns just those of the twelve that the device's
 * document held.
 */
#include "JSONStruct/Korva/DeviceConfig.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// A document holding only "voicePrompt" and "thermalIp" fills both members but writes back
// "voicePrompt" alone; setting showCapPic on that record adds nothing, because its key was not
// read. "QRCodeEnabled" fills two members, and only the first entry is written, so a change has to
// be made in QRCodeEnabled: one made in QRCodeEnabledCopy stays in memory.
PROTOCOL_INBOUND_SCHEMA(ACS_DeviceConfig, "AcsCfg") {
    return {
        key("RS485Backup", &Self::RS485Backup).onlyIfRead(),
        key("showCapPic", &Self::showCapPic).onlyIfRead(),
        key("showUserInfo", &Self::showUserInfo).onlyIfRead(),
        key("overlayUserInfo", &Self::overlayUserInfo).onlyIfRead(),
        key("voicePrompt", &Self::voicePrompt).onlyIfRead(),
        key("uploadCapPic", &Self::uploadCapPic).onlyIfRead(),
        key("saveCapPic", &Self::saveCapPic).onlyIfRead(),
        key("inputCardNo", &Self::inputCardNo).onlyIfRead(),
        key("enableWifiDetect", &Self::enableWifiDetect).onlyIfRead(),
        key("enable3G4G", &Self::enable3G4G).onlyIfRead(),
        key("QRCodeEnabled", &Self::QRCodeEnabled).onlyIfRead(),
        key("protocol", &Self::protocol).onlyIfRead(),
        key("enableCaptureCertificate", &Self::enableCaptureCertificate).readOnly(),
        key("showPicture", &Self::showPicture).readOnly(),
        key("showEmployeeNo", &Self::showEmployeeNo).readOnly(),
        key("showName", &Self::showName).readOnly(),
        key("thermalEnabled", &Self::thermalEnabled).readOnly(),
        key("thermalMode", &Self::thermalMode).readOnly(),
        key("thermalPictureEnabled", &Self::thermalPictureEnabled).readOnly(),
        key("thermalIp", &Self::thermalIp).readOnly(),
        key("highestThermalThreshold", &Self::highestThermalThreshold).readOnly(),
        key("QRCodeEnabled", &Self::QRCodeEnabledCopy).readOnly().sharedKey(),  // the same item read a second time
        key("remoteCheckDoorEnabled", &Self::remoteCheckDoorEnabled).readOnly(),
        key("checkChannelType", &Self::checkChannelType).readOnly(),
        key("channelIp", &Self::channelIp).readOnly(),
        key("uploadVerificationPic", &Self::uploadVerificationPic).readOnly(),
        key("saveVerificationPic", &Self::saveVerificationPic).readOnly(),
        key("saveFacePic", &Self::saveFacePic).readOnly(),
        key("thermalUnit", &Self::thermalUnit).readOnly(),
        key("highestThermalThresholdF", &Self::highestThermalThresholdF).readOnly(),
        key("lowestThermalThresholdF", &Self::lowestThermalThresholdF).readOnly(),
        key("thermalCompensation", &Self::thermalCompensation).readOnly(),
    };
}

}  // namespace protocol
