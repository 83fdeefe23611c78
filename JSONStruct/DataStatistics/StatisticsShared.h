#pragma once
// Building blocks of the statistics messages: a period, a channel, face attributes, an area's
// error, a face picture and a rectangle.
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct Time : IInboundData {
    std::string startTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(Time)
};

struct ChannelCond : IInboundData {
    std::string channelGuid;
    std::string deviceGuid;
    PROTOCOL_INBOUND_RECORD(ChannelCond)
};

// Face attributes, each as the text the service gives.
struct FaceAttribute : IInboundData {
    std::string age;
    std::string gender;
    std::string glass;
    std::string smile;
    std::string mask;
    PROTOCOL_INBOUND_RECORD(FaceAttribute)
};

// The error of one area.
struct Error : IReturnData {
    std::string areaGuid;
    int errorCode = 0;
    PROTOCOL_RECORD(Error)
};

struct FacePicture : IInboundData {
    std::string queryGuid;
    int isCancel = 0;
    std::string pictureData;
    PROTOCOL_INBOUND_RECORD(FacePicture)
};

struct Rect : IReturnData {
    double height = 0.0;
    double width = 0.0;
    double x = 0.0;
    double y = 0.0;
    PROTOCOL_RECORD(Rect)
};

}  // namespace protocol
