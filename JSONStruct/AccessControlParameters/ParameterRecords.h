/*
 * Declares plain records that describe device parameters as nested objects, along with the small
 * leaf types they are built from. In each section the leaf macros come first, because the records
 * below them hold those leaves by value and need the complete types. Small records then become
 * members of larger ones, so a whole parameter set is handled as one tree. There is no logic here:
 * each record is data plus a closing PROTOCOL_INBOUND_RECORD that must be given the record's own
 * name.
 */
#pragma once
// Device parameters in the capability style: the ID blacklist, the right-controller audio, support
// flags, the verification code and the gate timing.
#include <vector>

#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "JSONStruct/DeviceNative/ValueLeafShapes.h"
#include "JSONStruct/DeviceNative/ValueLeaves.h"

namespace protocol {

PROTOCOL_RANGE_LEAF(IDNum)
PROTOCOL_RANGE_LEAF(BlackListNum)
PROTOCOL_RANGE_LEAF(AudioID)
PROTOCOL_OPTION_LEAF(BlackListValid)

struct IDBlackListCond : IInboundData {
    BlackListNum blackListNum;
    PROTOCOL_INBOUND_RECORD(IDBlackListCond)
};

struct IDBlackListStatus : IInboundData {
    // The type is written with protocol:: because the member has the same name. A bare "IDNum
    // IDNum" would change what IDNum means inside the struct, which C++ does not allow. The same
    // goes for the members below that are spelled exactly like their type.
    protocol::IDNum IDNum;
    Status status;
    PROTOCOL_INBOUND_RECORD(IDBlackListStatus)
};

// Condition and status are nested records, so the list number is reached as
// IDBlackListCond.blackListNum, while blackListValid sits directly on this level.
struct IDBlackListParam : IInboundData {
    protocol::IDBlackListCond IDBlackListCond;
    BlackListValid blackListValid;
    protocol::IDBlackListStatus IDBlackListStatus;
    PROTOCOL_INBOUND_RECORD(IDBlackListParam)
};

struct DownloadRightControllerAudio : IInboundData {
    AudioID audioID;
    PROTOCOL_INBOUND_RECORD(DownloadRightControllerAudio)
};

// Has the same single field as the download record but is a separate type, so one cannot be passed
// where the other is expected.
struct UploadRightControllerAudio : IInboundData {
    AudioID audioID;
    PROTOCOL_INBOUND_RECORD(UploadRightControllerAudio)
};

PROTOCOL_RANGE_LEAF(IsSupportDeployType)
PROTOCOL_RANGE_LEAF(HoldOnALarmTime)
PROTOCOL_RANGE_LEAF(HoldOnGateOpenTime)
PROTOCOL_RANGE_LEAF(PostponeIntrusionAlarmTime)
PROTOCOL_RANGE_LEAF(NoLaneAccessTimeLimitTime)
PROTOCOL_RANGE_LEAF(SafetyZoneStayTime)
PROTOCOL_RANGE_LEAF(IRTriggerTimeoutTime)

// The verification-code type: its options and a text.
struct VerificationCodeType : IInboundData {
    // A plain string, unlike the option leaves used elsewhere in this header, so the options
    // arrive here as one unsplit text.
    std::string opt;
    std::string text;
    PROTOCOL_INBOUND_RECORD(VerificationCodeType)
};

struct VerificationCode : IInboundData {
    VerificationCodeType verificationCodeType;
    std::string verificationCodeModify;
    PROTOCOL_INBOUND_RECORD(VerificationCode)
};

// The timing of a gate lane.
struct GateTimeCfg : IInboundData {
    HoldOnALarmTime holdOnALarmTime;
    HoldOnGateOpenTime holdOnGateOpenTime;
    PostponeIntrusionAlarmTime postponeIntrusionAlarmTime;
    NoLaneAccessTimeLimitTime noLaneAccessTimeLimitTime;
    SafetyZoneStayTime safetyZoneStayTime;
    // Needs the qualifier that the five members above do without: those differ from their types in
    // the case of the first letter.
    protocol::IRTriggerTimeoutTime IRTriggerTimeoutTime;
    PROTOCOL_INBOUND_RECORD(GateTimeCfg)
};

// ---- screen display, person statistics, platform verification ----

PROTOCOL_OPTION_LEAF(Degree)
PROTOCOL_OPTION_LEAF(FirstRowPosition)
PROTOCOL_RANGE_LEAF(ColumnSpacing)
PROTOCOL_RANGE_LEAF(RowSpacing)
PROTOCOL_RANGE_LEAF(FontSize)
PROTOCOL_OPTION_LEAF(CountSignalStatisticalStandard)
PROTOCOL_OPTION_LEAF(EnableOfflineStatistics)
PROTOCOL_OPTION_LEAF(EnableStatistics)
PROTOCOL_RANGE_LEAF(ScreenDisplay)
PROTOCOL_OPTION_LEAF(ResultType)

struct ScreenDisplayCfg : IInboundData {
    protocol::FontSize FontSize;
    RowSpacing rowSpacing;
    ColumnSpacing columnSpacing;
    FirstRowPosition firstRowPosition;
    Degree degree;
    // ScreenType comes from the included leaf headers; the other five leaves of this record are
    // declared just above.
    ScreenType screenType;
    PROTOCOL_INBOUND_RECORD(ScreenDisplayCfg)
};

struct PersonStatisticsCfg : IInboundData {
    EnableStatistics enableStatistics;
    EnableOfflineStatistics enableOfflineStatistics;
    CountSignalStatisticalStandard countSignalStatisticalStandard;
    PROTOCOL_INBOUND_RECORD(PersonStatisticsCfg)
};

// The door-number range is the door leaf of the common capability ("min", "max").
struct PlatformVerifyCfg : IInboundData {
    DoorNoCap doorNo;
    ResultType resultType;
    // This is the range leaf ScreenDisplay, not the ScreenDisplayCfg record above.
    ScreenDisplay screenDisplay;
    PROTOCOL_INBOUND_RECORD(PlatformVerifyCfg)
};

// ---- personnel channel modes and pictures ----

PROTOCOL_OPTION_LEAF(OutMode)
PROTOCOL_RANGE_LEAF(SourHeight)
PROTOCOL_RANGE_LEAF(SourWidth)
PROTOCOL_RANGE_LEAF(Sequence)
PROTOCOL_RANGE_LEAF(UseType)
PROTOCOL_OPTION_LEAF(EnableDel)
PROTOCOL_OPTION_LEAF(EnableUp)

struct InOunt : IInboundData {
    std::string inMode;
    OutMode outMode;
    PROTOCOL_INBOUND_RECORD(InOunt)
};

struct InOuntModeList : IInboundData {
    std::vector<InOunt> InOuntMode;
    PROTOCOL_INBOUND_RECORD(InOuntModeList)
};

struct Mod : IInboundData {
    std::string workMode;
    protocol::InOuntModeList InOuntModeList;
    PROTOCOL_INBOUND_RECORD(Mod)
};

struct ModeCfgList : IInboundData {
    std::vector<Mod> ModeCfg;
    PROTOCOL_INBOUND_RECORD(ModeCfgList)
};

// The root of a four-level tree in which lists are wrapped in records of their own. The out mode
// of the first pair of the first mode is
// ModeCfgList.ModeCfg[0].InOuntModeList.InOuntMode[0].outMode.
struct PersonnelChannelCfg : IInboundData {
    protocol::ModeCfgList ModeCfgList;
    PROTOCOL_INBOUND_RECORD(PersonnelChannelCfg)
};

struct BasemapCfg : IInboundData {
    SourWidth sourWidth;
    SourHeight sourHeight;
    PROTOCOL_INBOUND_RECORD(BasemapCfg)
};

struct PictureCfg : IInboundData {
    EnableUp enableUp;
    EnableDel enableDel;
    UseType useType;
    Sequence sequence;
    protocol::BasemapCfg BasemapCfg;
    PROTOCOL_INBOUND_RECORD(PictureCfg)
};

}  // namespace protocol
