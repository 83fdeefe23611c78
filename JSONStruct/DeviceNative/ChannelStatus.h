#pragma once
// The status of a device's video channels: number, name, enable value, online, recording and signal
// flags, recording status, link count and bit rate; and the intercom's call signal.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ChanStatus : IInboundData {
    int chanNo = 0;
    std::string name_;
    int enable = -1;  // -1 until the device sends a value
    bool online = false;
    bool record = false;
    int recordStatus = 0;
    bool signal = false;
    int linkNum = 0;
    int bitRate = 0;
    PROTOCOL_INBOUND_RECORD(ChanStatus)
};

struct ChanStatusList : IInboundData {
    std::vector<ChanStatus> chanStatus;
    PROTOCOL_INBOUND_RECORD(ChanStatusList)
};

// One party of a call signal: its period, building, unit, floor and room numbers, device index and unit
// type.
struct CallParty : IInboundData {
    int periodNumber = 0;
    int buildingNumber = 0;
    int unitNumber = 0;
    int floorNumber = 0;
    int roomNumber = 0;
    int devIndex = 0;
    int unitType = 0;
};

// The called party (root key "target").
struct Target : CallParty {
    PROTOCOL_INBOUND_RECORD(Target)
};

// The calling party (root key "src").
struct Src : CallParty {
    PROTOCOL_INBOUND_RECORD(Src)
};

// One call signalling message of the intercom.
struct CallSignal : IInboundData {
    std::string cmdType;
    Src src;
    Target target;
    int sessionId = 0;
    std::string sessionStringID;
    PROTOCOL_INBOUND_RECORD(CallSignal)
};

}  // namespace protocol
