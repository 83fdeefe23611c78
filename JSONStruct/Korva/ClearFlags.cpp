/*
 * Maps clear requests to JSON as two levels: an outer record with its own root key, and under
 * "ClearFlags" a set of booleans. Plan clearing has its own flag set, while the group, anti-sneak
 * and event linkage requests share another.
 */
#include "JSONStruct/Korva/ClearFlags.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// These flags lack onlyTrue, so a false one is not dropped on that account.
PROTOCOL_INBOUND_SCHEMA(Korva_ClearPlansFlags, "ClearFlags") {
    return {
        key("doorStatusWeekPlan", &Self::doorStatusWeekPlan),
        key("cardReaderWeekPlan", &Self::cardReaderWeekPlan),
        key("userRightWeekPlan", &Self::userRightWeekPlan),
        key("doorStatusHolidayPlan", &Self::doorStatusHolidayPlan),
        key("cardReaderHolidayPlan", &Self::cardReaderHolidayPlan),
        key("userRightHolidayPlan", &Self::userRightHolidayPlan),
        key("doorStatusHolidayGroup", &Self::doorStatusHolidayGroup),
        key("cardReaderHolidayGroup", &Self::cardReaderHolidayGroup),
        key("userRightHolidayGroup", &Self::userRightHolidayGroup),
        key("doorStatusTemplate", &Self::doorStatusTemplate),
        key("cardReaderTemplate", &Self::cardReaderTemplate),
        key("userRightTemplate", &Self::userRightTemplate),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_ClearPlansCfg, "ClearPlansCfg") {
    return {
        key("ClearFlags", &Self::ClearFlags),
    };
}

// Has the same root key as the plans' flags but a different set of keys. With only groupCfg true,
// the object is {"groupCfg": true}; the two false flags are left out.
PROTOCOL_INBOUND_SCHEMA(Korva_ClearFlags, "ClearFlags") {
    return {
        key("groupCfg", &Self::groupCfg).onlyTrue(),
        key("antiSneak", &Self::antiSneak).onlyTrue(),
        key("eventCardLinkage", &Self::eventCardLinkage).onlyTrue(),
    };
}

// This request and the two below differ in root key alone. The flag is not set by the choice of
// record: the caller must set groupCfg to get {"ClearFlags": {"groupCfg": true}}.
PROTOCOL_INBOUND_SCHEMA(Korva_ClearGroupCfg, "ClearGroupCfg") {
    return {
        key("ClearFlags", &Self::ClearFlags),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_ClearAntiSneakCfg, "ClearAntiSneakCfg") {
    return {
        key("ClearFlags", &Self::ClearFlags),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_ClearEventCardLinkageCfg, "ClearEventCardLinkageCfg") {
    return {
        key("ClearFlags", &Self::ClearFlags),
    };
}

}  // namespace protocol
