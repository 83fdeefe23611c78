/*
 * Holds one card reader's settings as plain members with defaults of zero, false or empty. The key
 * table comes from a shared template instantiated for this type, which makes the member names and
 * types part of a contract with that template.
 */
#pragma once
// A device's card-reader configuration document.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Members keep their spelling, "Recogize" included, because the template can reach them only by
// name; the exception is FPAlgorithmVersion.
struct Korva_CardReaderCfgReq : IInboundData {
    bool enable = false;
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
    // The one list in the record; its entries are texts.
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
    // An int, unlike the bool switches such as enable and enableTamperCheck, so values other than
    // 0 and 1 can be held.
    int faceRecogizeEnable = 0;
    // Passed to the shared table as a member pointer, so its name is chosen in the source file,
    // not in the template.
    std::string FPAlgorithmVersion;
    std::string cardReaderVersion;
    bool enableReverseCardNo = false;
    int independSwipeIntervals = 0;
    int maskFaceMatchThresholdN = 0;
    PROTOCOL_INBOUND_RECORD(Korva_CardReaderCfgReq)
};

}  // namespace protocol
