/*
 * Carries a lookup of one resource from the inbound request to the nested reply. A query record
 * holds the switches of the request, above all whether the device record is wanted as well. The
 * answer is built from the inside out: a resource and its device go into a Rsp record, and that
 * goes into the RspData record which forms the outer level. The levels are held by value, so an
 * inner type has to be defined above the type that contains it, and filling a reply copies or
 * moves whole records.
 */
#pragma once
// Queries of one resource of a device together with the device, the short device-name record and
// the device download request.
#include "JSONStruct/DeviceManagement/Device.h"
#include "JSONStruct/DeviceManagement/DeviceResource.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ChannelQueryReq : IInboundData {
    // Starts as false, so a request that leaves the switch out asks for the resource alone.
    bool needDeviceResponse = false;
    PROTOCOL_INBOUND_RECORD(ChannelQueryReq)
};

struct AlarmInputQueryReq : IInboundData {
    bool needDeviceResponse = false;
    // Starts at 0, so the member alone can't tell a request that sent 0 from one that sent no
    // type.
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
    // Starts empty, so code that walks the list does nothing when the request named no index.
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

// A resource paired with its device. Whether the device came with the reply shows in the present
// keys: without "deviceResponse" the device record stays as constructed.
struct ChannelAndDeviceInfoRsp : IReturnData {
    Channel channel;
    DeviceResponse deviceResponse;
    PROTOCOL_RECORD(ChannelAndDeviceInfoRsp)
};

struct AlarmInputAndDeviceInfoRsp : IReturnData {
    AlarmInput alarmInput;
    DeviceResponse deviceResponse;
    PROTOCOL_RECORD(AlarmInputAndDeviceInfoRsp)
};

struct ZoneAndDeviceInfoRsp : IReturnData {
    Zone zone;
    DeviceResponse deviceResponse;
    PROTOCOL_RECORD(ZoneAndDeviceInfoRsp)
};

struct DoorAndDeviceInfoRsp : IReturnData {
    Door door;
    DeviceResponse deviceResponse;
    PROTOCOL_RECORD(DoorAndDeviceInfoRsp)
};

struct CardReaderAndDeviceInfoRsp : IReturnData {
    CardReader cardReader;
    DeviceResponse deviceResponse;
    PROTOCOL_RECORD(CardReaderAndDeviceInfoRsp)
};

struct TaskAndDeviceInfoRsp : IReturnData {
    Task task;
    DeviceResponse deviceResponse;
    PROTOCOL_RECORD(TaskAndDeviceInfoRsp)
};

struct ChannelsAndDeviceInfoRsp : IReturnData {
    std::vector<Channel> channelList;
    // One short name record serves the whole channel list, where the single-resource replies carry
    // a full DeviceResponse. The channels in the list therefore share this one device.
    DeviceNameInfo deviceNameInfo;
    PROTOCOL_RECORD(ChannelsAndDeviceInfoRsp)
};

struct ChannelAndDeviceInfoRspData : IReturnData {
    // Adds the named outer level: a caller reaches the resource through
    // channelAndDeviceInfoRsp.channel, not directly on this record. The other RspData types follow
    // the same pattern.
    ChannelAndDeviceInfoRsp channelAndDeviceInfoRsp;
    PROTOCOL_RECORD(ChannelAndDeviceInfoRspData)
};

struct AlarmInputAndDeviceInfoRspData : IReturnData {
    AlarmInputAndDeviceInfoRsp alarmInputAndDeviceInfoRsp;
    PROTOCOL_RECORD(AlarmInputAndDeviceInfoRspData)
};

struct ZoneAndDeviceInfoRspData : IReturnData {
    ZoneAndDeviceInfoRsp zoneAndDeviceInfoRsp;
    PROTOCOL_RECORD(ZoneAndDeviceInfoRspData)
};

struct DoorAndDeviceInfoRspData : IReturnData {
    DoorAndDeviceInfoRsp doorAndDeviceInfoRsp;
    PROTOCOL_RECORD(DoorAndDeviceInfoRspData)
};

struct CardReaderAndDeviceInfoRspData : IReturnData {
    CardReaderAndDeviceInfoRsp cardReaderAndDeviceInfoRsp;
    PROTOCOL_RECORD(CardReaderAndDeviceInfoRspData)
};

struct TaskAndDeviceInfoRspData : IReturnData {
    TaskAndDeviceInfoRsp taskAndDeviceInfoRsp;
    PROTOCOL_RECORD(TaskAndDeviceInfoRspData)
};

struct ChannelsAndDeviceInfoRspData : IReturnData {
    ChannelsAndDeviceInfoRsp channelsAndDeviceInfoRsp;
    PROTOCOL_RECORD(ChannelsAndDeviceInfoRspData)
};

}  // namespace protocol
