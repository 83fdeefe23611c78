#pragma once
// Reads of one resource of a device: by its GUID on the public device path, by its number on the
// internal path (with the device's description when the service adds it), and a device's channels.
#include <string>

#include "JSONStruct/DeviceManagement/AlarmIO.h"
#include "JSONStruct/DeviceManagement/AudioBroadcast.h"
#include "JSONStruct/DeviceManagement/CardReaderLaneRelayInfo.h"
#include "JSONStruct/DeviceManagement/ChannelInfo.h"
#include "JSONStruct/DeviceManagement/ResourceAttr.h"
#include "JSONStruct/DeviceManagement/ResourceQuery.h"

namespace svcbridge {

// ---- by GUID ----
class CGetAlarmInputInfoComm {
public:
    static bool request(protocol::AlarmInputInfoData& out, const std::string& deviceGuid,
                        const std::string& alarmInputGuid);
};

class CGetAlarmOutputAttrComm {
public:
    static bool request(protocol::AlarmOutputAttrData& out, const std::string& deviceGuid,
                        const std::string& alarmOutputGuid);
};

class CGetAudioInputInfoComm {
public:
    static bool request(protocol::AudioInputData& out, const std::string& deviceGuid, const std::string& audioInputGuid);
};

class CGetBroadcastInfoComm {
public:
    static bool request(protocol::BroadcastData& out, const std::string& deviceGuid, const std::string& broadcastGuid);
};

class CGetCardReaderInfoComm {
public:
    static bool request(protocol::CardReaderInfoData& out, const std::string& deviceGuid,
                        const std::string& cardReaderGuid);
};

class CGetChannelInfoComm {
public:
    static bool request(protocol::ChannelInfoData& out, const std::string& deviceGuid, const std::string& channelGuid);
};

class CGetChannelCapComm {
public:
    static bool request(protocol::ChannelCapData& out, const std::string& deviceGuid, const std::string& channelGuid);
};

// The internal twin of CGetChannelInfoComm.
class CInteralGetChannelInfoComm {
public:
    static bool request(protocol::ChannelInfoData& out, const std::string& deviceGuid, const std::string& channelGuid);
};

// ---- by number, internal path ----
// Reads an alarm output (not an input) by its number on the device.
class CGetAlarmInputComm {
public:
    static bool request(protocol::AlarmOutputAttrData& out, const std::string& deviceGuid, const unsigned int& number);
};

class CGetAlarmInputAndDevComm {
public:
    static bool request(protocol::AlarmInputAndDeviceInfoRspData& out, const protocol::AlarmInputQueryReq& query,
                        const std::string& deviceGuid, unsigned int number);
};

class CGetAudioInputAndDevComm {
public:
    static bool request(protocol::AudioInAndDeviceInfoRspData& out, const protocol::ChannelQueryReq& query,
                        const std::string& deviceGuid, unsigned int number);
};

// Fills the broadcast point alone, as the public broadcast query does.
class CGetBroadcastAndDevComm {
public:
    static bool request(protocol::BroadcastData& out, const protocol::ChannelQueryReq& query,
                        const std::string& deviceGuid, unsigned int number);
};

class CGetCardReaderByNoComm {
public:
    static bool request(protocol::CardReaderAndDeviceInfoRspData& out, const std::string& deviceGuid,
                        unsigned int number, bool needDeviceResponse);
};

class CGetChannelAndDevComm {
public:
    static bool request(protocol::ChannelAndDeviceInfoRspData& out, const protocol::ChannelQueryReq& query,
                        const std::string& deviceGuid, unsigned int number);
};

// The channels of a device with the device's name and category.
class CGetChannelsAndDevComm {
public:
    static bool request(protocol::ChannelsAndDeviceInfoRspData& out, const protocol::ChannelParamReq& query,
                        const std::string& deviceGuid);
};

}  // namespace svcbridge
