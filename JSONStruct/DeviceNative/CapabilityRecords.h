/*
 * Holds an access controller's capabilities in plain structs that own their leaves and nested
 * records by value, so copying an outer record copies what it contains. PROTOCOL_INBOUND_RECORD
 * connects a struct to its key table, and a read fills the members through that table; the structs
 * themselves neither parse nor check a value. A nested record is declared before the record that
 * holds it, because a by-value member needs a complete type. Key tables take the address of
 * members by name, so a renamed or added member needs a matching change in its table.
 */
#pragma once
// The records of an access controller's capability document that group value leaves by function: host
// configuration, related user information, fingerprint deletion, multi-host anti-sneak, card reader,
// upgrade, case sensor, card and multi-card, work status, anti-sneak, multi-door interlock, person group
// and external devices.
#include <string>

#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "JSONStruct/DeviceNative/ValueLeaves.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct AcsHostCfg : IInboundData {
    EnableRS485Backup enableRS485Backup;  // recorded only when its option is not "false"
    ShowCapPic showCapPic;
    ShowCardNo showCardNo;
    ShowUserInfo showUserInfo;
    OverlayUserInfo overlayUserInfo;
    VoicePrompt voicePrompt;
    UploadCapPic uploadCapPic;
    SaveCapPic saveCapPic;
    InputCardNo inputCardNo;
    WifiDetect wifiDetect;
    Enable3G4G enable3G4G;
    // The member has the same name as its type, so the type is written with its namespace.
    // Unqualified, the name would change its meaning inside the class, which C++ does not allow
    // and compilers may reject.
    protocol::QRCodeEnabled QRCodeEnabled;
    // A member called protocol does not disturb the protocol:: qualifier above, because lookup of
    // a name before :: considers namespaces and types and ignores data members.
    Protocol protocol;
    PROTOCOL_INBOUND_RECORD(AcsHostCfg)
};

struct RealteUserInfo : IInboundData {
    Enabled enabled;
    UserNameLen userNameLen;
    PROTOCOL_INBOUND_RECORD(RealteUserInfo)
};

struct FingerPrintStatus : IInboundData {
    CardReaderNo cardReaderNo;
    StatusRange status;
    PROTOCOL_INBOUND_RECORD(FingerPrintStatus)
};

// Readers and their status sit one level down, in the nested FingerPrintStatus object, while the
// mode and employee number are direct members. EmployeeNoCap is also the leaf type in Card, so a
// change to it affects both records.
struct DelFingerPrint : IInboundData {
    DelFingerPrintMode delFingerPrintMode;
    ::protocol::FingerPrintStatus FingerPrintStatus;
    EmployeeNoCap employeeNo;
    PROTOCOL_INBOUND_RECORD(DelFingerPrint)
};

struct ReadersCfg : IInboundData {
    OneRouteReadersNum oneRouteReadersNum;
    PROTOCOL_INBOUND_RECORD(ReadersCfg)
};

// The reader count lies in a nested object and is reached as ReadersCfg.oneRouteReadersNum, not
// beside antiSnealHostNum.
struct MultiHostAntiSneak : IInboundData {
    StartAntiSnealHost startAntiSnealHost;
    AntiSnealHostNum antiSnealHostNum;
    ::protocol::ReadersCfg ReadersCfg;
    PROTOCOL_INBOUND_RECORD(MultiHostAntiSneak)
};

