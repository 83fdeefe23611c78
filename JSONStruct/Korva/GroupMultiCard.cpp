/*
 * Binds the JSON keys of the multi-card documents to record members. The schemas nest from the
 * outside in: the configuration holds a list of groups and each group a list of combinations, so a
 * key added at one level needs its member in that level's record.
 */
#include "JSONStruct/Korva/GroupMultiCard.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(Korva_GroupCombina, "GroupCombina") {
    return {
        key("enable", &Self::enable),
        key("memberNum", &Self::memberNum),
        key("sequenceNo", &Self::sequenceNo),
        key("groupNo", &Self::groupNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_GroupCfg, "Grou") {
    return {
        key("id", &Self::id),
        key("enable", &Self::enable),
        key("enableOfflineVerifyMode", &Self::enableOfflineVerifyMode),
        key("templateNo", &Self::templateNo),
        key("GroupCombination", &Self::GroupCombination).notRecorded(),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_MultiCardCfg, "MultiCardCfg") {
    return {
        key("enable", &Self::enable),
        key("swipeIntervalTimeout", &Self::swipeIntervalTimeout),
        key("GroupCfg", &Self::GroupCfg).notRecorded(),
    };
}

}  // namespace protocol
