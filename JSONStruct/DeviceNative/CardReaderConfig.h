/*
 * Pairs a capability record, built mostly from range and option leaves, with a value record of
 * ints, bools and texts for the same settings. Member names have to agree between the two, because
 * the shared key tables are templates that take &R::name from whichever record they are given; the
 * member types may differ. The download status is separate and holds a list of per-reader statuses
 * by value.
 */
#pragma once
// A card reader's configuration in the device's own form: the capability (ranges and options) and the
// configuration values, both under the root key "CardReaderCfg"; and the credential download status.
#include <string>
#include <vector>

#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Switches such as enable are texts here but bools in CardReaderCfgPer, since this record
// describes what a setting may be, not what it is. Do not copy members across by name without
// converting them. Only this record of the two has a cardReaderNo.
struct CardReaderCfgCap : IInboundData {
    CardReaderNoCap cardReaderNo;
    std::string enable;
    OkLedPolarityCap okLedPolarity;
    ErrorLedPolarityCap errorLedPolarity;
    BuzzerPolarityCap buzzerPolarity;
    SwipeIntervalCap swipeInterval;
    PressTimeoutCap pressTimeout;
    std::string enableFailAlarm;
    MaxReadCardFailNumCap maxReadCardFailNum;
    std::string enableTamperCheck;
    OfflineCheckTimeCap offlineCheckTime;
    FingerPrintCheckLevelCap fingerPrintCheckLevel;
    std::string useLocalController;
    LocalControllerIDCap localControllerID;
    LocalControllerReaderIDCap localControllerReaderID;
    CardReaderChannelCap cardReaderChannel;
    FingerPrintImageQualityCap fingerPrintImageQuality;
    FingerPrintContrastTimeOutCap fingerPrintContrastTimeOut;
    FingerPrintRecogizeIntervalCap fingerPrintRecogizeInterval;
    FingerPrintMatchFastModeCap fingerPrintMatchFastMode;
    FingerPrintModuleSensitiveCap fingerPrintModuleSensitive;
    FingerPrintModuleLightConditionCap fingerPrintModuleLightCondition;
    FaceMatchThresholdNCap faceMatchThresholdN;
    FaceQualityCap faceQuality;
    FaceRecogizeTimeOutCap faceRecogizeTimeOut;
    FaceRecogizeIntervalCap faceRecogizeInterval;
    CardReaderFunctionCap cardReaderFunction;
    CardReaderDescriptionCap cardReaderDescription;
    bool isSupportOfflineSendPermission = false;  // set by the text "true" only; a read never clears it
    FaceImageSensitometryCap faceImageSensitometry;
    std::string livingBodyDetect;
    FaceMatchThreshold1Cap faceMatchThreshold1;
    BuzzerTimeCap buzzerTime;
    FaceMatch1SecurityLevelCap faceMatch1SecurityLevel;
    FaceMatchNSecurityLevelCap faceMatchNSecurityLevel;
    EnvirModeCap envirMode;
    LiveDetLevelSetCap liveDetLevelSet;
    LiveDetAntiAttackCntLimitCap liveDetAntiAttackCntLimit;
    std::string enableLiveDetAntiAttack;
    std::string supportDelFPByID;
    FingerPrintCapacityCap fingerPrintCapacity;
    FingerPrintNumCap fingerPrintNum;
    DefaultVerifyModeCap defaultVerifyMode;
    FPAlgorithmVersionCap fPAlgorithmVersionCap;
    CardReaderVersionCap cardReaderVersion;
    FaceRecogizeEnableCap faceRecogizeEnable;
    std::string enableReverseCardNo;
    IndependSwipeIntervalsCap independSwipeIntervals;
    MaskFaceMatchThresholdNCap maskFaceMatchThresholdN;
    PROTOCOL_INBOUND_RECORD(CardReaderCfgCap)
};

// Carries no reader number, so the caller has to remember which reader a configuration belongs to.
// Numbers start at 0 and switches at false, which means a default cannot be told from a sent 0 or
// false by its value alone.
struct CardReaderCfgPer : IInboundData {
    bool enable = false;
    // The polarities are texts, as are fingerPrintModuleLightCondition, envirMode, liveDetLevelSet
    // and defaultVerifyMode further down, although numeric settings surround them.
    std::string okLedPolarity;
    std::string errorLedPolarity;
    std::string buzzerPolarity;
    int swipeInterval = 0;
    int pressTimeout = 0;
    bool enableFailAlarm = false;
    int maxReadCardFailNum = 0;
    bool enableTamperCheck = false;
    int offlineCheckTime = 0;
    int fingerPrintCheckLevel = 0;
    // The switch and the two local controller numbers below are stored independently. Setting this
    // to false does not reset the numbers, so a reader of the record should look at the switch
    // first.
    bool useLocalController = false;
    int localControllerID = 0;
    int localControllerReaderID = 0;
    int cardReaderChannel = 0;
    int fingerPrintImageQuality = 0;
    int fingerPrintContrastTimeOut = 0;
    int fingerPrintRecogizeInterval = 0;
    int fingerPrintMatchFastMode = 0;
    int fingerPrintModuleSensitive = 0;
    std::string fingerPrintModuleLightCondition;
    int faceMatchThresholdN = 0;
    int faceQuality = 0;
    int faceRecogizeTimeOut = 0;
    int faceRecogizeInterval = 0;
    // The one list in this record: a reader may have several functions at once. Empty means that
    // none was read or none was sent.
    std::vector<std::string> cardReaderFunction;
    std::string cardReaderDescription;
    int faceImageSensitometry = 0;
    bool livingBodyDetect = false;
    int faceMatchThreshold1 = 0;
    int buzzerTime = 0;
    int faceMatch1SecurityLevel = 0;
    int faceMatchNSecurityLevel = 0;
    std::string envirMode;
    std::string liveDetLevelSet;
    int liveDetAntiAttackCntLimit = 0;
    bool enableLiveDetAntiAttack = false;
    bool supportDelFPByID = false;
    int fingerPrintCapacity = 0;
    int fingerPrintNum = 0;
    std::string defaultVerifyMode;
    // An int, unlike the bool switches in this record, so values other than 0 and 1 survive.
    // Testing it as a plain condition would merge every nonzero value into one.
    int faceRecogizeEnable = 0;
    std::string fPAlgorithmVersion;
    std::string cardReaderVersion;
    bool enableReverseCardNo = false;
    int independSwipeIntervals = 0;
    int maskFaceMatchThresholdN = 0;
    PROTOCOL_INBOUND_RECORD(CardReaderCfgPer)
};

// The status of one card reader in a credential download (root key "cardReaderStatus").
struct CardReaderStatus : IInboundData {
    // A number here, whereas ClearCredInfo holds its cardReaderNo as text; matching the two
    // requires a conversion.
    int cardReaderNo = 0;
    std::string cardReaderStatus;
    std::string credentialsNo;
    int credentialsType = 0;
    PROTOCOL_INBOUND_RECORD(CardReaderStatus)
};

// Holds one entry per reader plus a recvStatus text for the whole download. The entries own their
// texts, so a copy of this record stays valid after the original is gone.
struct CredDownloadStatus : IInboundData {
    std::vector<CardReaderStatus> cardReaderStatusList;
    std::string recvStatus;
    PROTOCOL_INBOUND_RECORD(CredDownloadStatus)
};

}  // namespace protocol
