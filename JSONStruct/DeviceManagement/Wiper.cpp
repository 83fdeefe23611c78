/*
 * Binds the wiper request and its results to their JSON keys; one enable value applies to the
 * whole channel list of a request.
 */
#include "JSONStruct/DeviceManagement/Wiper.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(ChannlGuid, "channlGuid") {
    return {
        key("guid", &Self::guid),
        key("deviceGuid", &Self::deviceGuid),
    };
}

PROTOCOL_INBOUND_SCHEMA(WiperReq, "wiperReq") {
    return {
        key("channlGuidList", &Self::channlGuidList),
        key("enable", &Self::enable),
    };
}

// Repeats the "guid" and "deviceGuid" keys of ChannlGuid, so a result can be matched to the
// channel it answers by the pair.
PROTOCOL_REPLY_SCHEMA(WiperControlResult) {
    return {
        key("guid", &Self::guid),
        key("deviceGuid", &Self::deviceGuid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(WiperControlResultListData) {
    return {key("wiperControlResultList", &Self::wiperControlResultList)};
}

}  // namespace protocol
