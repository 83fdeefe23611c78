#pragma once
// The access-control capability document of a device (root key "AcsAbility"), the gate-opening
// directions and the door/card-reader action record.
#include "JSONStruct/AccessControlParameters/ParameterRecords.h"
#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "JSONStruct/DeviceNative/CapabilityRecords.h"
#include "JSONStruct/DeviceNative/DoorPlanCapabilities.h"
#include "JSONStruct/DeviceNative/LinkageBiometricCapabilities.h"
#include "JSONStruct/DeviceNative/PictureCapabilities.h"
#include "JSONStruct/DeviceNative/ValueLeaves.h"

namespace protocol {

PROTOCOL_OPTION_LEAF(GateOpenDirectionNum)

// A door number and a card-reader number, as texts.
struct Action : IInboundData {
    std::string doorNo;
    std::string cardReaderNo;
    PROTOCOL_INBOUND_RECORD(Action)
};

// The two flags are set only by the text "true" and written as JSON booleans.
struct AcsAbility : IInboundData {
    ChannelControllerNo channelControllerNo;
    DoorNoCap doorNo;
    SimulateDoorNo simulateDoorNo;
    CardReaderNo cardReaderNo;
    CardReaderList listCardReaderNo;
    CaseSensorNo caseSensorNo;
    GateOpenDirectionNum gateOpenDirectionNum;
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
    SMS sms;
    RealteUserInfo realteUserInfo;
    ContinuousShootCfg continuousShootCfg;
    PictureCfg pictureCfg;
    ExternalDevCfg externalDevCfg;
    PersonnelChannelCfg personnelChannelCfg;
    PlatformVerifyCfg platformVerifyCfg;
    PersonStatisticsCfg personStatisticsCfg;
    ScreenDisplayCfg screenDisplayCfg;
    GateTimeCfg gateTimeCfg;
    SequenceNo sequenceNo;
    VerificationCode verificationCode;
    CaptureFingerPrint captureFingerPrint;
    std::string localControllerStatus;
    std::string searchLocalController;
    ShowDeviceType showDeviceType;
    FaceParam faceParam;
    CaptureFace captureFace;
    IsSupportGetRegisterInfo isSupportGetRegisterInfo;
    IsSupportGetDeviceEvent isSupportGetDeviceEvent;
    IsSupportDeployType isSupportDeployType;
    UploadRightControllerAudio uploadRightControllerAudio;
    DownloadRightControllerAudio downloadRightControllerAudio;
    BlackListPictureParam blackListPictureParam;
    IDBlackListParam idBlackListParam;
    CheckFacePictureAbility checkFacePicture;
    UserRightWeekPlanAbility userRightWeekPlanCfg;
    bool isThroughDoorElevator = false;
    bool isDoorSecurityModule = false;
    PROTOCOL_INBOUND_RECORD(AcsAbility)
};

}  // namespace protocol
