/*
 * Binds the reply records for logged-in users and network traffic to their JSON keys; each outer
 * record wraps its content under one key.
 */
#include "JSONStruct/DeviceManagement/OnlineUser.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(OnlineUser) {
    return {
        key("id", &Self::id),
        key("username", &Self::username),
        key("userType", &Self::userType),
        key("ip", &Self::ip),
        key("loginTime", &Self::loginTime),
    };
}

// The elements are OnlineUser records, so their keys come from the table above.
PROTOCOL_REPLY_SCHEMA(OnlineUserListData) { return {key("onlineUserList", &Self::onlineUserList)}; }

// The send and receive sizes are flat keys, numbered 1 and 2, not a list.
PROTOCOL_REPLY_SCHEMA(NetworkParam) {
    return {
        key("bondingEnable", &Self::bondingEnable),
        key("flow1SendSize", &Self::flow1SendSize),
        key("flow1RecvSize", &Self::flow1RecvSize),
        key("flow2SendSize", &Self::flow2SendSize),
        key("flow2RecvSize", &Self::flow2RecvSize),
    };
}

PROTOCOL_REPLY_SCHEMA(NetworkParamData) { return {key("networkParam", &Self::networkParam)}; }

}  // namespace protocol
