/*
 * Builds the key list of the access-control ability document from shared runs and keys of its own.
 * The shared runs come from the key-table header, whose templates take the record type, and for
 * the function run also the member pointers, so another document can reuse the same key names. The
 * result is one flat list at the level of "AcsAbility"; the runs add no nesting to the JSON.
 */
#include "JSONStruct/DeviceNative/AcsAbility.h"

#include "JSONStruct/DeviceNative/AcsAbilityKeyTables.h"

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
    // Joins four runs of 6, 3, 22 and 16 keys, 47 in all, one for each member of the record. The
    // function run pairs keys and pointers by position alone: the seventh pointer, card, meets the
    // seventh key, "Card". Its static_assert compares only the number of members, so two swapped
    // pointers could still compile and leave both keys bound to the wrong record.
    return Schema(abilitykeys::join({
        abilitykeys::resourceCounts<Self>(),
        {
            key("FloorRes", &Self::floorRes),
            key("alarmInNum", &Self::alarmInNum),
            key("alarmOutNum", &Self::alarmOutNum),
        },
        abilitykeys::functions<Self>(&Self::doorStatusPlan, &Self::cardReaderVerifyTypePlan, &Self::cardRightPlan,
                                     &Self::door, &Self::group, &Self::multiCard, &Self::card, &Self::antiSneak,
                                     &Self::multiDoorInterlock, &Self::acsWorkStatus, &Self::caseSensor,
                                     &Self::cardReaderCfg, &Self::acsUpgrade, &Self::clearAcsParam,
                                     &Self::multiHostAntiSneak, &Self::acsHostCfg, &Self::eventLinkage,
                                     &Self::fingerPrint, &Self::delFingerPrint, &Self::sMS, &Self::realteUserInfo,
                                     &Self::continuousShootCfg),
        {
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
        },
    }));
}

}  // namespace protocol
