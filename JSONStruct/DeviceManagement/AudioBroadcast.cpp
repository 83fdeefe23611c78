/*
 * Ties the audio input and broadcast replies to their JSON keys: the resource alone, or the
 * resource beside its device's full record, with that pair nested one level deeper in a wrapper.
 */
#include "JSONStruct/DeviceManagement/AudioBroadcast.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(AudioInputData) { return {key("audioInputInfo", &Self::audioInputInfo)}; }

PROTOCOL_REPLY_SCHEMA(BroadcastData) { return {key("BroadcastInfo", &Self::BroadcastInfo)}; }

PROTOCOL_REPLY_SCHEMA(AudioInAndDeviceInfoRsp) {
    return {
        key("audioIn", &Self::audioIn),
        key("deviceResponse", &Self::deviceResponse),
    };
}

PROTOCOL_REPLY_SCHEMA(AudioInAndDeviceInfoRspData) {
    return {key("audioInAndDeviceInfoRsp", &Self::audioInAndDeviceInfoRsp)};
}

PROTOCOL_REPLY_SCHEMA(BroadcastAndDeviceInfoRsp) {
    return {
        key("Broadcast", &Self::Broadcast),
        key("deviceResponse", &Self::deviceResponse),
    };
}

// Inside the struct this name stands for the member, which hides the record type of the same name.
PROTOCOL_REPLY_SCHEMA(BroadcastAndDeviceInfoRspData) {
    return {key("BroadcastAndDeviceInfoRsp", &Self::BroadcastAndDeviceInfoRsp)};
}

}  // namespace protocol
