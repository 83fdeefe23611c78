/*
 * Binds resource queries and their answers to JSON. Most requests carry the flag
 * needDeviceResponse. The answers for a single resource pair it with deviceResponse, the channel
 * list is paired with deviceNameInfo instead, and a matching record ending in Data wraps each
 * answer under one key. Nothing here validates a request or fills an answer; the tables just name
 * keys and members.
 */
#include "JSONStruct/DeviceManagement/ResourceQuery.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// The same one-key body recurs for zones, doors, card readers and tasks. They remain separate
// records because each has its own root key.
PROTOCOL_INBOUND_SCHEMA(ChannelQueryReq, "channelQueryReq") {
    return {key("needDeviceResponse", &Self::needDeviceResponse)};
}

// Differs from the other queries with this flag by the extra key type.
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
    // The key strings are the names used in the JSON, so both sides must spell them exactly like
    // this; correcting the spelling on one side alone would leave the key unmatched.
    return {
        key("needZeroChennel", &Self::needZeroChennel),
        key("channelIdxList", &Self::channelIdxList),
    };
}

PROTOCOL_INBOUND_SCHEMA(AnalyzeChannelQueryReq, "analyzeChannelQueryReq") {
    return {key("subObjectID", &Self::subObjectID)};
}

PROTOCOL_INBOUND_SCHEMA(DownloadReq, "downloadReq") { return {key("url", &Self::url)}; }

// A short form of a device, with alias and category, used by the channel list answer below.
PROTOCOL_REPLY_SCHEMA(DeviceNameInfo) {
    return {
        key("alias", &Self::alias),
        key("deviceCategory", &Self::deviceCategory),
    };
}

// The resource and the device are sibling keys, so neither is nested in the other. The five
// records that follow repeat this shape, and only the key of the resource changes.
PROTOCOL_REPLY_SCHEMA(ChannelAndDeviceInfoRsp) {
    return {
        key("channel", &Self::channel),
        key("deviceResponse", &Self::deviceResponse),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmInputAndDeviceInfoRsp) {
    return {
        key("alarmInput", &Self::alarmInput),
        key("deviceResponse", &Self::deviceResponse),
    };
}

PROTOCOL_REPLY_SCHEMA(ZoneAndDeviceInfoRsp) {
    return {
        key("zone", &Self::zone),
        key("deviceResponse", &Self::deviceResponse),
    };
}

PROTOCOL_REPLY_SCHEMA(DoorAndDeviceInfoRsp) {
    return {
        key("door", &Self::door),
        key("deviceResponse", &Self::deviceResponse),
    };
}

PROTOCOL_REPLY_SCHEMA(CardReaderAndDeviceInfoRsp) {
    return {
        key("cardReader", &Self::cardReader),
        key("deviceResponse", &Self::deviceResponse),
    };
}

PROTOCOL_REPLY_SCHEMA(TaskAndDeviceInfoRsp) {
    return {
        key("task", &Self::task),
        key("deviceResponse", &Self::deviceResponse),
    };
}

// Breaks the pattern above: it holds a list, and the device comes as a DeviceNameInfo under
// deviceNameInfo, so code that looks for deviceResponse finds nothing here.
PROTOCOL_REPLY_SCHEMA(ChannelsAndDeviceInfoRsp) {
    return {
        key("channelList", &Self::channelList),
        key("deviceNameInfo", &Self::deviceNameInfo),
    };
}

// This and the wrappers below add the outermost level. For a channel the path is
// channelAndDeviceInfoRsp, then channel or deviceResponse.
PROTOCOL_REPLY_SCHEMA(ChannelAndDeviceInfoRspData) {
    return {key("channelAndDeviceInfoRsp", &Self::channelAndDeviceInfoRsp)};
}

PROTOCOL_REPLY_SCHEMA(AlarmInputAndDeviceInfoRspData) {
    return {key("alarmInputAndDeviceInfoRsp", &Self::alarmInputAndDeviceInfoRsp)};
}

PROTOCOL_REPLY_SCHEMA(ZoneAndDeviceInfoRspData) { return {key("zoneAndDeviceInfoRsp", &Self::zoneAndDeviceInfoRsp)}; }

PROTOCOL_REPLY_SCHEMA(DoorAndDeviceInfoRspData) { return {key("doorAndDeviceInfoRsp", &Self::doorAndDeviceInfoRsp)}; }

PROTOCOL_REPLY_SCHEMA(CardReaderAndDeviceInfoRspData) {
    return {key("cardReaderAndDeviceInfoRsp", &Self::cardReaderAndDeviceInfoRsp)};
}

PROTOCOL_REPLY_SCHEMA(TaskAndDeviceInfoRspData) { return {key("taskAndDeviceInfoRsp", &Self::taskAndDeviceInfoRsp)}; }

// Differs from the wrapper of the single channel by one letter: channelsAndDeviceInfoRsp against
// channelAndDeviceInfoRsp. Mixing them up selects the other answer shape.
PROTOCOL_REPLY_SCHEMA(ChannelsAndDeviceInfoRspData) {
    return {key("channelsAndDeviceInfoRsp", &Self::channelsAndDeviceInfoRsp)};
}

}  // namespace protocol
