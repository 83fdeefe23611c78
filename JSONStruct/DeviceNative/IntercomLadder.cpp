/*
 * Maps JSON keys for notices, gateway and intercom settings, lock state, ladder relays and the
 * access-control query. Nested documents are built from the inside out: LockID and LockStatus go
 * into Node, Node into LockStatusList, and that into WorkStatus. The three relay records share one
 * key list through a template.
 */
#include "JSONStruct/DeviceNative/IntercomLadder.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Nothing here derives picDataLen from picData: after setting only picData to "abcd" the length is
// still 0, so whoever fills the record sets both.
PROTOCOL_INBOUND_SCHEMA(Pic, "pic") { return {key("picData", &Self::picData), key("picDataLen", &Self::picDataLen)}; }

PROTOCOL_INBOUND_SCHEMA(NoticeInfo, "noticeInfo") {
    return {
        key("noticeNumber", &Self::noticeNumber),
        key("time", &Self::time),
        key("theme", &Self::theme),
        key("detail", &Self::detail),
        key("type", &Self::type),
        key("picNum", &Self::picNum),
        key("picList", &Self::picList),
    };
}

PROTOCOL_INBOUND_SCHEMA(RemoteControlGateway, "remoteControlGateway") {
    return {
        key("command", &Self::command),
        key("lockID", &Self::lockID),
        key("lockType", &Self::lockType),
        key("controlType", &Self::controlType),
        key("gatewayIndex", &Self::gatewayIndex),
    };
}

PROTOCOL_INBOUND_SCHEMA(OutDoorUnitInfo, "outDoorUnitInfo") {
    return {key("period", &Self::period), key("buildingNumber", &Self::buildingNumber), key("unitNumber", &Self::unitNumber)};
}

PROTOCOL_INBOUND_SCHEMA(IntercomParamConfig, "intercomParamConfig") {
    return {key("unitType", &Self::unitType), key("isAutoReg", &Self::isAutoReg)};
}

// The name lockID occurs twice on the way down from a Node: the outer one is this object and the
// inner one is its text member.
PROTOCOL_INBOUND_SCHEMA(LockID, "lockID") {
    return {key("min", &Self::min), key("max", &Self::max), key("lockID", &Self::lockID)};
}

PROTOCOL_INBOUND_SCHEMA(LockStatus, "lockStatus") { return {key("opt", &Self::opt), key("lockStatus", &Self::lockStatus)}; }

PROTOCOL_INBOUND_SCHEMA(Node, "node") { return {key("lockID", &Self::lockID), key("lockStatus", &Self::lockStatus)}; }

PROTOCOL_INBOUND_SCHEMA(LockStatusList, "lockStatusList") { return {key("node", &Self::node)}; }

// The longest path is lockStatusList, node, lockStatus, lockStatus, where the first lockStatus is
// an object and the last is the text inside it.
PROTOCOL_INBOUND_SCHEMA(WorkStatus, "WorkStatus") { return {key("lockStatusList", &Self::lockStatusList)}; }

PROTOCOL_INBOUND_SCHEMA(SendCardCap, "SendCardCap") { return {key("enable", &Self::enable)}; }

PROTOCOL_INBOUND_SCHEMA(CommonIntercomAbility, "CommonIntercomAbility") { return {key("SendCardCap", &Self::sendCardCap)}; }

// CallLadder, KeyControl and AutoKey inherit both members from LadderRelayNumbers, so one list
// serves them and a key added here reaches all three.
template <class R>
static schema::Schema relayNumbers() {
    using D = schema::Def<R>;
    return {D::key("distractControlNo", &R::distractControlNo), D::key("relayNo", &R::relayNo)};
}

PROTOCOL_INBOUND_SCHEMA(CallLadder, "CallLadder") { return relayNumbers<Self>(); }
PROTOCOL_INBOUND_SCHEMA(KeyControl, "KeyControl") { return relayNumbers<Self>(); }
PROTOCOL_INBOUND_SCHEMA(AutoKey, "AutoKey") { return relayNumbers<Self>(); }

// Separate nested objects keep equal key names apart: relay 3 for callLadder and relay 5 for
// keyControl become relayNo 3 inside "CallLadder" and relayNo 5 inside "KeyControl".
PROTOCOL_INBOUND_SCHEMA(LadderControlRelay, "LadderControlRelay") {
    return {
        key("CallLadder", &Self::callLadder),
        key("KeyControl", &Self::keyControl),
        key("AutoKey", &Self::autoKey),
        key("nonStopFloorEnabled", &Self::nonStopFloorEnabled),
    };
}

PROTOCOL_INBOUND_SCHEMA(MatchNode, "matchNode") { return {key("matchNode", &Self::matchNode)}; }

// A query for two abilities holds two MatchNode records in the vector, and each keeps its name in
// its own matchNode member.
PROTOCOL_INBOUND_SCHEMA(GetAcsCap, "getAcsCap") { return {key("matchNodeList", &Self::matchNodeList)}; }

}  // namespace protocol
