#pragma once
// Face-picture check documents: the picture a device is asked to check and its verdict.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct CheckPictureCfg : IInboundData {
    int pictureNo = 0;
    std::string pictureBuffer;
    PROTOCOL_INBOUND_RECORD(CheckPictureCfg)
};

struct CheckPictureStatus : IInboundData {
    int pictureNo = 0;
    std::string checkStatus;
    PROTOCOL_INBOUND_RECORD(CheckPictureStatus)
};

}  // namespace protocol
