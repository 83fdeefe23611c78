#include "JSONStruct/DeviceManagement/StreamMediaServer.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(SmsAddInfo, "smsAddInfo") {
    return {
        key("alias", &Self::alias),
        key("ipList", &Self::ipList),
        key("port", &Self::port),
    };
}

PROTOCOL_REPLY_SCHEMA(SmsResult) {
    return {
        key("alias", &Self::alias),
        key("guid", &Self::guid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(SmsResultListData) { return {key("smsResultList", &Self::smsResultList)}; }

PROTOCOL_REPLY_SCHEMA(SmsResponse) {
    return {
        key("guid", &Self::guid),
        key("alias", &Self::alias),
        key("ip", &Self::ip),
        key("port", &Self::port),
    };
}

PROTOCOL_REPLY_SCHEMA(SmsResponseListData) { return {key("smsResponseList", &Self::smsResponseList)}; }

PROTOCOL_REPLY_SCHEMA(SmsResponseData) { return {key("smsResponse", &Self::smsResponse)}; }

PROTOCOL_INBOUND_SCHEMA(SmsGuidList, "smsGuidList") { return {key("guidList", &Self::guidList)}; }

PROTOCOL_INBOUND_SCHEMA(SmsModificationReq, "smsModificationReq") {
    return {
        key("alias", &Self::alias),
        key("ip", &Self::ip),
        key("port", &Self::port),
    };
}

}  // namespace protocol
