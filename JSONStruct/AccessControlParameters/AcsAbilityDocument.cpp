#include "JSONStruct/AccessControlParameters/AcsAbilityDocument.h"

#include "JSONStruct/AccessControlParameters/ValueLeafShapeSchemas.h"

namespace protocol {

PROTOCOL_LEAF_SCHEMA(GateOpenDirectionNum, "gateOpenDirectionNum", plainOption)

PROTOCOL_INBOUND_SCHEMA(Action, "Action") {
    return {key("doorNo", &Self::doorNo), key("cardReaderNo", &Self::cardReaderNo)};
}

PROTOCOL_INBOUND_SCHEMA(AcsAbility, "AcsAbility") {
    return {
        key("channelControllerNo", &Self::channelControllerNo),
        key("doorNo", &Self::doorNo),
        key("simulateDoorNo", &Self::simulateDoorNo),
        key("cardReaderNo", &Self::cardReaderNo),
        key("listCardReaderNo", &Self::listCardReaderNo),
        key("caseSensorNo", &Self::caseSensorNo),
        key("gateOpenDirectionNum", &Self::gateOpenDirectionNum),
        key("DoorStatusPlan", &Self::doorStatusPlan),
        key("CardReaderVerifyTypePlan", &Self::cardReaderVerifyTypePlan),
        key("CardRightPlan", &Self::cardRightPlan),
        key("Door", &Self::door),
        key("Group", &Self::group),
        key("MultiCard", &Self::multiCard),
        key("Card", &Self::card),
        key("AntiSneak", &Self::antiSneak),
        key("MultiDoorInterlock", &Self::multiDoorInterlock),
        key("AcsWorkStatus", &Self::acsWorkStatus),
        key("CaseSensor", &Self::caseSensor),
        key("CardReaderCfg", &Self::cardReaderCfg),
        key("AcsUpgrade", &Self::acsUpgrade),
        key("clearAcsParam", &Self::clearAcsParam),
        key("MultiHostAntiSneak", &Self::multiHostAntiSneak),
        key("AcsHostCfg", &Self::acsHostCfg),
        key("EventLinkage", &Self::eventLinkage),
        key("FingerPrint", &Self::fingerPrint),
        key("DelFingerPrint", &Self::delFingerPrint),
        key("SMS", &Self::sms),
        key("RealteUserInfo", &Self::realteUserInfo),
        key("ContinuousShootCfg", &Self::continuousShootCfg),
        key("PictureCfg", &Self::pictureCfg),
        key("ExternalDevCfg", &Self::externalDevCfg),
        key("PersonnelChannelCfg", &Self::personnelChannelCfg),
        key("PlatformVerifyCfg", &Self::platformVerifyCfg),
        key("PersonStatisticsCfg", &Self::personStatisticsCfg),
        key("ScreenDisplayCfg", &Self::screenDisplayCfg),
        key("GateTimeCfg", &Self::gateTimeCfg),
        key("sequenceNo", &Self::sequenceNo),
        key("VerificationCode", &Self::verificationCode),
        key("CaptureFingerPrint", &Self::captureFingerPrint),
        key("LocalControllerStatus", &Self::LocalControllerStatus),
        key("searchLocalController", &Self::searchLocalController),
        key("showDeviceType", &Self::showDeviceType),
        key("FaceParam", &Self::faceParam),
        key("CaptureFace", &Self::captureFace),
        key("isSupportGetRegisterInfo", &Self::isSupportGetRegisterInfo),
        key("isSupportGetDeviceEvent", &Self::isSupportGetDeviceEvent),
        key("isSupportDeployType", &Self::isSupportDeployType),
        key("UploadRightControllerAudio", &Self::uploadRightControllerAudio),
        key("DownloadRightControllerAudio", &Self::downloadRightControllerAudio),
        key("BlackListPictureParam", &Self::blackListPictureParam),
        key("IDBlackListParam", &Self::idBlackListParam),
        key("CheckFacePicture", &Self::checkFacePicture),
        key("UserRightWeekPlanCfg", &Self::userRightWeekPlanCfg),
        key("isThroughDoorElevator", &Self::isThroughDoorElevator).bools(BoolRead::TextTrue),
        key("isDoorSecurityModule", &Self::isDoorSecurityModule).bools(BoolRead::TextTrue),
    };
}

}  // namespace protocol
