/*
 * Declares the relay records; RelayControl.cpp holds their key tables and the control check. A
 * control or status request names relays by number, and the entries of the answer carry that
 * number back inside a list and one outer record.
 */
#pragma once
// Control and states of a device's relays, named by their numbers on the device.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Accepted commands: "open", "close".
struct RelayControl : IInboundData {
    std::string cmd;
    // Integers, not guids: the values are numbers on one device and do not identify a relay across
    // devices.
    std::vector<int> noList;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(RelayControl)
};

struct RelayControlResult : IReturnData {
    int no = 0;
    // Text, although the relay number beside it is an integer.
    std::string code;
    PROTOCOL_RECORD(RelayControlResult)
};

struct RelayControlRsp : IReturnData {
    std::vector<RelayControlResult> relayControlResultList;
    PROTOCOL_RECORD(RelayControlRsp)
};

struct RelayControlRspData : IReturnData {
    RelayControlRsp relayControlRsp;
    PROTOCOL_RECORD(RelayControlRspData)
};

// Declares no validate, unlike RelayControl.
struct RelayStatusReq : IInboundData {
    std::vector<int> noList;
    PROTOCOL_INBOUND_RECORD(RelayStatusReq)
};

struct RelayStatus : IReturnData {
    int no = 0;
    std::string name;
    std::string status;
    std::string linkageStatus;
    PROTOCOL_RECORD(RelayStatus)
};

struct RelayStatusRsp : IReturnData {
    std::vector<RelayStatus> relayStatusList;
    PROTOCOL_RECORD(RelayStatusRsp)
};

struct RelayStatusRspData : IReturnData {
    RelayStatusRsp relayStatusRsp;
    PROTOCOL_RECORD(RelayStatusRspData)
};

}  // namespace protocol
