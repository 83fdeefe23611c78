#pragma once
// Uploads of pictures to a device's face library and the AI picture upload.
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct UploadResult : IInboundData {
    int uploadState = 0;
    PROTOCOL_INBOUND_RECORD(UploadResult)
};

struct SendParamIn : IInboundData {
    std::string sendData;
    int picType = 0;
    std::string sendAppendData;
    PROTOCOL_INBOUND_RECORD(SendParamIn)
};

struct AIPictureUpload : IInboundData {
    std::string taskID;
    std::string pID;
    PROTOCOL_INBOUND_RECORD(AIPictureUpload)
};

}  // namespace protocol
