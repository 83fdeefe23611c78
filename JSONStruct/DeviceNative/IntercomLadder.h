#pragma once
// Intercom, notice and door-gateway documents of a device, its ladder-control relay configuration and
// the access-control ability query.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One picture of a notice (root key "pic").
struct Pic : IInboundData {
    std::string picData;
    int picDataLen = 0;
    PROTOCOL_INBOUND_RECORD(Pic)
};

// A notice for the intercom stations; the picture count is sent as given.
struct NoticeInfo : IInboundData {
    std::string noticeNumber;
    std::string time;
    std::string theme;
    std::string detail;
    int type = 0;
    int picNum = 0;
    std::vector<Pic> picList;
    PROTOCOL_INBOUND_RECORD(NoticeInfo)
};

struct RemoteControlGateway : IInboundData {
    int command = 0;
    int lockID = 0;
    int lockType = 0;
    int controlType = 0;
    int gatewayIndex = 0;
    PROTOCOL_INBOUND_RECORD(RemoteControlGateway)
};

struct OutDoorUnitInfo : IInboundData {
    int period = 0;
    int buildingNumber = 0;
    int unitNumber = 0;
    PROTOCOL_INBOUND_RECORD(OutDoorUnitInfo)
};

struct IntercomParamConfig : IInboundData {
    int unitType = 0;
    int isAutoReg = 0;
    PROTOCOL_INBOUND_RECORD(IntercomParamConfig)
};

struct LockID : IInboundData {
    int min = 0;
    int max = 0;
    std::string lockID;
    PROTOCOL_INBOUND_RECORD(LockID)
};

struct LockStatus : IInboundData {
    std::string opt;
    std::string lockStatus;
    PROTOCOL_INBOUND_RECORD(LockStatus)
};

struct Node : IInboundData {
    ::protocol::LockID lockID;
    ::protocol::LockStatus lockStatus;
    PROTOCOL_INBOUND_RECORD(Node)
};

// One node, despite the name.
struct LockStatusList : IInboundData {
    Node node;
    PROTOCOL_INBOUND_RECORD(LockStatusList)
};

struct WorkStatus : IInboundData {
    LockStatusList lockStatusList;
    PROTOCOL_INBOUND_RECORD(WorkStatus)
};

struct SendCardCap : IInboundData {
    bool enable = false;
    PROTOCOL_INBOUND_RECORD(SendCardCap)
};

struct CommonIntercomAbility : IInboundData {
    SendCardCap sendCardCap;
    PROTOCOL_INBOUND_RECORD(CommonIntercomAbility)
};

// The controller and relay numbers of one ladder-control function.
struct LadderRelayNumbers : IInboundData {
    int distractControlNo = 0;
    int relayNo = 0;
};
struct CallLadder : LadderRelayNumbers {
    PROTOCOL_INBOUND_RECORD(CallLadder)
};
struct KeyControl : LadderRelayNumbers {
    PROTOCOL_INBOUND_RECORD(KeyControl)
};
struct AutoKey : LadderRelayNumbers {
    PROTOCOL_INBOUND_RECORD(AutoKey)
};

struct LadderControlRelay : IInboundData {
    CallLadder callLadder;
    KeyControl keyControl;
    AutoKey autoKey;
    bool nonStopFloorEnabled = false;
    PROTOCOL_INBOUND_RECORD(LadderControlRelay)
};

// The name of one ability node (root key "matchNode").
struct MatchNode : IInboundData {
    std::string matchNode;
    PROTOCOL_INBOUND_RECORD(MatchNode)
};

// The ability query (root key "getAcsCap").
struct GetAcsCap : IInboundData {
    std::vector<MatchNode> matchNodeList;
    PROTOCOL_INBOUND_RECORD(GetAcsCap)
};

}  // namespace protocol
