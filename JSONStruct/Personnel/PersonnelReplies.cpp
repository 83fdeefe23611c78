/*
 * Lays out the small answers of jobs: a GUID, the failed items and the percentage.
 */
#include "JSONStruct/Personnel/PersonnelReplies.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

PROTOCOL_REPLY_SCHEMA(GuidData) {
    return {key("guid", &Self::guid)};
}

// An inbound record that replies nest as well: PercentData lists it, so a key changed here alters
// both directions.
PROTOCOL_INBOUND_SCHEMA(FailureRecord, "failureRecord") {
    return {
        key("index", &Self::index),
        key("code", &Self::code),
        key("msg", &Self::msg),
    };
}

PROTOCOL_INBOUND_SCHEMA(ErrorCodes, "ErrorCodes") {
    return {key("failureRecordList", &Self::failureRecordList)};
}

PROTOCOL_REPLY_SCHEMA(PercentData) {
    return {
        key("percent", &Self::percent),
        key("failureRecordList", &Self::failureRecordList),
    };
}

}  // namespace personnelcommon
}  // namespace protocol
