/*
 * Binds the device's access-control capability document to the AcsAbility record, key by key. The
 * schema is joined from shared key lists and from keys spelled here, so one object yields members
 * of many nested record types. The door and reader action and the gate-direction leaf have small
 * schemas of their own; the leaf is then nested as one key of the document.
 */
#include "JSONStruct/AccessControlParameters/AcsAbilityDocument.h"

#include "JSONStruct/DeviceNative/AcsAbilityKeyTables.h"
#include "JSONStruct/DeviceNative/ValueLeafShapeSchemas.h"

namespace protocol {

// An option leaf. AcsAbility binds it under the same key text, so a change of the spelling has to
// be made in both places.
PROTOCOL_LEAF_SCHEMA(GateOpenDirectionNum, "gateOpenDirectionNum", plainOption)

PROTOCOL_INBOUND_SCHEMA(Action, "Action") {
    return {key("doorNo", &Self::doorNo), key("cardReaderNo", &Self::cardReaderNo)};
}

PROTOCOL_INBOUND_SCHEMA(AcsAbility, "AcsAbility") {
    // join makes one schema out of four lists. resourceCounts gets only the type, so the members
    // it binds must keep the names it expects in AcsAbility. functions gets member pointers
    // without key texts, so position alone ties each of its 22 arguments to a key: swapping two
    // can put one capability under another's key.
    return Schema(abilitykeys::join({
        abilitykeys::resourceCounts<Self>(),
        {key("gateOpenDirectionNum", &Self::gateOpenDirectionNum)},
        abilitykeys::functions<Self>(&Self::DoorStatusPlan, &Self::CardReaderVerifyTypePlan, &Self::CardRightPlan,
                                     &Self::Door, &Self::Group, &Self::MultiCard, &Self::Card, &Self::AntiSneak,
                                     &Self::MultiDoorInterlock, &Self::AcsWorkStatus, &Self::CaseSensor,
                                     &Self::CardReaderCfg, &Self::AcsUpgrade, &Self::clearAcsParam,
                                     &Self::MultiHostAntiSneak, &Self::AcsHostCfg, &Self::EventLinkage,
                                     &Self::FingerPrint, &Self::DelFingerPrint, &Self::SMS, &Self::RealteUserInfo,
                                     &Self::ContinuousShootCfg),
        {
            key("PictureCfg", &Self::PictureCfg),
            key("ExternalDevCfg", &Self::ExternalDevCfg),
            key("PersonnelChannelCfg", &Self::PersonnelChannelCfg),
            key("PlatformVerifyCfg", &Self::PlatformVerifyCfg),
            key("PersonStatisticsCfg", &Self::PersonStatisticsCfg),
            key("ScreenDisplayCfg", &Self::ScreenDisplayCfg),
            key("GateTimeCfg", &Self::GateTimeCfg),
            key("sequenceNo", &Self::sequenceNo),
            key("VerificationCode", &Self::VerificationCode),
            key("CaptureFingerPrint", &Self::CaptureFingerPrint),
            key("LocalControllerStatus", &Self::LocalControllerStatus),
            key("searchLocalController", &Self::searchLocalController),
            key("showDeviceType", &Self::showDeviceType),
            key("FaceParam", &Self::FaceParam),
            key("CaptureFace", &Self::CaptureFace),
            key("isSupportGetRegisterInfo", &Self::isSupportGetRegisterInfo),
            key("isSupportGetDeviceEvent", &Self::isSupportGetDeviceEvent),
            key("isSupportDeployType", &Self::isSupportDeployType),
            key("UploadRightControllerAudio", &Self::UploadRightControllerAudio),
            key("DownloadRightControllerAudio", &Self::DownloadRightControllerAudio),
            key("BlackListPictureParam", &Self::BlackListPictureParam),
            key("IDBlackListParam", &Self::IDBlackListParam),
            key("CheckFacePicture", &Self::CheckFacePicture),
            key("UserRightWeekPlanCfg", &Self::UserRightWeekPlanCfg),
            key("isThroughDoorElevator", &Self::isThroughDoorElevator).bools(BoolRead::TextTrue),
            key("isDoorSecurityModule", &Self::isDoorSecurityModule).bools(BoolRead::TextTrue),
        },
    }));
}

}  // namespace protocol
