#include "JSONStruct/AccessControlParameters/AcsAbilityDocument.h"

#include "JSONStruct/DeviceNative/AcsAbilityKeyTables.h"
#include "JSONStruct/DeviceNative/ValueLeafShapeSchemas.h"

namespace protocol {

PROTOCOL_LEAF_SCHEMA(GateOpenDirectionNum, "gateOpenDirectionNum", plainOption)

PROTOCOL_INBOUND_SCHEMA(Action, "Action") {
    return {key("doorNo", &Self::doorNo), key("cardReaderNo", &Self::cardReaderNo)};
}

PROTOCOL_INBOUND_SCHEMA(AcsAbility, "AcsAbility") {
    return Schema(abilitykeys::join({
        abilitykeys::resourceCounts<Self>(),
        {key("gateOpenDirectionNum", &Self::gateOpenDirectionNum)},
        abilitykeys::functions<Self>(),
        {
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
            key("LocalControllerStatus", &Self::localControllerStatus),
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
        },
    }));
}

}  // namespace protocol
