/*
 * Defines the keys of fingerprint, face, credential clearing and multi-card records. Fingerprint
 * settings and search results reuse the same FingerCfg, the first as a single object and the
 * second as a list, so a change to its keys affects both documents. The multi-card settings
 * similarly hold a list of groups.
 */
#include "JSONStruct/DeviceNative/CredentialDocuments.h"

#include "JSONStruct/DeviceNative/SearchResultKeyTables.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(FingerCfg, "FingerCfg") {
    return {
        key("cardNo", &Self::cardNo),
        key("fingerPrintId", &Self::fingerPrintId),
        key("fingerType", &Self::fingerType),
        key("fingerData", &Self::fingerData),
        key("employeeNo", &Self::employeeNo),
        key("leaderFP", &Self::leaderFP),
        key("enableCardReader", &Self::enableCardReader),
        key("readerRecognition", &Self::readerRecognition),
    };
}

PROTOCOL_INBOUND_SCHEMA(FingerPrintConfig, "FingerPrintCfg") { return {key("FingerCfg", &Self::fingerCfg)}; }

// The list is appended to the key run from searchresultkeys::head, which takes this record as its
// template argument. Since the list key is not recorded, judge an empty page by the vector and the
// match counts, not by the recorded keys.
PROTOCOL_INBOUND_SCHEMA(FingerPrintSearch, "FingerPrintInfo") {
    return Schema(schema::join({searchresultkeys::head<Self>(),
                                {key("FingerPrintList", &Self::fingerPrintList).notRecorded()}}));
}

PROTOCOL_INBOUND_SCHEMA(FaceParamDVR, "FaceParamDVR") {
    return {
        key("cardNo", &Self::cardNo),
        key("faceId", &Self::faceId),
        key("faceDataType", &Self::faceDataType),
        key("faceData", &Self::faceData),
    };
}

PROTOCOL_INBOUND_SCHEMA(FaceParamConfig, "FaceParamConfig") { return {key("FaceParamDVR", &Self::faceParamDVR)}; }

PROTOCOL_INBOUND_SCHEMA(ClearCredInfo, "ClearCredInfo") { return {key("cardReaderNo", &Self::cardReaderNo)}; }

PROTOCOL_INBOUND_SCHEMA(MultiAuthGroupCfg, "GroupCfg") {
    return {key("enable", &Self::enable), key("ValidPeriodCfg", &Self::validPeriodCfg), key("groupName", &Self::groupName)};
}

// The elements of GroupCfgList are AuthGroupCfg records, not MultiAuthGroupCfg, although both use
// the root key "GroupCfg". A key added to MultiAuthGroupCfg therefore does not appear in this
// list.
PROTOCOL_INBOUND_SCHEMA(MultiCardCfg, "MultiCardCfg") {
    return {
        key("enable", &Self::enable),
        key("swipeIntervalTimeout", &Self::swipeIntervalTimeout),
        key("GroupCfgList", &Self::groupCfgList),
    };
}

}  // namespace protocol
