#include "JSONStruct/DeviceNative/AcsAbility.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(FloorRes, "FloorRes") {
    return {
        key("floorNum", &Self::floorNum),
        key("distractControllerNum", &Self::distractControllerNum),
        key("relayNum", &Self::relayNum),
        key("isThroughDoorElevator", &Self::isThroughDoorElevator),
    };
}

// The user-information flag is read and recorded as "IsSupportUserInfo", written as "isSupportUserInfo".
PROTOCOL_INBOUND_SCHEMA(CommonAcsAbility, "AcsAbility") {
    return {
        key("channelControllerNo", &Self::channelControllerNo),
        key("doorNo", &Self::doorNo),
        key("simulateDoorNo", &Self::simulateDoorNo),
        key("cardReaderNo", &Self::cardReaderNo),
        key("listCardReaderNo", &Self::listCardReaderNo),
        key("caseSensorNo", &Self::caseSensorNo),
        key("FloorRes", &Self::floorRes),
        key("alarmInNum", &Self::alarmInNum),
        key("alarmOutNum", &Self::alarmOutNum),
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
        key("sequenceNo", &Self::sequenceNo),
        key("CaptureFingerPrint", &Self::captureFingerPrint),
        key("showDeviceType", &Self::showDeviceType),
        key("FaceParam", &Self::faceParam),
        key("CaptureFace", &Self::captureFace),
        key("isSupportGetRegisterInfo", &Self::isSupportGetRegisterInfo),
        key("isSupportGetDeviceEvent", &Self::isSupportGetDeviceEvent),
        key("BlackListPictureParam", &Self::blackListPictureParam),
        key("SupportedFunc", &Self::supportedFunc),
        key("CheckFacePicture", &Self::checkFacePicture),
        key("ExternalDevCfg", &Self::externalDevCfg),
        key("isSupportUserInfo", &Self::isSupportUserInfo).readAs("IsSupportUserInfo"),
        key("isSupportChannelControllerCfg", &Self::isSupportChannelControllerCfg),
        key("isSupportCustomPersonnelType", &Self::isSupportCustomPersonnelType),
        key("isSupportDoorSecurityModule", &Self::isSupportDoorSecurityModule),
        key("UserRightWeekPlanCfg", &Self::userRightWeekPlanCfg),
    };
}

}  // namespace protocol
