#pragma once
// Queries of one resource of a device together with the device, the short device-name record and
// the device download request.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ChannelQueryReq : IInboundData {
    bool needDeviceResponse = false;
    PROTOCOL_INBOUND_RECORD(ChannelQueryReq)
};

struct AlarmInputQueryReq : IInboundData {
    bool needDeviceResponse = false;
    int type = 0;
    PROTOCOL_INBOUND_RECORD(AlarmInputQueryReq)
};

struct ZoneQueryReq : IInboundData {
    bool needDeviceResponse = false;
    PROTOCOL_INBOUND_RECORD(ZoneQueryReq)
};

struct DoorQueryReq : IInboundData {
    bool needDeviceResponse = false;
    PROTOCOL_INBOUND_RECORD(DoorQueryReq)
};

struct CardReaderQueryReq : IInboundData {
    bool needDeviceResponse = false;
    PROTOCOL_INBOUND_RECORD(CardReaderQueryReq)
};

struct TaskQueryReq : IInboundData {
    bool needDeviceResponse = false;
    PROTOCOL_INBOUND_RECORD(TaskQueryReq)
};

// "needZeroChennel" is the wire spelling.
struct ChannelParamReq : IInboundData {
    bool needZeroChennel = false;
    std::vector<int> channelIdxList;
    PROTOCOL_INBOUND_RECORD(ChannelParamReq)
};

struct AnalyzeChannelQueryReq : IInboundData {
    std::string subObjectID;
    PROTOCOL_INBOUND_RECORD(AnalyzeChannelQueryReq)
};

struct DownloadReq : IInboundData {
    std::string url;
    PROTOCOL_INBOUND_RECORD(DownloadReq)
};

struct DeviceNameInfo : IReturnData {
    std::string alias;
    int deviceCategory = 0;
    PROTOCOL_RECORD(DeviceNameInfo)
};

}  // namespace protocol
