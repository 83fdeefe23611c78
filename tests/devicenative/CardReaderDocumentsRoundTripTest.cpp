// The card reader's configuration and capability documents write every key they read, in their
// order, under their own options: the device's own form, the gateway's form of the configuration and
// the access-control parameters' capability alike.
#include <string>

#include "JSONStruct/DeviceNative/CapabilityRecords.h"
#include "JSONStruct/DeviceNative/CardReaderConfig.h"
#include "JSONStruct/Korva/CardReaderConfig.h"
#include "support/RecordCases.h"

namespace {

// The values are chosen to expose mixed-up fields. A number is the key's place plus one:
// swipeInterval is the fifth key and holds 6. A text joins two letters of its key to that number,
// as in "ok3". Booleans can't carry a number, so two swapped switches that are both true would go
// unnoticed. The second element of cardReaderFunction adds 100 to the first, which shows that the
// whole list is kept, in order. A new key belongs at the place where the writer puts it.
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

// Here the numbering also counts the enclosing objects: cardReaderNo takes 2, its @min 3 and its
// @max 4, then enable gets "en5". Ranges use @min and @max, option lists @opt, and the switches
// that are booleans in the configuration are texts. The order isn't the configuration's either:
// faceRecogizeEnable follows cardReaderVersion here, but comes before FPAlgorithmVersion there. An
// edit to one constant therefore can't be copied blindly to the other.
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

// The access-control parameters' card reader capability, in its own key order.
const std::string kParameterCapability =
    R"({"cardReaderType":{"opt":"op3"},"okLedPolarity":{"opt":"op5"},"errorLedPolarity":{"opt":"op7"},)"
    R"("buzzerLedPolarity":{"opt":"op9"},"swipeInterval":{"min":11,"max":12},"pressTimeout":{"min":14,)"
    R"("max":15},"enableFailAlarm":"en16","maxReadCardFailNum":{"min":18,"max":19},"enableTamperCheck":"en20",)"
    R"("QRCodeEnabled":"QR21","offlineCheckTime":{"min":23,"max":24},"fingerPrintCheckLevel":{"opt":"op26"},)"
    R"("cardReaderChannel":{"opt":"op28"},"fingerPrintImageQuality":{"min":30,"max":31},)"
    R"("fingerPrintContrastTimeOut":{"min":33,"max":34},"fingerPrintRecogizeInterval":{"min":36,"max":37},)"
    R"("fingerPrintMatchFastMode":{"min":39,"max":40},"fingerPrintModuleSensitive":{"min":42,"max":43},)"
    R"("fingerPrintModuleLightCondition":{"opt":"op45"},"faceMatchThresholdN":{"min":47,"max":48},)"
    R"("faceQuality":{"@min":50,"@max":51},"faceRecogizeTimeOut":{"min":53,"max":54},)"
    R"("faceRecogizeInterval":{"min":56,"max":57},"cardReaderFunction":{"opt":"op59"},)"
    R"("envirMode":{"opt":"op61"},"liveDetLevelSet":{"opt":"op63"},"enableLiveDetAntiAttack":{"opt":"op65"},)"
    R"("cardReaderDescription":{"min":67,"max":68},"isSupportOfflineSendPermission":"true",)"
    R"("faceImageSensitometryl":{"min":71,"max":72},"livingBodyDetect":{"opt":"op74"},)"
    R"("faceMatchThreshold1":{"min":76,"max":77},"buzzerTime":{"min":79,"max":80},)"
    R"("liveDetAntiAttackCntLimit":{"min":82,"max":83},"faceMatch1SecurityLevel":{"opt":"op85"},)"
    R"("faceMatchNSecurityLevel":{"opt":"op87"},"supportDelFPByID":{"opt":"op89"},)"
    R"("defaultVerifyMode":{"opt":"op91"},"fingerPrintCapacity":{"min":93,"max":94},)"
    R"("fingerPrintNum":{"min":96,"max":97},"enableFingerPrintNum":{"opt":"op99"},)"
    R"("faceRecogizeEnable":{"opt":"op101"},"independSwipeIntervals":{"min":103,"max":104}})";

// Input and expected output are the same text, so a key that is read but not written, written
// under another spelling or written elsewhere shows up as a difference. That makes the constants'
// spelling part of the contract. In the parameters' capability this includes buzzerLedPolarity,
// faceImageSensitometryl, and faceQuality, whose range alone uses @min and @max while the others
// there use plain min and max.
TEST(CardReaderDocuments, EveryKeyRoundTripsInWriterOrder) {
    // Both configuration types share one constant, so they must agree on keys, value kinds and
    // order; a key added to just one of them needs a constant of its own. The two capability types
    // can't share, as their keys, option spelling and order differ. The value numbers let a
    // failure be traced: "op45" appearing under another key points to
    // fingerPrintModuleLightCondition as the field it came from.
    sbtest::runRecordCases({
        sbtest::roundTrip<protocol::CardReaderCfgPer>("device configuration", kConfiguration),
        sbtest::roundTrip<protocol::Korva_CardReaderCfgReq>("gateway configuration", kConfiguration),
        sbtest::roundTrip<protocol::CardReaderCfgCap>("capability", kCapability),
        sbtest::roundTrip<protocol::CardReaderCfg>("parameters' capability", kParameterCapability),
    });
}

}  // namespace
