/*
 * Binds the parameter records nested in the capability document, from ID blacklists and gate times
 * to screen, statistics and picture settings. Leaves state their key and a range or option shape;
 * records list the keys of their members and so build the nesting. For example, IDBlackListParam
 * holds the key IDBlackListCond, whose own record holds blackListNum. The key texts are part of
 * the document format, odd spellings included.
 */
#include "JSONStruct/AccessControlParameters/ParameterRecords.h"

#include "JSONStruct/DeviceNative/ValueLeafShapeSchemas.h"

namespace protocol {

// plainRange or plainOption picks the leaf's shape: the first three leaves here are ranges,
// blackListValid is an option.
PROTOCOL_LEAF_SCHEMA(IDNum, "IDNum", plainRange)
PROTOCOL_LEAF_SCHEMA(BlackListNum, "blackListNum", plainRange)
PROTOCOL_LEAF_SCHEMA(AudioID, "audioID", plainRange)
PROTOCOL_LEAF_SCHEMA(BlackListValid, "blackListValid", plainOption)

PROTOCOL_INBOUND_SCHEMA(IDBlackListCond, "IDBlackListCond") { return {key("blackListNum", &Self::blackListNum)}; }

PROTOCOL_INBOUND_SCHEMA(IDBlackListStatus, "IDBlackListStatus") {
    return {key("IDNum", &Self::IDNum), key("status", &Self::status)};
}

PROTOCOL_INBOUND_SCHEMA(IDBlackListParam, "IDBlackListParam") {
    return {
        key("IDBlackListCond", &Self::IDBlackListCond),
        key("blackListValid", &Self::blackListValid),
        key("IDBlackListStatus", &Self::IDBlackListStatus),
    };
}

// Download and upload bind the same single key, audioID, but are separate types, and AcsAbility
// holds each under its own key.
PROTOCOL_INBOUND_SCHEMA(DownloadRightControllerAudio, "DownloadRightControllerAudio") {
    return {key("audioID", &Self::audioID)};
}
PROTOCOL_INBOUND_SCHEMA(UploadRightControllerAudio, "UploadRightControllerAudio") {
    return {key("audioID", &Self::audioID)};
}

// This leaf is used directly by AcsAbility, not by a record below; the six time leaves after it
// belong to GateTimeCfg.
PROTOCOL_LEAF_SCHEMA(IsSupportDeployType, "isSupportDeployType", plainRange)
PROTOCOL_LEAF_SCHEMA(HoldOnALarmTime, "holdOnALarmTime", plainRange)
PROTOCOL_LEAF_SCHEMA(HoldOnGateOpenTime, "holdOnGateOpenTime", plainRange)
PROTOCOL_LEAF_SCHEMA(PostponeIntrusionAlarmTime, "postponeIntrusionAlarmTime", plainRange)
PROTOCOL_LEAF_SCHEMA(NoLaneAccessTimeLimitTime, "noLaneAccessTimeLimitTime", plainRange)
PROTOCOL_LEAF_SCHEMA(SafetyZoneStayTime, "safetyZoneStayTime", plainRange)
PROTOCOL_LEAF_SCHEMA(IRTriggerTimeoutTime, "IRTriggerTimeoutTime", plainRange)

PROTOCOL_INBOUND_SCHEMA(VerificationCodeType, "verificationCodeType") {
    // The record's name above starts in lower case, matching the key under which VerificationCode
    // holds it.
    return {key("opt", &Self::opt), key("text", &Self::text)};
}

PROTOCOL_INBOUND_SCHEMA(VerificationCode, "VerificationCode") {
    return {key("verificationCodeType", &Self::verificationCodeType),
            key("verificationCodeModify", &Self::verificationCodeModify)};
}

PROTOCOL_INBOUND_SCHEMA(GateTimeCfg, "GateTimeCfg") {
    return {
        key("holdOnALarmTime", &Self::holdOnALarmTime),
        key("holdOnGateOpenTime", &Self::holdOnGateOpenTime),
        key("postponeIntrusionAlarmTime", &Self::postponeIntrusionAlarmTime),
        key("noLaneAccessTimeLimitTime", &Self::noLaneAccessTimeLimitTime),
        key("safetyZoneStayTime", &Self::safetyZoneStayTime),
        key("IRTriggerTimeoutTime", &Self::IRTriggerTimeoutTime),
    };
}

// The leaves down to ResultType serve the three records below. Position, degree and the statistics
// settings are options; the spacings and the font size are ranges.
PROTOCOL_LEAF_SCHEMA(Degree, "degree", plainOption)
PROTOCOL_LEAF_SCHEMA(FirstRowPosition, "firstRowPosition", plainOption)
PROTOCOL_LEAF_SCHEMA(ColumnSpacing, "columnSpacing", plainRange)
PROTOCOL_LEAF_SCHEMA(RowSpacing, "rowSpacing", plainRange)
PROTOCOL_LEAF_SCHEMA(FontSize, "FontSize", plainRange)
PROTOCOL_LEAF_SCHEMA(CountSignalStatisticalStandard, "countSignalStatisticalStandard", plainOption)
PROTOCOL_LEAF_SCHEMA(EnableOfflineStatistics, "enableOfflineStatistics", plainOption)
PROTOCOL_LEAF_SCHEMA(EnableStatistics, "enableStatistics", plainOption)
PROTOCOL_LEAF_SCHEMA(ScreenDisplay, "screenDisplay", plainRange)
PROTOCOL_LEAF_SCHEMA(ResultType, "resultType", plainOption)

PROTOCOL_INBOUND_SCHEMA(ScreenDisplayCfg, "ScreenDisplayCfg") {
    // FontSize keeps its capital in the key, unlike the other five keys of this record.
    return {
        key("FontSize", &Self::FontSize),
        key("rowSpacing", &Self::rowSpacing),
        key("columnSpacing", &Self::columnSpacing),
        key("firstRowPosition", &Self::firstRowPosition),
        key("degree", &Self::degree),
        key("screenType", &Self::screenType),
    };
}

PROTOCOL_INBOUND_SCHEMA(PersonStatisticsCfg, "PersonStatisticsCfg") {
    return {
        key("enableStatistics", &Self::enableStatistics),
        key("enableOfflineStatistics", &Self::enableOfflineStatistics),
        key("countSignalStatisticalStandard", &Self::countSignalStatisticalStandard),
    };
}

PROTOCOL_INBOUND_SCHEMA(PlatformVerifyCfg, "PlatformVerifyCfg") {
    return {
        key("doorNo", &Self::doorNo),
        key("resultType", &Self::resultType),
        key("screenDisplay", &Self::screenDisplay),
    };
}

// OutMode serves the channel modes, the other six leaves the picture settings.
PROTOCOL_LEAF_SCHEMA(OutMode, "outMode", plainOption)
PROTOCOL_LEAF_SCHEMA(SourHeight, "sourHeight", plainRange)
PROTOCOL_LEAF_SCHEMA(SourWidth, "sourWidth", plainRange)
PROTOCOL_LEAF_SCHEMA(Sequence, "sequence", plainRange)
PROTOCOL_LEAF_SCHEMA(UseType, "useType", plainRange)
PROTOCOL_LEAF_SCHEMA(EnableDel, "enableDel", plainOption)
PROTOCOL_LEAF_SCHEMA(EnableUp, "enableUp", plainOption)

PROTOCOL_INBOUND_SCHEMA(InOunt, "InOunt") { return {key("inMode", &Self::inMode), key("outMode", &Self::outMode)}; }
PROTOCOL_INBOUND_SCHEMA(InOuntModeList, "InOuntModeList") { return {key("InOuntMode", &Self::InOuntMode)}; }
// The record names Mod and InOunt are not the keys used by the two lists, which are ModeCfg and
// InOuntMode.
PROTOCOL_INBOUND_SCHEMA(Mod, "Mod") {
    return {key("workMode", &Self::workMode), key("InOuntModeList", &Self::InOuntModeList)};
}
PROTOCOL_INBOUND_SCHEMA(ModeCfgList, "ModeCfgList") { return {key("ModeCfg", &Self::ModeCfg)}; }
// This is the outermost level of the channel modes: PersonnelChannelCfg, then ModeCfgList, then
// ModeCfg. Dropping a level here would no longer match the nesting of the document.
PROTOCOL_INBOUND_SCHEMA(PersonnelChannelCfg, "PersonnelChannelCfg") { return {key("ModeCfgList", &Self::ModeCfgList)}; }

PROTOCOL_INBOUND_SCHEMA(BasemapCfg, "BasemapCfg") {
    return {key("sourWidth", &Self::sourWidth), key("sourHeight", &Self::sourHeight)};
}

// BasemapCfg nests sourWidth and sourHeight, so these two are not direct keys of PictureCfg.
PROTOCOL_INBOUND_SCHEMA(PictureCfg, "PictureCfg") {
    return {
        key("enableUp", &Self::enableUp),
        key("enableDel", &Self::enableDel),
        key("useType", &Self::useType),
        key("sequence", &Self::sequence),
        key("BasemapCfg", &Self::BasemapCfg),
    };
}

}  // namespace protocol