// The card-reader settings a device accepts: leaves, three texts and one flag.
struct CardReaderCfg : IInboundData {
    CardReaderType cardReaderType;
    OkLedPolarity okLedPolarity;
    ErrorLedPolarity errorLedPolarity;
    BuzzerLedPolarity buzzerLedPolarity;
    SwipeInterval swipeInterval;
    PressTimeout pressTimeout;
    // Plain texts such as this one keep what the device sent and stay empty until a read fills
    // them. A bool would make an unsent option look the same as one sent as false.
    std::string enableFailAlarm;
    MaxReadCardFailNum maxReadCardFailNum;
    std::string enableTamperCheck;
    // Inside this struct the name means this text, whereas in AcsHostCfg the member of the same
    // name is a leaf record. Code that handles one cannot be reused for the other.
    std::string QRCodeEnabled;
    OfflineCheckTime offlineCheckTime;
    FingerPrintCheckLevel fingerPrintCheckLevel;
    // From here to cardReaderFunction the twelve member names are those that
    // cardreaderkeys::recognition<R>() takes the address of. Renaming one stops that template from
    // compiling for this record.
    CardReaderChannel cardReaderChannel;
    FingerPrintImageQuality fingerPrintImageQuality;
    FingerPrintContrastTimeOut fingerPrintContrastTimeOut;
    FingerPrintRecogizeInterval fingerPrintRecogizeInterval;
    FingerPrintMatchFastMode fingerPrintMatchFastMode;
    FingerPrintModuleSensitive fingerPrintModuleSensitive;
    FingerPrintModuleLightCondition fingerPrintModuleLightCondition;
    FaceMatchThresholdN faceMatchThresholdN;
    FaceQualityCap faceQuality;
    FaceRecogizeTimeOut faceRecogizeTimeOut;
    FaceRecogizeInterval faceRecogizeInterval;
    CardReaderFunction cardReaderFunction;
    EnvirMode envirMode;
    LiveDetLevelSet liveDetLevelSet;
    EnableLiveDetAntiAttack enableLiveDetAntiAttack;
    LiveDetAntiAttackCntLimit liveDetAntiAttackCntLimit;
    CardReaderDescription cardReaderDescription;
    bool isSupportOfflineSendPermission = false;  // set by the text "true" only; a read never clears it
    // The spelling with a final l is part of the member name. The shared run
    // cardreaderkeys::middle<R>() expects faceImageSensitometry, so it cannot be instantiated for
    // this record; likewise head<R>() expects buzzerPolarity, not buzzerLedPolarity.
    FaceImageSensitometryl faceImageSensitometryl;
    LivingBodyDetect livingBodyDetect;
    FaceMatchThreshold1 faceMatchThreshold1;
    BuzzerTime buzzerTime;
    FaceMatch1SecurityLevel faceMatch1SecurityLevel;
    FaceMatchNSecurityLevel faceMatchNSecurityLevel;
    SupportDelFPByID supportDelFPByID;
    DefaultVerifyMode defaultVerifyMode;
    FingerPrintCapacity fingerPrintCapacity;
    FingerPrintNum fingerPrintNum;
    EnableFingerPrintNum enableFingerPrintNum;
    FaceRecogizeEnable faceRecogizeEnable;
    IndependSwipeIntervals independSwipeIntervals;
    PROTOCOL_INBOUND_RECORD(CardReaderCfg)
};

// One text for each upgradable part. They are independent, so support for one says nothing about
// another, and an empty text means that no value was read.
struct AcsUpgrade : IInboundData {
    std::string hostUpgrade;
    std::string cardReaderUpgrade;
    std::string localControllerUpgrade;
    std::string channelControllerUpgrade;
    std::string extensionModuleUpgrade;
    std::string smartLockUpgrade;
    std::string cardReaderFPAlgorithmUpgrade;
    PROTOCOL_INBOUND_RECORD(AcsUpgrade)
};

// Opening and closing actions have separate members, for example triggerDoorOpen and
// triggerDoorClose, so a caller has to look at both before offering the pair.
struct CaseSensor : IInboundData {
    std::string triggerHostBuzzer;
    std::string triggerCardReaderBuzzer;
    std::string triggerAlarmOut;
    std::string triggerDoorOpen;
    std::string triggerDoorClose;
    std::string triggerAlarmOutClose;
    std::string triggerAlarmInSetup;
    std::string triggerAlarmInClose;
    PROTOCOL_INBOUND_RECORD(CaseSensor)
};

// Mixes leaf records with plain texts. The time range bounds, door right and group limit are texts
// as received, so code that compares or counts with them must convert them first and cope with an
// empty one.
struct Card : IInboundData {
    CardNo cardNo;
    ModifyParamType modifyParamType;
    std::string cardValid;
    std::string timeRangeBegin;
    std::string timeRangeEnd;
    CardValidUnit cardValidUnit;
    CardType cardType;
    std::string doorRight;
    std::string leaderCard;
    SwipeNum swipeNum;
    std::string maxBelongGroup;
    CardPassword cardPassword;
    std::string swipeTime;
    OnlyPasswdOpen onlyPasswdOpen;
    EmployeeNoCap employeeNo;
    NameRange name_;
    DepartmentNo departmentNo;
    SchedulePlanNo schedulePlanNo;
    SchedulePlanType schedulePlanType;
    bool isSupportCardModify = false;  // set by the text "true" only; a read never clears it
    PROTOCOL_INBOUND_RECORD(Card)
};

// The max... members are texts although they name quantities, unlike the int members of
// MultiDoorInterlock. Convert them before doing arithmetic, and treat empty as not given rather
// than as 0.
struct MultiCard : IInboundData {
    SwipeIntervalTimeout swipeIntervalTimeout;
    std::string maxMultiCardGroupNum;
    std::string maxGroupCombinationNum;
    std::string remoteOpenDoor;
    std::string offlineVerifyMode;
    std::string maxGroupMember;
    PROTOCOL_INBOUND_RECORD(MultiCard)
};

