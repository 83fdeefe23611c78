/*
 * Supplies the JSON keys for card-number checks, export progress, credential annexes and face data
 * batches. A check request lists CardNo records, not bare strings, and its reply lists pairs of
 * number and state.
 */
#include "JSONStruct/Personnel/CredentialInfo.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

PROTOCOL_INBOUND_SCHEMA(CardNoList, "cardNoList") { return {key("cardNoList", &Self::cardNoList)}; }

PROTOCOL_REPLY_SCHEMA(CardNoRes) {
    return {
        key("cardNo", &Self::cardNo),
        key("cardNoState", &Self::cardNoState),
    };
}

PROTOCOL_REPLY_SCHEMA(CardNoResListData) { return {key("cardNoResList", &Self::cardNoResList)}; }

PROTOCOL_REPLY_SCHEMA(ExportStatus) { return {key("progress", &Self::progress)}; }

PROTOCOL_REPLY_SCHEMA(ExportStatusData) { return {key("exportStatus", &Self::exportStatus)}; }

PROTOCOL_INBOUND_SCHEMA(CardInfo, "cardInfo") {
    return {
        key("cardNo", &Self::cardNo),
        key("ext", &Self::ext),
    };
}

// This record and the four below have the same body, a single ext object, so the root key is what
// tells them apart.
PROTOCOL_INBOUND_SCHEMA(FingerprintInfo, "fingerprintInfo") { return {key("ext", &Self::ext)}; }
PROTOCOL_INBOUND_SCHEMA(IrisInfo, "irisInfo") { return {key("ext", &Self::ext)}; }
PROTOCOL_INBOUND_SCHEMA(VoiceprintInfo, "voiceprintInfo") { return {key("ext", &Self::ext)}; }
PROTOCOL_INBOUND_SCHEMA(PPDataInfo, "PPDataInfo") { return {key("ext", &Self::ext)}; }
PROTOCOL_INBOUND_SCHEMA(FaceInfo, "faceInfo") { return {key("ext", &Self::ext)}; }

PROTOCOL_INBOUND_SCHEMA(FaceDataList, "faceDataList") { return {key("faceDataList", &Self::faceDataList)}; }

// The code is text here, while ChargeResult binds a number to the same key, so shared handling
// must not assume one type.
PROTOCOL_REPLY_SCHEMA(FaceDataResult) {
    return {
        key("guid", &Self::guid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(FaceDataResultListData) { return {key("faceDataResultList", &Self::faceDataResultList)}; }

}  // namespace personnelcommon
}  // namespace protocol
