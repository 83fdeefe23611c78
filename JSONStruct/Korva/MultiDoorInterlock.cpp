/*
 * Ties the interlock's JSON keys to its records: the outer configuration holds an enable flag and
 * a list of groups, each with door numbers and a delay.
 */
#include "JSONStruct/Korva/MultiDoorInterlock.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(Korva_MultiDoorGroup, "MultiDoorGroup") {
    return {
        key("id", &Self::id),
        key("doorNoList", &Self::doorNoList),
        key("delayTime", &Self::delayTime),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_MultiDoorInterLockCfg, "MultiDoorInterLockCfg") {
    return {
        key("enable", &Self::enable),
        key("MultiDoorGroup", &Self::MultiDoorGroup),
    };
}

}  // namespace protocol
