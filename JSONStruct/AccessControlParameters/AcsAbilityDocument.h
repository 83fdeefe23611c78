/*
 * Gives the capability document a typed shape, with a member in one large record for each nested
 * object, count or option list. Most of the types come from the included headers, and the schemas
 * in the .cpp bind the members to their keys.
 */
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

// Only the leaf type is declared here; its key and its option shape are set by
// PROTOCOL_LEAF_SCHEMA in the .cpp.
PROTOCOL_OPTION_LEAF(GateOpenDirectionNum)

// A door number and a card-reader number, as texts.
struct Action : IInboundData {
    // The numbers are kept as texts, so a caller that calculates with them must convert them and
    // cope with an empty string.
    std::string doorNo;
    std::string cardReaderNo;
    PROTOCOL_INBOUND_RECORD(Action)
};

// The two flags are set only by the text "true" and written as JSON booleans.
struct AcsAbility : IInboundData {
    // The .cpp spells out none of the six members from here to caseSensorNo. A shared key list
    // that gets only the type binds them, so a rename here concerns that list too.
    ChannelControllerNo channelControllerNo;
    DoorNoCap doorNo;
    SimulateDoorNo simulateDoorNo;
    CardReaderNo cardReaderNo;
    CardReaderList listCardReaderNo;
    CaseSensorNo caseSensorNo;
    GateOpenDirectionNum gateOpenDirectionNum;
    // The namespace is written out where member and type share a name. Without it, `DoorStatusPlan
    // DoorStatusPlan;` would change what the name means inside the struct, which C++ forbids.
    // DoorCap needs no prefix because its member is named differently.
    protocol::DoorStatusPlan DoorStatusPlan;
    protocol::CardReaderVerifyTypePlan CardReaderVerifyTypePlan;
    protocol::CardRightPlan CardRightPlan;
    DoorCap Door;
    PersonGroup Group;
    protocol::MultiCard MultiCard;
    protocol::Card Card;
    protocol::AntiSneak AntiSneak;
    protocol::MultiDoorInterlock MultiDoorInterlock;
    AcsWorkStatusCap AcsWorkStatus;
    protocol::CaseSensor CaseSensor;
    protocol::CardReaderCfg CardReaderCfg;
    protocol::AcsUpgrade AcsUpgrade;
    ClearAcsParam clearAcsParam;
    protocol::MultiHostAntiSneak MultiHostAntiSneak;
    protocol::AcsHostCfg AcsHostCfg;
    protocol::EventLinkage EventLinkage;
    protocol::FingerPrint FingerPrint;
    protocol::DelFingerPrint DelFingerPrint;
    protocol::SMS SMS;
    protocol::RealteUserInfo RealteUserInfo;
    protocol::ContinuousShootCfg ContinuousShootCfg;
    protocol::PictureCfg PictureCfg;
    protocol::ExternalDevCfg ExternalDevCfg;
    protocol::PersonnelChannelCfg PersonnelChannelCfg;
    protocol::PlatformVerifyCfg PlatformVerifyCfg;
    protocol::PersonStatisticsCfg PersonStatisticsCfg;
    protocol::ScreenDisplayCfg ScreenDisplayCfg;
    protocol::GateTimeCfg GateTimeCfg;
    SequenceNo sequenceNo;
    protocol::VerificationCode VerificationCode;
    protocol::CaptureFingerPrint CaptureFingerPrint;
    std::string LocalControllerStatus;
    std::string searchLocalController;
    ShowDeviceType showDeviceType;
    protocol::FaceParam FaceParam;
    protocol::CaptureFace CaptureFace;
    IsSupportGetRegisterInfo isSupportGetRegisterInfo;
    IsSupportGetDeviceEvent isSupportGetDeviceEvent;
    IsSupportDeployType isSupportDeployType;
    protocol::UploadRightControllerAudio UploadRightControllerAudio;
    protocol::DownloadRightControllerAudio DownloadRightControllerAudio;
    protocol::BlackListPictureParam BlackListPictureParam;
    protocol::IDBlackListParam IDBlackListParam;
    CheckFacePictureAbility CheckFacePicture;
    UserRightWeekPlanAbility UserRightWeekPlanCfg;
    // The initialisers matter: a plain bool without one could be indeterminate in a newly created
    // record.
    bool isThroughDoorElevator = false;
    bool isDoorSecurityModule = false;
    PROTOCOL_INBOUND_RECORD(AcsAbility)
};

}  // namespace protocol
