#pragma once
// The search for the sub-devices of an access-control device and the device's answer, in the device's
// own key style; and the card read mode.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct Filter : IInboundData {
    std::string accessControlType;
    PROTOCOL_INBOUND_RECORD(Filter)
};

struct DeviceListCond : IInboundData {
    std::string searchID;
    int position = 0;
    int maxResult = 0;
    protocol::Filter Filter;
    PROTOCOL_INBOUND_RECORD(DeviceListCond)
};

struct SubDevice : IInboundData {
    int devID = 0;
    std::string devName;
    std::string devStatus;
    std::string accessControlType;
    int readerID = 0;
    PROTOCOL_INBOUND_RECORD(SubDevice)
};

struct MatchListRsp : IInboundData {
    SubDevice Device;
    PROTOCOL_INBOUND_RECORD(MatchListRsp)
};

// The match counts are read, never written.
struct SubDeviceList : IInboundData {
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<MatchListRsp> MatchList;
    PROTOCOL_INBOUND_RECORD(SubDeviceList)
};

// The device's answer, read from the answer's top-level object.
struct SubDeviceRsp : IInboundData {
    SubDeviceList SearchResult;
    PROTOCOL_INBOUND_RECORD(SubDeviceRsp)
};

struct CardReadMode : ILPCData {
    int type = 0;
    PROTOCOL_INBOUND_RECORD(CardReadMode)
};

}  // namespace protocol
