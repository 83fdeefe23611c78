/*
 * Gives the keys for the counts a device reports about its stores. The plain counts are inbound
 * records with a root key, while the face-store report is a reply record without one, and
 * FengCountData nests that report under "FengCount".
 */
#include "JSONStruct/Personnel/DeviceCount.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

PROTOCOL_INBOUND_SCHEMA(CardInfoCount, "CardInfoCount") { return {key("cardNumber", &Self::cardNumber)}; }

PROTOCOL_INBOUND_SCHEMA(UserInfoCount, "UserInfoCount") { return {key("userNumber", &Self::userNumber)}; }

PROTOCOL_INBOUND_SCHEMA(FingerPrintNumber, "CardReaderCfg") { return {key("fingerPrintNum", &Self::fingerPrintNum)}; }

// The inner keys follow no common pattern ("cardNumber", "fingerPrintNum", "IrisNumber",
// "VPNumber"), so a new count needs its exact spelling.
PROTOCOL_INBOUND_SCHEMA(IrisInfoCount, "IrisInfoCount") { return {key("IrisNumber", &Self::IrisNumber)}; }

PROTOCOL_INBOUND_SCHEMA(VoiceprintInfoCount, "voiceprintInfoCount") { return {key("VPNumber", &Self::VPNumber)}; }

PROTOCOL_INBOUND_SCHEMA(PPCount, "PPCount") {
    return {
        key("PPAndPVNum", &Self::PPAndPVNum),
        key("maxPPAndPVNum", &Self::maxPPAndPVNum),
    };
}

// Two groups of three values, the second with the RecordDataNumber ending. Each value is bound as
// it stands: remain is not worked out from total and use.
PROTOCOL_REPLY_SCHEMA(FDCapacity) {
    return {
        key("total", &Self::total),
        key("use", &Self::use),
        key("remain", &Self::remain),
        key("maxRecordDataNumber", &Self::maxRecordDataNumber),
        key("useRecordDataNumber", &Self::useRecordDataNumber),
        key("remainRecordDataNumber", &Self::remainRecordDataNumber),
    };
}

PROTOCOL_REPLY_SCHEMA(FDRecordData) {
    return {
        key("FDID", &Self::FDID),
        key("faceLibType", &Self::faceLibType),
        key("name", &Self::name),
        key("recordDataNumber", &Self::recordDataNumber),
        key("libArmingType", &Self::libArmingType),
        key("libAttribute", &Self::libAttribute),
        key("personnelFileEnabled", &Self::personnelFileEnabled),
    };
}

// FDRecordDataInfo is a list, FDCapacity a single object. That member shares its type's name,
// which is why the struct spells the type as personnelcommon::FDCapacity. The total is a field of
// its own, not a sum taken over the libraries.
PROTOCOL_REPLY_SCHEMA(FaceStoreInfo) {
    return {
        key("requestURL", &Self::requestURL),
        key("statusCode", &Self::statusCode),
        key("statusString", &Self::statusString),
        key("subStatusCode", &Self::subStatusCode),
        key("errorCode", &Self::errorCode),
        key("errorMsg", &Self::errorMsg),
        key("FDRecordDataInfo", &Self::FDRecordDataInfo),
        key("totalRecordDataNumber", &Self::totalRecordDataNumber),
        key("FDCapacity", &Self::FDCapacity),
    };
}

PROTOCOL_REPLY_SCHEMA(FengCountData) { return {key("FengCount", &Self::FengCount)}; }

}  // namespace personnelcommon
}  // namespace protocol