// Which parts of its working status a device can report (root key "AcsWorkStatus", shared with the
// work-status document itself).
struct AcsWorkStatusCap : IInboundData {
    std::string doorLogicalStatus;
    // Five items are leaf records: this one, cardReaderVerifyMode, fireAlarmStatus,
    // batteryChargeStatus and antiSneakServerStatus. The others are plain texts, so a loop or
    // helper over this record has to handle both kinds.
    DoorStatusCap doorStatus;
    std::string magneticStatus;
    std::string relayStatus;
    std::string caseSensorStatus;
    // This member and the two after it begin with a capital, unlike their neighbours. Member names
    // are case-sensitive, so a key table must use exactly this spelling.
    std::string BatteryVoltage;
    std::string BatteryLowVoltage;
    std::string PowerSupplyStatus;
    std::string multiDoorInterlockStatus;
    std::string antiSneakStatus;
    std::string hostAntiDismantleStatus;
    std::string indicatorLightStatus;
    std::string cardReaderOnlineStatus;
    std::string netReaderOnlineStatus;
    std::string cardReaderAntiDismantleStatus;
    CardReaderVerifyMode cardReaderVerifyMode;
    std::string setupAlarmStatus;
    std::string alarmInStatus;
    std::string alarmOutStatus;
    std::string cardNum;
    FireAlarmStatus fireAlarmStatus;
    BatteryChargeStatus batteryChargeStatus;
    std::string masterChannelControllerStatus;
    std::string slaveChannelControllerStatus;
    AntiSneakServerStatus antiSneakServerStatus;
    std::string whiteFaceNum;
    std::string blackFaceNum;
    PROTOCOL_INBOUND_RECORD(AcsWorkStatusCap)
};

struct AntiSneak : IInboundData {
    std::string startCardReaderNo;
    PROTOCOL_INBOUND_RECORD(AntiSneak)
};

// Counts a device may send as numbers or as decimal texts.
struct MultiDoorInterlock : IInboundData {
    // The four members start at 0, so a value of 0 alone does not tell whether the device sent
    // zero or left the key out.
    int maxMultiDoorInterlockGroup = 0;
    int maxInterlockDoorNum = 0;
    int minDelayTime = 0;
    int maxDelayTime = 0;
    PROTOCOL_INBOUND_RECORD(MultiDoorInterlock)
};

// Six separate texts, one for each unit from year to second, rather than a single timestamp. A
// capability can thus describe the units independently of one another.
struct DateTimeAccuracy : IInboundData {
    std::string year;
    std::string month;
    std::string day;
    std::string hour;
    std::string minute;
    std::string second;
    PROTOCOL_INBOUND_RECORD(DateTimeAccuracy)
};

// The member is TimeAccuracy while its type is DateTimeAccuracy, so no namespace qualifier is
// needed here, unlike for members named exactly like their type.
struct ValidCfg : IInboundData {
    DateTimeAccuracy TimeAccuracy;
    TimeType timeType;
    PROTOCOL_INBOUND_RECORD(ValidCfg)
};

// The validity settings are two levels deep: the year text, for example, is
// ValidCfg.TimeAccuracy.year.
struct PersonGroup : IInboundData {
    ::protocol::ValidCfg ValidCfg;
    GroupName groupName;
    PROTOCOL_INBOUND_RECORD(PersonGroup)
};

// Despite a name that reads like a flag, the content is a text, so it must be compared with an
// expected value; testing it as a bool does not compile.
struct IsSupportGetRegisterInfo : IInboundData {
    std::string text;
    PROTOCOL_INBOUND_RECORD(IsSupportGetRegisterInfo)
};

struct DevDetailType : IInboundData {
    protocol::IDCardReaderType IDCardReaderType;
    ScreenType screenType;
    PROTOCOL_INBOUND_RECORD(DevDetailType)
};

// Reader and screen types belong to the nested DevDetailType object, while the modes and
// ACSDevType are direct members. The qualified types serve members that share their type's name.
struct ExternalDevCfg : IInboundData {
    protocol::IDCardUpMode IDCardUpMode;
    CardVerifyMode cardVerifyMode;
    protocol::ACSDevType ACSDevType;
    DoorMode doorMode;
    ::protocol::DevDetailType DevDetailType;
    PROTOCOL_INBOUND_RECORD(ExternalDevCfg)
};

}  // namespace protocol
