#pragma once
// One video channel of a device as the platform describes it, its capabilities, and the settings a
// client may change on it.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct EagleEye : IReturnData {
    int type = 0;
    std::string axisX;
    std::string axisY;
    std::string value;
    PROTOCOL_RECORD(EagleEye)
};

struct ChannelInfo : IReturnData {
    std::string name;
    int type = 0;
    int no = 0;
    bool enable = false;
    bool online = false;
    std::string relatedServer;
    int fishEyeType = 0;
    EagleEye eagleEye;
    int support = 0;
    int support1 = 0;
    int support2 = 0;
    int support4 = 0;
    int multiStreamProto = 0;
    bool enablePicture = false;
    bool enableAddInfo = false;
    std::string relatedDoorGUID;
    std::string relatedDoorGroupGUID;
    std::string streamKey;
    PROTOCOL_RECORD(ChannelInfo)
};

struct ChannelInfoData : IReturnData {
    ChannelInfo channelInfo;
    PROTOCOL_RECORD(ChannelInfoData)
};

struct ChannelCapInfo : IReturnData {
    bool supportTextSearch = false;
    PROTOCOL_RECORD(ChannelCapInfo)
};

struct ChannelCapData : IReturnData {
    ChannelCapInfo channelCapInfo;
    PROTOCOL_RECORD(ChannelCapData)
};

// The eagle-eye position as a client sets it. validate: a "type" that a read found is 0 or 1.
struct EagleEyeInfo : IInboundData {
    int type = 0;
    std::string axisX;
    std::string axisY;
    std::string value;
    PROTOCOL_INBOUND_RECORD(EagleEyeInfo)
    bool validate(std::string& error) const override;
};

// Channel settings. validate: a "fishEyeType" that a read found is 1, 2 or 3; then the eagle eye's own.
struct ChannelExtra : IInboundData {
    std::string relatedServer;
    int fishEyeType = 0;
    EagleEyeInfo eagleEyeInfo;
    bool enablePicture = false;
    bool enableAddInfo = false;
    std::string relatedDoorGUID;
    std::string relatedDoorGroupGUID;
    PROTOCOL_INBOUND_RECORD(ChannelExtra)
    bool validate(std::string& error) const override;
};

}  // namespace protocol
