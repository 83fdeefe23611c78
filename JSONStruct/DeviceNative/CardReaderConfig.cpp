#include "JSONStruct/DeviceNative/CardReaderConfig.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(CardReaderCfgCap, "CardReaderCfg") {
    return {
        key("cardReaderNo", &Self::cardReaderNo),
        key("enable", &Self::enable),
        key("okLedPolarity", &Self::okLedPolarity),
        key("errorLedPolarity", &Self::errorLedPolarity),
        key("buzzerPolarity", &Self::buzzerPolarity),
        key("swipeInterval", &Self::swipeInterval),
        key("pressTimeout", &Self::pressTimeout),
        key("enableFailAlarm", &Self::enableFailAlarm),
        key("maxReadCardFailNum", &Self::maxReadCardFailNum),
        key("enableTamperCheck", &Self::enableTamperCheck),
        key("offlineCheckTime", &Self::offlineCheckTime),
        key("fingerPrintCheckLevel", &Self::fingerPrintCheckLevel),
        key("useLocalController", &Self::useLocalController),
        key("localControllerID", &Self::localControllerID),
        key("localControllerReaderID", &Self::localControllerReaderID),
        key("cardReaderChannel", &Self::cardReaderChannel),
        key("fingerPrintImageQuality", &Self::fingerPrintImageQuality),
        key("fingerPrintContrastTimeOut", &Self::fingerPrintContrastTimeOut),
        key("fingerPrintRecogizeInterval", &Self::fingerPrintRecogizeInterval),
        key("fingerPrintMatchFastMode", &Self::fingerPrintMatchFastMode),
        key("fingerPrintModuleSensitive", &Self::fingerPrintModuleSensitive),
        key("fingerPrintModuleLightCondition", &Self::fingerPrintModuleLightCondition),
        key("faceMatchThresholdN", &Self::faceMatchThresholdN),
        key("faceQuality", &Self::faceQuality),
        key("faceRecogizeTimeOut", &Self::faceRecogizeTimeOut),
        key("faceRecogizeInterval", &Self::faceRecogizeInterval),
        key("cardReaderFunction", &Self::cardReaderFunction),
        key("cardReaderDescription", &Self::cardReaderDescription),
        key("isSupportOfflineSendPermission", &Self::isSupportOfflineSendPermission).bools(BoolRead::TextTrue, BoolWrite::TextTrueOrFalse),
        key("faceImageSensitometry", &Self::faceImageSensitometry),
        key("livingBodyDetect", &Self::livingBodyDetect),
        key("faceMatchThreshold1", &Self::faceMatchThreshold1),
        key("buzzerTime", &Self::buzzerTime),
        key("faceMatch1SecurityLevel", &Self::faceMatch1SecurityLevel),
        key("faceMatchNSecurityLevel", &Self::faceMatchNSecurityLevel),
        key("envirMode", &Self::envirMode),
        key("liveDetLevelSet", &Self::liveDetLevelSet),
        key("liveDetAntiAttackCntLimit", &Self::liveDetAntiAttackCntLimit),
        key("enableLiveDetAntiAttack", &Self::enableLiveDetAntiAttack),
        key("supportDelFPByID", &Self::supportDelFPByID),
        key("fingerPrintCapacity", &Self::fingerPrintCapacity),
        key("fingerPrintNum", &Self::fingerPrintNum),
        key("defaultVerifyMode", &Self::defaultVerifyMode),
        key("FPAlgorithmVersionCap", &Self::fpAlgorithmVersionCap),
        key("cardReaderVersion", &Self::cardReaderVersion),
        key("faceRecogizeEnable", &Self::faceRecogizeEnable),
        key("enableReverseCardNo", &Self::enableReverseCardNo),
        key("independSwipeIntervals", &Self::independSwipeIntervals),
        key("maskFaceMatchThresholdN", &Self::maskFaceMatchThresholdN),
    };
}

