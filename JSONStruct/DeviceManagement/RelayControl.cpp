/*
 * Binds the relay records to their JSON keys and checks the control request. Relays are addressed
 * by number through noList, where door and partition control use guidList.
 */
#include "JSONStruct/DeviceManagement/RelayControl.h"

#include "JSONStruct/DeviceManagement/ControlChecks.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(RelayControl, "relayControl") {
    return {
        key("cmd", &Self::cmd),
        key("noList", &Self::noList),
    };
}

bool RelayControl::validate(std::string& error) const {
    // Lower case is required here: "open" matches, while the door command "OPEN" does not.
    static const std::set<std::string> commands{"open", "close"};
    // The key name "noList" is passed along with the list and must stay the same as in the table
    // above.
    return checkControlCommand(error, *this, cmd, commands, "noList", noList);
}

PROTOCOL_REPLY_SCHEMA(RelayControlResult) {
    return {
        key("no", &Self::no),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(RelayControlRsp) { return {key("relayControlResultList", &Self::relayControlResultList)}; }

PROTOCOL_REPLY_SCHEMA(RelayControlRspData) { return {key("relayControlRsp", &Self::relayControlRsp)}; }

// This request has no validate override of its own, so the base class behaviour applies.
PROTOCOL_INBOUND_SCHEMA(RelayStatusReq, "relayStatusReq") { return {key("noList", &Self::noList)}; }

PROTOCOL_REPLY_SCHEMA(RelayStatus) {
    return {
        key("no", &Self::no),
        key("name", &Self::name),
        key("status", &Self::status),
        key("linkageStatus", &Self::linkageStatus),
    };
}

PROTOCOL_REPLY_SCHEMA(RelayStatusRsp) { return {key("relayStatusList", &Self::relayStatusList)}; }

PROTOCOL_REPLY_SCHEMA(RelayStatusRspData) { return {key("relayStatusRsp", &Self::relayStatusRsp)}; }

}  // namespace protocol
