/*
 * Lists the JSON keys for card lookups, the default number and the persons file. Requests name a
 * root key, whereas replies are declared without one and take their key from the record around
 * them, as CardInfowithPguidData does for the found card and its holder.
 */
#include "JSONStruct/Personnel/CardQuery.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

PROTOCOL_INBOUND_SCHEMA(CardQueryCondition, "cardQueryCondition") {
    return {
        key("personnelInfo", &Self::personnelInfo),
        key("queryType", &Self::queryType),
        key("cardNo", &Self::cardNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(CardNo, "cardNo") { return {key("cardNo", &Self::cardNo)}; }

// The key ends in capital "GUID", unlike "personnelGuid" in the biometric data records, so the two
// are not interchangeable.
PROTOCOL_REPLY_SCHEMA(CardInfowithPguid) {
    return {
        key("personnelGUID", &Self::personnelGUID),
        key("card", &Self::card),
    };
}

PROTOCOL_REPLY_SCHEMA(CardInfowithPguidData) {
    return {
        key("cardInfowithPguid", &Self::cardInfowithPguid),
        key("personnelResp", &Self::personnelResp),
    };
}

PROTOCOL_REPLY_SCHEMA(DefaultSnData) { return {key("defaultSn", &Self::defaultSn)}; }

PROTOCOL_INBOUND_SCHEMA(PersonnelDataFile, "personnelDataFile") {
    return {
        key("fileType", &Self::fileType),
        key("fileName", &Self::fileName),
        key("exportFaceKey", &Self::exportFaceKey),
        key("fieldList", &Self::fieldList),
    };
}

PROTOCOL_INBOUND_SCHEMA(ImportFaces, "ImportFaces") { return {key("ImportFaces", &Self::ImportFaces_)}; }

}  // namespace personnelcommon
}  // namespace protocol
