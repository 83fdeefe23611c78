/*
 * Collects a device's access-control abilities in one record, mostly as nested capability records
 * taken from the included headers. Members are held by value, so the whole document is copied with
 * the record and none of them can be null. Whether the device sent a part can't be seen from the
 * member alone, because an unsent part still exists as constructed.
 */
#pragma once
// A device's access-control ability document (root key "AcsAbility"): one capability record per
// function, with the floor resources, two counts and four flags.
#include "JSONStruct/DeviceNative/CapabilityRecords.h"
#include "JSONStruct/DeviceNative/DoorPlanCapabilities.h"
#include "JSONStruct/DeviceNative/LinkageBiometricCapabilities.h"
#include "JSONStruct/DeviceNative/PictureCapabilities.h"
#include "JSONStruct/DeviceNative/SmallAccessRecords.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct FloorRes : IInboundData {
    int floorNum = 0;
    int distractControllerNum = 0;
    int relayNum = 0;
    bool isThroughDoorElevator = false;
    PROTOCOL_INBOUND_RECORD(FloorRes)
};

struct CommonAcsAbility : IInboundData {
    ChannelControllerNo channelControllerNo;
    DoorNoCap doorNo;
    SimulateDoorNo simulateDoorNo;
    CardReaderNo cardReaderNo;
    CardReaderList listCardReaderNo;
    CaseSensorNo caseSensorNo;
    // Bound to the key "FloorRes" with a capital letter; many members here differ from their keys
    // in the first letter alone.
    FloorRes floorRes;
    int alarmInNum = 0;
    int alarmOutNum = 0;
    // From here to continuousShootCfg the members are passed by position to the shared function
    // keys. A new one needs its key and its pointer at the same place in both lists.
    DoorStatusPlan doorStatusPlan;
    CardReaderVerifyTypePlan cardReaderVerifyTypePlan;
    CardRightPlan cardRightPlan;
    DoorCap door;
    PersonGroup group;
    MultiCard multiCard;
    Card card;
    AntiSneak antiSneak;
    MultiDoorInterlock multiDoorInterlock;
    AcsWorkStatusCap acsWorkStatus;
    CaseSensor caseSensor;
    CardReaderCfg cardReaderCfg;
    AcsUpgrade acsUpgrade;
    ClearAcsParam clearAcsParam;
    MultiHostAntiSneak multiHostAntiSneak;
    AcsHostCfg acsHostCfg;
    EventLinkage eventLinkage;
    FingerPrint fingerPrint;
    DelFingerPrint delFingerPrint;
    SMS sMS;
    RealteUserInfo realteUserInfo;
    ContinuousShootCfg continuousShootCfg;
    SequenceNo sequenceNo;
    CaptureFingerPrint captureFingerPrint;
    ShowDeviceType showDeviceType;
    FaceParam faceParam;
    CaptureFace captureFace;
    // Despite the IsSupport prefix, this member and the next have types of their own, unlike the
    // plain bool flags further down.
    IsSupportGetRegisterInfo isSupportGetRegisterInfo;
    IsSupportGetDeviceEvent isSupportGetDeviceEvent;
    BlackListPictureParam blackListPictureParam;
    SupportedFunc supportedFunc;
    CheckFacePictureAbility checkFacePicture;
    ExternalDevCfg externalDevCfg;
    // Read under "IsSupportUserInfo" but written under "isSupportUserInfo", so written output
    // can't be read back into this flag by the same key.
    bool isSupportUserInfo = false;
    bool isSupportChannelControllerCfg = false;
    bool isSupportCustomPersonnelType = false;
    bool isSupportDoorSecurityModule = false;
    UserRightWeekPlanAbility userRightWeekPlanCfg;
    PROTOCOL_INBOUND_RECORD(CommonAcsAbility)
};

}  // namespace protocol
