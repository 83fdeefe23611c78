/*
 * Ties the JSON keys of the door records to their members and supplies the checks of the two
 * requests that carry a guidList. Control and status answers nest in the same way: an outer record
 * with one key, a response record holding a list, and entries identified by guid.
 */
#include "JSONStruct/DeviceManagement/Door.h"

#include "JSONStruct/DeviceManagement/ControlChecks.h"
#include "JSONStruct/DeviceManagement/ResourceKeyTables.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// The keys come from a shared template, so a key changed there changes DoorInfo too, and DoorInfo
// must keep the members the template names.
PROTOCOL_REPLY_SCHEMA(DoorInfo) { return resourcekeys::door<Self>(); }

PROTOCOL_REPLY_SCHEMA(DoorInfoData) { return {key("doorInfo", &Self::doorInfo)}; }

PROTOCOL_INBOUND_SCHEMA(AcsManualCaptureParam, "acsManualCaptureParam") {
    return {
        key("pictureSize", &Self::pictureSize),
        key("pictureQuality", &Self::pictureQuality),
    };
}

PROTOCOL_INBOUND_SCHEMA(DoorControl, "doorControl") {
    return {
        key("cmd", &Self::cmd),
        key("guidList", &Self::guidList),
    };
}

bool DoorControl::validate(std::string& error) const {
    // Built once, on the first call. Matching is by exact bytes: "OPEN" is in the set, "open" is
    // not.
    static const std::set<std::string> commands{"OPEN", "CLOSE", "ALWAYSOPEN", "ALWAYSCLOSE"};
    return checkControlCommand(error, *this, cmd, commands, "guidList", guidList);
}

PROTOCOL_REPLY_SCHEMA(DoorControlResult) {
    return {
        key("guid", &Self::guid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(DoorControlRsp) { return {key("doorControlResultList", &Self::doorControlResultList)}; }

PROTOCOL_REPLY_SCHEMA(DoorControlRspData) { return {key("doorControlRsp", &Self::doorControlRsp)}; }

PROTOCOL_INBOUND_SCHEMA(DoorStatusReq, "doorStatusReq") { return {key("guidList", &Self::guidList)}; }

bool DoorStatusReq::validate(std::string& error) const {
    // There is no command here, so the list alone is handed on, with its key name.
    return checkControlTargets(error, *this, "guidList", guidList);
}

PROTOCOL_REPLY_SCHEMA(DoorStatus) {
    return {
        key("guid", &Self::guid),
        key("status", &Self::status),
    };
}

PROTOCOL_REPLY_SCHEMA(DoorStatusRsp) { return {key("doorStatusList", &Self::doorStatusList)}; }

PROTOCOL_REPLY_SCHEMA(DoorStatusRspData) { return {key("doorStatusRsp", &Self::doorStatusRsp)}; }

}  // namespace protocol
