/*
 * Binds the JSON keys of a device's custom types and of a palm-print reply status to record
 * members; each key is spelled exactly like its member.
 */
#include "JSONStruct/Korva/CustomTypes.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(Korva_CustomType, "CustomType") {
    return {
        key("customType", &Self::customType),
        key("alias", &Self::alias),
    };
}

// Korva_CustomType elements of the list are bound by their own schema above.
PROTOCOL_INBOUND_SCHEMA(Korva_CustomTypeCfg, "customTypeList") {
    return {
        key("customTypeList", &Self::customTypeList),
    };
}

PROTOCOL_INBOUND_SCHEMA(KORVA_PPPVResponseStatus, "PPPVResponseStatus") {
    return {
        key("status", &Self::status),
        key("reason", &Self::reason),
        key("employeeNo", &Self::employeeNo),
        key("PPID", &Self::PPID),
    };
}

}  // namespace protocol
