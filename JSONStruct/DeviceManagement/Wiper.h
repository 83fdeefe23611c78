#pragma once
// Wiper control of camera channels. "Channl" (without the e) is the wire spelling.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ChannlGuid : IInboundData {
    std::string guid;
    std::string deviceGuid;
    PROTOCOL_INBOUND_RECORD(ChannlGuid)
};

struct WiperReq : IInboundData {
    std::vector<ChannlGuid> channlGuidList;
    bool enable = false;
    PROTOCOL_INBOUND_RECORD(WiperReq)
};

struct WiperControlResult : IReturnData {
    std::string guid;
    std::string deviceGuid;
    std::string code;
    PROTOCOL_RECORD(WiperControlResult)
};

struct WiperControlResultListData : IReturnData {
    std::vector<WiperControlResult> wiperControlResultList;
    PROTOCOL_RECORD(WiperControlResultListData)
};

}  // namespace protocol
