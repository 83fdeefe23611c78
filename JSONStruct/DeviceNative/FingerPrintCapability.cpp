#include "JSONStruct/DeviceNative/FingerPrintCapability.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(StatusList, "StatusList") {
    return {key("id", &Self::id), key("cardReaderRecvStatus", &Self::cardReaderRecvStatus), key("errorMsg", &Self::errorMsg)};
}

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

PROTOCOL_INBOUND_SCHEMA(FingerStatus, "Status") {
    return {key("id", &Self::id), key("cardReaderRecvStatus", &Self::cardReaderRecvStatus), key("errorMsg", &Self::errorMsg)};
}

PROTOCOL_INBOUND_SCHEMA(FingerPrintProgress, "FingerPrintStatus") {
    return {key("StatusList", &Self::statusList), key("totalStatus", &Self::totalStatus)};
}

PROTOCOL_INBOUND_SCHEMA(FingerPrintDeleteProcess, "FingerPrintDeleteProcess") { return {key("status", &Self::status)}; }

}  // namespace protocol
