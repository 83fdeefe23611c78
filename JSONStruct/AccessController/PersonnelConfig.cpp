/*
 * Binds the key names of the person configuration and of the download replies to the members of
 * their records. AccessParamCfg is the outermost request: its list holds PersonnelConfigInfo
 * entries, which in turn hold the user, card and fingerprint settings, each bound by its own
 * schema. A member without a key() entry here has no binding, so a new field needs a line in both
 * the struct and its schema.
 */
#include "JSONStruct/AccessController/PersonnelConfig.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(UserCfgInfo, "UserCfgInfo") {
    return {
        key("belongGroup", &Self::belongGroup),
        key("userVerifyMode", &Self::userVerifyMode),
    };
}

PROTOCOL_INBOUND_SCHEMA(CardCfgInfo, "CardCfgInfo") {
    return {
        key("cardNo", &Self::cardNo),
        key("belongGroup", &Self::belongGroup),
        key("leaderCard", &Self::leaderCard),
    };
}

PROTOCOL_INBOUND_SCHEMA(FingerPrintCfg, "FingerPrintCfg") {
    return {
        key("cardNo", &Self::cardNo),
        key("fingerPrintID", &Self::fingerPrintID),
        key("leaderFP", &Self::leaderFP),
    };
}

// The nested keys UserCfgInfo, CardCfgInfoList and FingerPrintCfgList start with a capital, unlike
// the two keys before them; the spelling is part of the key.
PROTOCOL_INBOUND_SCHEMA(PersonnelConfigInfo, "personnelConfigInfo") {
    return {
        key("personnelGuid", &Self::personnelGuid),
        key("employeeNo", &Self::employeeNo),
        key("UserCfgInfo", &Self::UserCfgInfo),
        key("CardCfgInfoList", &Self::CardCfgInfoList),
        key("FingerPrintCfgList", &Self::FingerPrintCfgList),
    };
}

PROTOCOL_INBOUND_SCHEMA(AccessParamCfg, "accessParamCfg") {
    return {
        key("operationType", &Self::operationType),
        key("personnelConfigInfoList", &Self::personnelConfigInfoList),
    };
}

PROTOCOL_REPLY_SCHEMA(DownloadedPersonData) { return {key("downloadedPerson", &Self::downloadedPerson)}; }

PROTOCOL_REPLY_SCHEMA(DownloadedCard) {
    return {
        key("personnelGuid", &Self::personnelGuid),
        key("employeeNo", &Self::employeeNo),
        key("employeeName", &Self::employeeName),
        key("cardNoList", &Self::cardNoList),
    };
}

PROTOCOL_REPLY_SCHEMA(DownloadedCardListData) { return {key("downloadedCardList", &Self::downloadedCardList)}; }

}  // namespace protocol
