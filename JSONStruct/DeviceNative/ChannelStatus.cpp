#include "JSONStruct/DeviceNative/ChannelStatus.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(ChanStatus, "ChanStatus") {
    return {
        key("chanNo", &Self::chanNo),
        key("name", &Self::name_),
        key("enable", &Self::enable),
        key("online", &Self::online),
        key("record", &Self::record),
        key("recordStatus", &Self::recordStatus),
        key("signal", &Self::signal),
        key("linkNum", &Self::linkNum),
        key("bitRate", &Self::bitRate),
    };
}

PROTOCOL_INBOUND_SCHEMA(ChanStatusList, "ChanStatusList") {
    return {key("ChanStatus", &Self::chanStatus)};
}

}  // namespace protocol
