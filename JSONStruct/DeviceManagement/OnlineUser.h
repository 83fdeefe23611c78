#pragma once
// Users logged in on a device, and the traffic of the device's two network ports.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct OnlineUser : IReturnData {
    int id = 0;
    std::string username;
    int userType = 0;
    std::string ip;
    std::string loginTime;  // as the device sends it
    PROTOCOL_RECORD(OnlineUser)
};

struct OnlineUserListData : IReturnData {
    std::vector<OnlineUser> onlineUserList;
    PROTOCOL_RECORD(OnlineUserListData)
};

struct NetworkParam : IReturnData {
    bool bondingEnable = false;
    int flow1SendSize = 0;
    int flow1RecvSize = 0;
    int flow2SendSize = 0;
    int flow2RecvSize = 0;
    PROTOCOL_RECORD(NetworkParam)
};

struct NetworkParamData : IReturnData {
    NetworkParam networkParam;
    PROTOCOL_RECORD(NetworkParamData)
};

}  // namespace protocol
