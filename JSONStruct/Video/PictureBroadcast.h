#pragma once
// A stored picture fetched by its URL, and the broadcast operation.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct PicStorage : IInboundData {
    std::string picUrl;
    PROTOCOL_INBOUND_RECORD(PicStorage)
};

struct BroadCastNotify : IInboundData {
    std::string method;
    std::string guid;
    PROTOCOL_INBOUND_RECORD(BroadCastNotify)
};

struct BroadCastResult : IReturnData {
    bool broadCastState = false;
    int firstErrcode = 0;
    int secondErrcode = 0;
    bool operateResult = false;
    PROTOCOL_RECORD(BroadCastResult)
};

struct BroadCastResultData : IReturnData {
    BroadCastResult broadCastResult;
    PROTOCOL_RECORD(BroadCastResultData)
};

}  // namespace protocol
