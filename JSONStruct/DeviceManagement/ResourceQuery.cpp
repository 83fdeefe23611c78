#include "JSONStruct/DeviceManagement/ResourceQuery.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(ChannelQueryReq, "channelQueryReq") {
    return {key("needDeviceResponse", &Self::needDeviceResponse)};
}

PROTOCOL_INBOUND_SCHEMA(AlarmInputQueryReq, "alarmInputQueryReq") {
    return {
        key("needDeviceResponse", &Self::needDeviceResponse),
        key("type", &Self::type),
    };
}

PROTOCOL_INBOUND_SCHEMA(ZoneQueryReq, "zoneQueryReq") { return {key("needDeviceResponse", &Self::needDeviceResponse)}; }

PROTOCOL_INBOUND_SCHEMA(DoorQueryReq, "doorQueryReq") { return {key("needDeviceResponse", &Self::needDeviceResponse)}; }

PROTOCOL_INBOUND_SCHEMA(CardReaderQueryReq, "cardReaderQueryReq") {
    return {key("needDeviceResponse", &Self::needDeviceResponse)};
}

PROTOCOL_INBOUND_SCHEMA(TaskQueryReq, "taskQueryReq") { return {key("needDeviceResponse", &Self::needDeviceResponse)}; }

PROTOCOL_INBOUND_SCHEMA(ChannelParamReq, "channelParamReq") {
    return {
        key("needZeroChennel", &Self::needZeroChennel),
        key("channelIdxList", &Self::channelIdxList),
    };
}

PROTOCOL_INBOUND_SCHEMA(AnalyzeChannelQueryReq, "analyzeChannelQueryReq") {
    return {key("subObjectID", &Self::subObjectID)};
}

PROTOCOL_INBOUND_SCHEMA(DownloadReq, "downloadReq") { return {key("url", &Self::url)}; }

PROTOCOL_REPLY_SCHEMA(DeviceNameInfo) {
    return {
        key("alias", &Self::alias),
        key("deviceCategory", &Self::deviceCategory),
    };
}

}  // namespace protocol
