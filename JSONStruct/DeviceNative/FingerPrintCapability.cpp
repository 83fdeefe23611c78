/*
 * Maps the JSON keys of the fingerprint capability, the configuration progress and the deletion
 * progress. A card reader's entry exists as two types, one for the capability and one for actual
 * values, and both draw on one key list.
 */
#include "JSONStruct/DeviceNative/FingerPrintCapability.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// One card reader's status entry: its capability and its value have the same keys.
template <class R>
static schema::Schema readerStatusKeys() {
    using D = schema::Def<R>;
    // Only the member names have to agree: id is an IdCap in StatusList and an int in
    // FingerStatus, and &R::id takes the type from R.
    return {D::key("id", &R::id), D::key("cardReaderRecvStatus", &R::cardReaderRecvStatus), D::key("errorMsg", &R::errorMsg)};
}

PROTOCOL_INBOUND_SCHEMA(StatusList, "StatusList") { return readerStatusKeys<Self>(); }

// The key "StatusList" holds a single object here, while FingerPrintProgress below has a vector
// under the same key.
PROTOCOL_INBOUND_SCHEMA(FingerPrintCfgCap, "FingerPrintCfg") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("enableCardReader", &Self::enableCardReader),
        key("fingerPrintID", &Self::fingerPrintID),
        key("fingerType", &Self::fingerType),
        key("leaderFP", &Self::leaderFP),
        key("checkEmployeeNo", &Self::checkEmployeeNo),
        key("StatusList", &Self::statusList),
        key("totalStatus", &Self::totalStatus),
        key("isSupportFingerCover", &Self::isSupportFingerCover),
        key("isSupportSetUp", &Self::isSupportSetUp),
    };
}

PROTOCOL_INBOUND_SCHEMA(FingerStatus, "Status") { return readerStatusKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(FingerPrintProgress, "FingerPrintStatus") {
    return {key("StatusList", &Self::statusList), key("totalStatus", &Self::totalStatus)};
}

PROTOCOL_INBOUND_SCHEMA(FingerPrintDeleteProcess, "FingerPrintDeleteProcess") { return {key("status", &Self::status)}; }

}  // namespace protocol
