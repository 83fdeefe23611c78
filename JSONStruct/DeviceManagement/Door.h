/*
 * Declares plain data records whose JSON key tables and checks are defined in Door.cpp. Requests
 * derive from IInboundData and answers from IReturnData; the records ending in Data wrap one inner
 * record under a single key.
 */
#pragma once
// Doors of an access-control device: door information, manual capture, door control with its
// per-door results and the door status query with its per-door answers.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct DoorInfo : IReturnData {
    std::string guid;
    std::string name;
    // Zero until filled, so 0 alone does not show that a number was read.
    int no = 0;
    bool online = false;
    std::string location;
    PROTOCOL_RECORD(DoorInfo)
};

struct DoorInfoData : IReturnData {
    DoorInfo doorInfo;
    PROTOCOL_RECORD(DoorInfoData)
};

struct AcsManualCaptureParam : IInboundData {
    int pictureSize = 0;
    int pictureQuality = 0;
    PROTOCOL_INBOUND_RECORD(AcsManualCaptureParam)
};

// Accepted commands: "OPEN", "CLOSE", "ALWAYSOPEN", "ALWAYSCLOSE".
struct DoorControl : IInboundData {
    std::string cmd;
    // Targets are given by guid, and the results refer back to them by guid as well.
    std::vector<std::string> guidList;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(DoorControl)
};

// One list entry of the control answer; code is text, not a number.
struct DoorControlResult : IReturnData {
    std::string guid;
    std::string code;
    PROTOCOL_RECORD(DoorControlResult)
};

struct DoorControlRsp : IReturnData {
    std::vector<DoorControlResult> doorControlResultList;
    PROTOCOL_RECORD(DoorControlRsp)
};

struct DoorControlRspData : IReturnData {
    DoorControlRsp doorControlRsp;
    PROTOCOL_RECORD(DoorControlRspData)
};

struct DoorStatusReq : IInboundData {
    std::vector<std::string> guidList;
    // Overrides the base check because the list of targets has to be examined before use.
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(DoorStatusReq)
};

struct DoorStatus : IReturnData {
    std::string guid;
    std::string status;
    PROTOCOL_RECORD(DoorStatus)
};

struct DoorStatusRsp : IReturnData {
    std::vector<DoorStatus> doorStatusList;
    PROTOCOL_RECORD(DoorStatusRsp)
};

struct DoorStatusRspData : IReturnData {
    DoorStatusRsp doorStatusRsp;
    PROTOCOL_RECORD(DoorStatusRspData)
};

}  // namespace protocol
