#pragma once
// The status of a device's video channels: number, name, enable value, online, recording and signal
// flags, recording status, link count and bit rate.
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

}  // namespace protocol
