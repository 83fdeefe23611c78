#pragma once
// Component registration with the framework service, the component-id lookup, and the records of the
// user log-in exchange.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// ---- component registration and lookup ----

struct ComponentRegisterInfo : IInboundData {
    std::vector<std::string> supportUrlList;
    std::vector<std::string> supportMethodList;
    PROTOCOL_INBOUND_RECORD(ComponentRegisterInfo)
};

struct QueryComponentCondition : IInboundData {
    std::string method;
    PROTOCOL_INBOUND_RECORD(QueryComponentCondition)
};

struct ComponentIDListData : IReturnData {
    std::vector<std::string> componentIDList;
    PROTOCOL_RECORD(ComponentIDListData)
};

// ---- log-in exchange (formats of the platform; none of these readers records keys) ----

struct PreInfo : IReturnData {
    std::string sessionID;
    std::string serverTime;
    bool needRegister = false;
    std::string serverPublicKey;
    PROTOCOL_RECORD(PreInfo)
};

struct PreInfoData : IReturnData {
    PreInfo preInfo;
    PROTOCOL_RECORD(PreInfoData)
};

struct ServerTime : IReturnData {
    std::string serverTime;
    PROTOCOL_RECORD(ServerTime)
};

struct UserRequestInfo : IInboundData {
    std::string sInfo;
    std::string clientPublicKey;
    int languageType = 0;
    PROTOCOL_INBOUND_RECORD(UserRequestInfo)
};

struct UserResponseInfo : IReturnData {
    std::string sToken;
    int websocketPort = 0;
    int LockRetryTimes = 0;
    std::int64_t tmLock = 0;
    std::string guid;
    PROTOCOL_RECORD(UserResponseInfo)
};

struct UserResponseInfoData : IReturnData {
    UserResponseInfo userResponseInfo;
    PROTOCOL_RECORD(UserResponseInfoData)
};

}  // namespace protocol
