/*
 * Binds the JSON keys of the access controller's capability and configuration records to their
 * members. Most schemas are flat lists, while the larger ones join shared key runs with keys of
 * their own, in the order they are written. Nested objects are tied together by key text, each
 * with a schema of its own. Modifiers on single keys change how a value is read, written or
 * recorded in presentKeys, and one key hands its recording over to a hook.
 */
#include "JSONStruct/DeviceNative/CapabilityRecords.h"

#include "JSONStruct/DeviceNative/CardReaderKeyTables.h"
#include "JSONStruct/DeviceNative/WorkStatusKeyTables.h"

namespace protocol {

namespace {
// An "enableRS485Backup" whose option reads "false" counts as absent.
void recordRS485Backup(AcsHostCfg& r) {
    // Only the exact text "false" is left out. An option of "true" inserts the key, and so does an
    // empty option or "False". The hook reads the option, so the value must be filled in before it
    // runs.
    if (r.enableRS485Backup.opt != "false") r.presentKeys.insert("enableRS485Backup");
}
}  // namespace

// For "enableRS485Backup", notRecorded and whenRead belong together. Without notRecorded the key
// would be entered in presentKeys whatever its option says, and the hook's test would have no
// effect; without the hook the key would never be entered.
PROTOCOL_INBOUND_SCHEMA(AcsHostCfg, "AcsHostCfg") {
    return {
        key("enableRS485Backup", &Self::enableRS485Backup).notRecorded().whenRead(&recordRS485Backup),
        key("showCapPic", &Self::showCapPic),
        key("showCardNo", &Self::showCardNo),
        key("showUserInfo", &Self::showUserInfo),
        key("overlayUserInfo", &Self::overlayUserInfo),
        key("voicePrompt", &Self::voicePrompt),
        key("uploadCapPic", &Self::uploadCapPic),
        key("saveCapPic", &Self::saveCapPic),
        key("inputCardNo", &Self::inputCardNo),
        key("wifiDetect", &Self::wifiDetect),
        key("enable3G4G", &Self::enable3G4G),
        key("protocol", &Self::protocol),
        key("QRCodeEnabled", &Self::QRCodeEnabled),
    };
}

PROTOCOL_INBOUND_SCHEMA(RealteUserInfo, "RealteUserInfo") {
    return {key("enabled", &Self::enabled), key("userNameLen", &Self::userNameLen)};
}

// Pairs one status with the card reader it applies to.
PROTOCOL_INBOUND_SCHEMA(FingerPrintStatus, "FingerPrintStatus") {
    return {key("cardReaderNo", &Self::cardReaderNo), key("status", &Self::status)};
}

// Here &Self::FingerPrintStatus names the data member, not the record type of the same name above.
// The nested object is written between the mode and the employee number.
PROTOCOL_INBOUND_SCHEMA(DelFingerPrint, "DelFingerPrint") {
    return {
        key("delFingerPrintMode", &Self::delFingerPrintMode),
        key("FingerPrintStatus", &Self::FingerPrintStatus),
        key("employeeNo", &Self::employeeNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(ReadersCfg, "ReadersCfg") { return {key("oneRouteReadersNum", &Self::oneRouteReadersNum)}; }

// The key spellings, "startAntiSnealHost" included, are the text matched in the document, so
// changing one here would stop its value from being read.
PROTOCOL_INBOUND_SCHEMA(MultiHostAntiSneak, "MultiHostAntiSneak") {
    return {
        key("startAntiSnealHost", &Self::startAntiSnealHost),
        key("antiSnealHostNum", &Self::antiSnealHostNum),
        key("ReadersCfg", &Self::ReadersCfg),
    };
}

// "isSupportOfflineSendPermission" sets its own text modes for reading and writing a boolean.
// Other switches in this list, such as "supportDelFPByID", take the default handling of their
// member's type, so the modifier should not be copied or dropped without checking the device's
// format.
PROTOCOL_INBOUND_SCHEMA(CardReaderCfg, "CardReaderCfg") {
    // Twelve keys come first, then the shared recognition run, then nineteen more. The run has to
    // stay in the middle to keep the written order, and a key added to it also reaches every other
    // record that joins it.
    return Schema(cardreaderkeys::join({
        {
            key("cardReaderType", &Self::cardReaderType),
            key("okLedPolarity", &Self::okLedPolarity),
            key("errorLedPolarity", &Self::errorLedPolarity),
            key("buzzerLedPolarity", &Self::buzzerLedPolarity),
            key("swipeInterval", &Self::swipeInterval),
            key("pressTimeout", &Self::pressTimeout),
            key("enableFailAlarm", &Self::enableFailAlarm),
            key("maxReadCardFailNum", &Self::maxReadCardFailNum),
            key("enableTamperCheck", &Self::enableTamperCheck),
            key("QRCodeEnabled", &Self::QRCodeEnabled),
            key("offlineCheckTime", &Self::offlineCheckTime),
            key("fingerPrintCheckLevel", &Self::fingerPrintCheckLevel),
        },
        cardreaderkeys::recognition<Self>(),
        {
            key("envirMode", &Self::envirMode),
            key("liveDetLevelSet", &Self::liveDetLevelSet),
            key("enableLiveDetAntiAttack", &Self::enableLiveDetAntiAttack),
            key("cardReaderDescription", &Self::cardReaderDescription),
            key("isSupportOfflineSendPermission", &Self::isSupportOfflineSendPermission)
                .bools(BoolRead::TextTrue, BoolWrite::TextTrueOrFalse),
            key("faceImageSensitometryl", &Self::faceImageSensitometryl),
            key("livingBodyDetect", &Self::livingBodyDetect),
            key("faceMatchThreshold1", &Self::faceMatchThreshold1),
            key("buzzerTime", &Self::buzzerTime),
            key("liveDetAntiAttackCntLimit", &Self::liveDetAntiAttackCntLimit),
            key("faceMatch1SecurityLevel", &Self::faceMatch1SecurityLevel),
            key("faceMatchNSecurityLevel", &Self::faceMatchNSecurityLevel),
            key("supportDelFPByID", &Self::supportDelFPByID),
            key("defaultVerifyMode", &Self::defaultVerifyMode),
            key("fingerPrintCapacity", &Self::fingerPrintCapacity),
            key("fingerPrintNum", &Self::fingerPrintNum),
            key("enableFingerPrintNum", &Self::enableFingerPrintNum),
            key("faceRecogizeEnable", &Self::faceRecogizeEnable),
            key("independSwipeIntervals", &Self::independSwipeIntervals),
        },
    }));
}

// Each upgrade target has its own key, and "cardReaderFPAlgorithmUpgrade" is separate from
// "cardReaderUpgrade", so one being present says nothing about the other.
PROTOCOL_INBOUND_SCHEMA(AcsUpgrade, "AcsUpgrade") {
    return {
        key("hostUpgrade", &Self::hostUpgrade),
        key("cardReaderUpgrade", &Self::cardReaderUpgrade),
        key("localControllerUpgrade", &Self::localControllerUpgrade),
        key("channelControllerUpgrade", &Self::channelControllerUpgrade),
        key("extensionModuleUpgrade", &Self::extensionModuleUpgrade),
        key("smartLockUpgrade", &Self::smartLockUpgrade),
        key("cardReaderFPAlgorithmUpgrade", &Self::cardReaderFPAlgorithmUpgrade),
    };
}

// Opening and closing actions are separate keys: "triggerAlarmOut" and "triggerAlarmOutClose" fill
// different members, and neither is derived from the other.
PROTOCOL_INBOUND_SCHEMA(CaseSensor, "CaseSensor") {
    return {
        key("triggerHostBuzzer", &Self::triggerHostBuzzer),
        key("triggerCardReaderBuzzer", &Self::triggerCardReaderBuzzer),
        key("triggerAlarmOut", &Self::triggerAlarmOut),
        key("triggerDoorOpen", &Self::triggerDoorOpen),
        key("triggerDoorClose", &Self::triggerDoorClose),
        key("triggerAlarmOutClose", &Self::triggerAlarmOutClose),
        key("triggerAlarmInSetup", &Self::triggerAlarmInSetup),
        key("triggerAlarmInClose", &Self::triggerAlarmInClose),
    };
}

// The key "name" fills name_, so the trailing underscore never reaches the document.
// "isSupportCardModify" uses the same text boolean modes as the offline permission in
// CardReaderCfg.
PROTOCOL_INBOUND_SCHEMA(Card, "Card") {
    return {
        key("cardNo", &Self::cardNo),
        key("modifyParamType", &Self::modifyParamType),
        key("cardValid", &Self::cardValid),
        key("timeRangeBegin", &Self::timeRangeBegin),
        key("timeRangeEnd", &Self::timeRangeEnd),
        key("cardValidUnit", &Self::cardValidUnit),
        key("cardType", &Self::cardType),
        key("doorRight", &Self::doorRight),
        key("leaderCard", &Self::leaderCard),
        key("swipeNum", &Self::swipeNum),
        key("maxBelongGroup", &Self::maxBelongGroup),
        key("cardPassword", &Self::cardPassword),
        key("swipeTime", &Self::swipeTime),
        key("onlyPasswdOpen", &Self::onlyPasswdOpen),
        key("employeeNo", &Self::employeeNo),
        key("name", &Self::name_),
        key("departmentNo", &Self::departmentNo),
        key("schedulePlanNo", &Self::schedulePlanNo),
        key("schedulePlanType", &Self::schedulePlanType),
        key("isSupportCardModify", &Self::isSupportCardModify).bools(BoolRead::TextTrue, BoolWrite::TextTrueOrFalse),
    };
}

PROTOCOL_INBOUND_SCHEMA(MultiCard, "MultiCard") {
    return {
        key("swipeIntervalTimeout", &Self::swipeIntervalTimeout),
        key("remoteOpenDoor", &Self::remoteOpenDoor),
        key("maxMultiCardGroupNum", &Self::maxMultiCardGroupNum),
        key("maxGroupCombinationNum", &Self::maxGroupCombinationNum),
        key("offlineVerifyMode", &Self::offlineVerifyMode),
        key("maxGroupMember", &Self::maxGroupMember),
    };
}

// The using directive stays inside this body, so the work status helpers do not become visible to
// the other schemas.
PROTOCOL_INBOUND_SCHEMA(AcsWorkStatusCap, "AcsWorkStatus") {
    using namespace workstatuskeys;
    // Two shared runs are split by "netReaderOnlineStatus". That single key is wrapped in braces
    // because join takes lists of keys, and it stands between the runs to hold its place in the
    // written order.
    return Schema(join({
        {
            key("doorLogicalStatus", &Self::doorLogicalStatus),
            key("doorStatus", &Self::doorStatus),
            key("magneticStatus", &Self::magneticStatus),
            key("relayStatus", &Self::relayStatus),
            key("caseSensorStatus", &Self::caseSensorStatus),
            key("BatteryVoltage", &Self::BatteryVoltage),
            key("BatteryLowVoltage", &Self::BatteryLowVoltage),
            key("PowerSupplyStatus", &Self::PowerSupplyStatus),
        },
        interlockAndReaders<Self>(),
        {key("netReaderOnlineStatus", &Self::netReaderOnlineStatus)},
        alarmsAndChannels<Self>(),
        {
            key("whiteFaceNum", &Self::whiteFaceNum),
            key("blackFaceNum", &Self::blackFaceNum),
        },
    }));
}

PROTOCOL_INBOUND_SCHEMA(AntiSneak, "AntiSneak") { return {key("startCardReaderNo", &Self::startCardReaderNo)}; }

// All four limits ask for the same integer reading mode. A limit added without the modifier would
// be read in the default way and could treat the same document differently.
PROTOCOL_INBOUND_SCHEMA(MultiDoorInterlock, "MultiDoorInterlock") {
    return {
        key("maxMultiDoorInterlockGroup", &Self::maxMultiDoorInterlockGroup).ints(IntRead::TextElseValue),
        key("maxInterlockDoorNum", &Self::maxInterlockDoorNum).ints(IntRead::TextElseValue),
        key("minDelayTime", &Self::minDelayTime).ints(IntRead::TextElseValue),
        key("maxDelayTime", &Self::maxDelayTime).ints(IntRead::TextElseValue),
    };
}

// The root key is "TimeAccuracy" although the type is DateTimeAccuracy; ValidCfg uses that same
// text for its nested object.
PROTOCOL_INBOUND_SCHEMA(DateTimeAccuracy, "TimeAccuracy") {
    return {
        key("year", &Self::year),     key("month", &Self::month),   key("day", &Self::day),
        key("hour", &Self::hour),     key("minute", &Self::minute), key("second", &Self::second),
    };
}

// Middle level of the group document: "Group" holds "ValidCfg", which holds "TimeAccuracy", which
// holds the fields from "year" to "second".
PROTOCOL_INBOUND_SCHEMA(ValidCfg, "ValidCfg") {
    return {key("TimeAccuracy", &Self::TimeAccuracy), key("timeType", &Self::timeType)};
}

// The type name PersonGroup does not appear in the document, where the root key is "Group".
PROTOCOL_INBOUND_SCHEMA(PersonGroup, "Group") {
    return {key("ValidCfg", &Self::ValidCfg), key("groupName", &Self::groupName)};
}

// The capability is an object with a "text" key rather than a bare value, so its content is
// reached through the text member.
PROTOCOL_INBOUND_SCHEMA(IsSupportGetRegisterInfo, "isSupportGetRegisterInfo") { return {key("text", &Self::text)}; }

PROTOCOL_INBOUND_SCHEMA(DevDetailType, "DevDetailType") {
    return {key("IDCardReaderType", &Self::IDCardReaderType), key("screenType", &Self::screenType)};
}

// "DevDetailType" is a nested object with the reader and screen types, unlike "ACSDevType" beside
// it, which is a key of this record itself.
PROTOCOL_INBOUND_SCHEMA(ExternalDevCfg, "ExternalDevCfg") {
    return {
        key("IDCardUpMode", &Self::IDCardUpMode),
        key("cardVerifyMode", &Self::cardVerifyMode),
        key("ACSDevType", &Self::ACSDevType),
        key("doorMode", &Self::doorMode),
        key("DevDetailType", &Self::DevDetailType),
    };
}

}  // namespace protocol
