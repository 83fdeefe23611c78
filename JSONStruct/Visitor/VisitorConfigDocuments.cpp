/*
 * Ties the visitor rights and advanced parameter records to their JSON keys, one schema for each
 * record, from a single right up to the list document.
 */
#include "JSONStruct/Visitor/VisitorConfigDocuments.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// The member is default_ because default is a C++ keyword. It has no skipEmpty, so false is
// written too.
PROTOCOL_INBOUND_SCHEMA(VisitorRight, "VisitorRight") {
    return {
        key("uuid", &Self::uuid).skipEmpty(),
        key("remark", &Self::remark).skipEmpty(),
        key("default", &Self::default_),
    };
}

PROTOCOL_INBOUND_SCHEMA(VisitorRightList, "VisitorRight") { return {key("VisitorRight", &Self::VisitorRight)}; }

// The elements are bare VisitorRight records; the VisitorRightList struct, which has the same name
// as this key, is not used here.
PROTOCOL_INBOUND_SCHEMA(VisitorRightListCfg, "VisitorRightListCfg") {
    return {key("VisitorRightList", &Self::VisitorRightList)};
}

PROTOCOL_INBOUND_SCHEMA(VisitorAdvanceParamCfg, "VisitorAdvanceParamCfg") {
    return {
        key("autoSyncInfoEnabled", &Self::autoSyncInfoEnabled),
        key("autoSyncInfoTimeInterval", &Self::autoSyncInfoTimeInterval),
        key("visitorAppointEnabled", &Self::visitorAppointEnabled),
        key("currentEventConfirmEnabled", &Self::currentEventConfirmEnabled),
    };
}

}  // namespace protocol
