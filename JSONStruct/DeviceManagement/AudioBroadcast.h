#pragma once
// Replies that carry one audio input or broadcast point of a device, alone or with the full record of
// its device. The audio side spells its keys in lower camel case, the broadcast side in upper camel case.
#include "JSONStruct/DeviceManagement/Device.h"
#include "JSONStruct/DeviceManagement/DeviceResource.h"

namespace protocol {

struct AudioInputData : IReturnData {
    AudioInput audioInputInfo;
    PROTOCOL_RECORD(AudioInputData)
};

struct BroadcastData : IReturnData {
    Broadcast BroadcastInfo;
    PROTOCOL_RECORD(BroadcastData)
};

struct AudioInAndDeviceInfoRsp : IReturnData {
    AudioInput audioIn;
    DeviceResponse deviceResponse;
    PROTOCOL_RECORD(AudioInAndDeviceInfoRsp)
};

struct AudioInAndDeviceInfoRspData : IReturnData {
    AudioInAndDeviceInfoRsp audioInAndDeviceInfoRsp;
    PROTOCOL_RECORD(AudioInAndDeviceInfoRspData)
};

struct BroadcastAndDeviceInfoRsp : IReturnData {
    protocol::Broadcast Broadcast;
    DeviceResponse deviceResponse;
    PROTOCOL_RECORD(BroadcastAndDeviceInfoRsp)
};

struct BroadcastAndDeviceInfoRspData : IReturnData {
    protocol::BroadcastAndDeviceInfoRsp BroadcastAndDeviceInfoRsp;
    PROTOCOL_RECORD(BroadcastAndDeviceInfoRspData)
};

}  // namespace protocol
