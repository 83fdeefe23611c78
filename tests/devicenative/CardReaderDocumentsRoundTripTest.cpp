// The card reader's configuration and capability documents write every key they read, in their
// order, under their own options: the device's own form and the gateway's form of the configuration
// alike.
#include <string>

#include "JSONStruct/DeviceNative/CardReaderConfig.h"
#include "JSONStruct/Korva/CardReaderConfig.h"
#include "support/RecordCases.h"

namespace {

const std::string kConfiguration =
    R"({"enable":true,"okLedPolarity":"ok3","errorLedPolarity":"er4","buzzerPolarity":"bu5",)"
    R"("swipeInterval":6,"pressTimeout":7,"enableFailAlarm":true,"maxReadCardFailNum":9,)"
    R"("enableTamperCheck":true,"offlineCheckTime":11,"fingerPrintCheckLevel":12,)"
    R"("useLocalController":true,"localControllerID":14,"localControllerReaderID":15,)"
    R"("cardReaderChannel":16,"fingerPrintImageQuality":17,"fingerPrintContrastTimeOut":18,)"
    R"("fingerPrintRecogizeInterval":19,"fingerPrintMatchFastMode":20,"fingerPrintModuleSensitive":21,)"
    R"("fingerPrintModuleLightCondition":"fi22","faceMatchThresholdN":23,"faceQuality":24,)"
    R"("faceRecogizeTimeOut":25,"faceRecogizeInterval":26,"cardReaderFunction":["ca27","ca127"],)"
    R"("cardReaderDescription":"ca28","faceImageSensitometry":29,"livingBodyDetect":true,)"
    R"("faceMatchThreshold1":31,"buzzerTime":32,"faceMatch1SecurityLevel":33,)"
    R"("faceMatchNSecurityLevel":34,"envirMode":"en35","liveDetLevelSet":"li36",)"
    R"("liveDetAntiAttackCntLimit":37,"enableLiveDetAntiAttack":true,"supportDelFPByID":true,)"
    R"("fingerPrintCapacity":40,"fingerPrintNum":41,"defaultVerifyMode":"de42",)"
    R"("faceRecogizeEnable":43,"FPAlgorithmVersion":"FP44","cardReaderVersion":"ca45",)"
    R"("enableReverseCardNo":true,"independSwipeIntervals":47,"maskFaceMatchThresholdN":48})";

const std::string kCapability =
    R"({"cardReaderNo":{"@min":3,"@max":4},"enable":"en5","okLedPolarity":{"@opt":"@o7"},)"
    R"("errorLedPolarity":{"@opt":"@o9"},"buzzerPolarity":{"@opt":"@o11"},"swipeInterval":{"@min":13,)"
    R"("@max":14},"pressTimeout":{"@min":16,"@max":17},"enableFailAlarm":"en18",)"
    R"("maxReadCardFailNum":{"@min":20,"@max":21},"enableTamperCheck":"en22",)"
    R"("offlineCheckTime":{"@min":24,"@max":25},"fingerPrintCheckLevel":{"@opt":"@o27"},)"
    R"("useLocalController":"us28","localControllerID":{"@min":30,"@max":31},)"
    R"("localControllerReaderID":{"@min":33,"@max":34},"cardReaderChannel":{"@opt":"@o36"},)"
    R"("fingerPrintImageQuality":{"@opt":"@o38"},"fingerPrintContrastTimeOut":{"@min":40,"@max":41},)"
    R"("fingerPrintRecogizeInterval":{"@min":43,"@max":44},"fingerPrintMatchFastMode":{"@min":46,)"
    R"("@max":47},"fingerPrintModuleSensitive":{"@min":49,"@max":50},)"
    R"("fingerPrintModuleLightCondition":{"@opt":"@o52"},"faceMatchThresholdN":{"@min":54,"@max":55},)"
    R"("faceQuality":{"@min":57,"@max":58},"faceRecogizeTimeOut":{"@min":60,"@max":61},)"
    R"("faceRecogizeInterval":{"@min":63,"@max":64},"cardReaderFunction":{"@opt":"@o66"},)"
    R"("cardReaderDescription":{"@min":68,"@max":69},"isSupportOfflineSendPermission":"true",)"
    R"("faceImageSensitometry":{"@min":72,"@max":73},"livingBodyDetect":"li74",)"
    R"("faceMatchThreshold1":{"@min":76,"@max":77},"buzzerTime":{"@min":79,"@max":80},)"
    R"("faceMatch1SecurityLevel":{"@opt":"@o82"},"faceMatchNSecurityLevel":{"@opt":"@o84"},)"
    R"("envirMode":{"@opt":"@o86"},"liveDetLevelSet":{"@opt":"@o88"},)"
    R"("liveDetAntiAttackCntLimit":{"@min":90,"@max":91},"enableLiveDetAntiAttack":"en92",)"
    R"("supportDelFPByID":"su93","fingerPrintCapacity":{"@min":95,"@max":96},)"
    R"("fingerPrintNum":{"@min":98,"@max":99},"defaultVerifyMode":{"@opt":"@o101"},)"
    R"("FPAlgorithmVersionCap":{"@min":103,"@max":104},"cardReaderVersion":{"@min":106,"@max":107},)"
    R"("faceRecogizeEnable":{"@opt":"@o109"},"enableReverseCardNo":"en110",)"
    R"("independSwipeIntervals":{"@min":112,"@max":113},"maskFaceMatchThresholdN":{"@min":115,)"
    R"("@max":116}})";

TEST(CardReaderDocuments, EveryKeyRoundTripsInWriterOrder) {
    sbtest::runRecordCases({
        sbtest::roundTrip<protocol::CardReaderCfgPer>("device configuration", kConfiguration),
        sbtest::roundTrip<protocol::Korva_CardReaderCfgReq>("gateway configuration", kConfiguration),
        sbtest::roundTrip<protocol::CardReaderCfgCap>("capability", kCapability),
    });
}

}  // namespace