PROTOCOL_INBOUND_SCHEMA(CardReaderCfgPer, "CardReaderCfg") {
    return {
        key("enable", &Self::enable),
        key("okLedPolarity", &Self::okLedPolarity),
        key("errorLedPolarity", &Self::errorLedPolarity),
        key("buzzerPolarity", &Self::buzzerPolarity),
        key("swipeInterval", &Self::swipeInterval),
        key("pressTimeout", &Self::pressTimeout),
        key("enableFailAlarm", &Self::enableFailAlarm),
        key("maxReadCardFailNum", &Self::maxReadCardFailNum),
        key("enableTamperCheck", &Self::enableTamperCheck),
        key("offlineCheckTime", &Self::offlineCheckTime),
        key("fingerPrintCheckLevel", &Self::fingerPrintCheckLevel),
        key("useLocalController", &Self::useLocalController),
        key("localControllerID", &Self::localControllerID),
        key("localControllerReaderID", &Self::localControllerReaderID),
        key("cardReaderChannel", &Self::cardReaderChannel),
        key("fingerPrintImageQuality", &Self::fingerPrintImageQuality),
        key("fingerPrintContrastTimeOut", &Self::fingerPrintContrastTimeOut),
        key("fingerPrintRecogizeInterval", &Self::fingerPrintRecogizeInterval),
        key("fingerPrintMatchFastMode", &Self::fingerPrintMatchFastMode),
        key("fingerPrintModuleSensitive", &Self::fingerPrintModuleSensitive),
        key("fingerPrintModuleLightCondition", &Self::fingerPrintModuleLightCondition),
        key("faceMatchThresholdN", &Self::faceMatchThresholdN),
        key("faceQuality", &Self::faceQuality),
        key("faceRecogizeTimeOut", &Self::faceRecogizeTimeOut),
        key("faceRecogizeInterval", &Self::faceRecogizeInterval),
        key("cardReaderFunction", &Self::cardReaderFunction),
        key("cardReaderDescription", &Self::cardReaderDescription),
        key("faceImageSensitometry", &Self::faceImageSensitometry),
        key("livingBodyDetect", &Self::livingBodyDetect),
        key("faceMatchThreshold1", &Self::faceMatchThreshold1),
        key("buzzerTime", &Self::buzzerTime),
        key("faceMatch1SecurityLevel", &Self::faceMatch1SecurityLevel),
        key("faceMatchNSecurityLevel", &Self::faceMatchNSecurityLevel),
        key("envirMode", &Self::envirMode),
        key("liveDetLevelSet", &Self::liveDetLevelSet),
        key("liveDetAntiAttackCntLimit", &Self::liveDetAntiAttackCntLimit),
        key("enableLiveDetAntiAttack", &Self::enableLiveDetAntiAttack),
        key("supportDelFPByID", &Self::supportDelFPByID),
        key("fingerPrintCapacity", &Self::fingerPrintCapacity),
        key("fingerPrintNum", &Self::fingerPrintNum),
        key("defaultVerifyMode", &Self::defaultVerifyMode),
        key("faceRecogizeEnable", &Self::faceRecogizeEnable),
        key("FPAlgorithmVersion", &Self::fpAlgorithmVersion),
        key("cardReaderVersion", &Self::cardReaderVersion),
        key("enableReverseCardNo", &Self::enableReverseCardNo),
        key("independSwipeIntervals", &Self::independSwipeIntervals),
        key("maskFaceMatchThresholdN", &Self::maskFaceMatchThresholdN),
    };
}

PROTOCOL_INBOUND_SCHEMA(CardReaderStatus, "cardReaderStatus") {
    return {
        key("cardReaderNo", &Self::cardReaderNo),
        key("cardReaderStatus", &Self::cardReaderStatus),
        key("credentialsNo", &Self::credentialsNo),
        key("credentialsType", &Self::credentialsType),
    };
}

PROTOCOL_INBOUND_SCHEMA(CredDownloadStatus, "CredDownloadStatus") {
    return {key("cardReaderStatusList", &Self::cardReaderStatusList), key("recvStatus", &Self::recvStatus)};
}

}  // namespace protocol
