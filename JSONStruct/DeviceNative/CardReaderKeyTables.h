#pragma once
// Key tables of a card reader's configuration, shared by the device's own configuration document, its
// capability document (the same keys, as ranges and options), the configuration document read
// through the device gateway and the access-control parameters' card reader capability. Source-side
// only: a header that includes the codec is never installed.
#include "Protocol/JSONStruct/KeyRuns.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace cardreaderkeys {

// From "enable" to "localControllerReaderID".
template <class R>
std::vector<schema::Field> head() {
    using D = schema::Def<R>;
    return {
        D::key("enable", &R::enable),
        D::key("okLedPolarity", &R::okLedPolarity),
        D::key("errorLedPolarity", &R::errorLedPolarity),
        D::key("buzzerPolarity", &R::buzzerPolarity),
        D::key("swipeInterval", &R::swipeInterval),
        D::key("pressTimeout", &R::pressTimeout),
        D::key("enableFailAlarm", &R::enableFailAlarm),
        D::key("maxReadCardFailNum", &R::maxReadCardFailNum),
        D::key("enableTamperCheck", &R::enableTamperCheck),
        D::key("offlineCheckTime", &R::offlineCheckTime),
        D::key("fingerPrintCheckLevel", &R::fingerPrintCheckLevel),
        D::key("useLocalController", &R::useLocalController),
        D::key("localControllerID", &R::localControllerID),
        D::key("localControllerReaderID", &R::localControllerReaderID),
    };
}

// The reader's channel, fingerprint and face recognition: "cardReaderChannel" to "cardReaderFunction"
// (also in the access-control parameters' card reader capability).
template <class R>
std::vector<schema::Field> recognition() {
    using D = schema::Def<R>;
    return {
        D::key("cardReaderChannel", &R::cardReaderChannel),
        D::key("fingerPrintImageQuality", &R::fingerPrintImageQuality),
        D::key("fingerPrintContrastTimeOut", &R::fingerPrintContrastTimeOut),
        D::key("fingerPrintRecogizeInterval", &R::fingerPrintRecogizeInterval),
        D::key("fingerPrintMatchFastMode", &R::fingerPrintMatchFastMode),
        D::key("fingerPrintModuleSensitive", &R::fingerPrintModuleSensitive),
        D::key("fingerPrintModuleLightCondition", &R::fingerPrintModuleLightCondition),
        D::key("faceMatchThresholdN", &R::faceMatchThresholdN),
        D::key("faceQuality", &R::faceQuality),
        D::key("faceRecogizeTimeOut", &R::faceRecogizeTimeOut),
        D::key("faceRecogizeInterval", &R::faceRecogizeInterval),
        D::key("cardReaderFunction", &R::cardReaderFunction),
    };
}

// From "faceImageSensitometry" to "defaultVerifyMode".
template <class R>
std::vector<schema::Field> middle() {
    using D = schema::Def<R>;
    return {
        D::key("faceImageSensitometry", &R::faceImageSensitometry),
        D::key("livingBodyDetect", &R::livingBodyDetect),
        D::key("faceMatchThreshold1", &R::faceMatchThreshold1),
        D::key("buzzerTime", &R::buzzerTime),
        D::key("faceMatch1SecurityLevel", &R::faceMatch1SecurityLevel),
        D::key("faceMatchNSecurityLevel", &R::faceMatchNSecurityLevel),
        D::key("envirMode", &R::envirMode),
        D::key("liveDetLevelSet", &R::liveDetLevelSet),
        D::key("liveDetAntiAttackCntLimit", &R::liveDetAntiAttackCntLimit),
        D::key("enableLiveDetAntiAttack", &R::enableLiveDetAntiAttack),
        D::key("supportDelFPByID", &R::supportDelFPByID),
        D::key("fingerPrintCapacity", &R::fingerPrintCapacity),
        D::key("fingerPrintNum", &R::fingerPrintNum),
        D::key("defaultVerifyMode", &R::defaultVerifyMode),
    };
}

using schema::join;

// The configuration's whole table, in writer order. The record gives the member of "FPAlgorithmVersion": the
// device-native documents begin their member names with a small letter, the other records spell the key as is.
template <class R>
schema::Schema configuration(std::string R::*fpAlgorithmVersion) {
    using D = schema::Def<R>;
    return schema::Schema(join({head<R>(),
                                recognition<R>(),
                                {D::key("cardReaderDescription", &R::cardReaderDescription)},
                                middle<R>(),
                                {
                                    D::key("faceRecogizeEnable", &R::faceRecogizeEnable),
                                    D::key("FPAlgorithmVersion", fpAlgorithmVersion),
                                    D::key("cardReaderVersion", &R::cardReaderVersion),
                                    D::key("enableReverseCardNo", &R::enableReverseCardNo),
                                    D::key("independSwipeIntervals", &R::independSwipeIntervals),
                                    D::key("maskFaceMatchThresholdN", &R::maskFaceMatchThresholdN),
                                }}));
}

}  // namespace cardreaderkeys
}  // namespace protocol
