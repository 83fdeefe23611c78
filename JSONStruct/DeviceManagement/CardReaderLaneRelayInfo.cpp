#include "JSONStruct/DeviceManagement/CardReaderLaneRelayInfo.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(CardReaderInfo) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("no", &Self::no),
        key("online", &Self::online),
        key("doorNo", &Self::doorNo),
    };
}

PROTOCOL_REPLY_SCHEMA(LaneControllerInfo) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("no", &Self::no),
        key("online", &Self::online),
    };
}

PROTOCOL_REPLY_SCHEMA(RelayInfo) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("no", &Self::no),
        key("type", &Self::type),
        key("online", &Self::online),
        key("distractNo", &Self::distractNo),
    };
}

PROTOCOL_REPLY_SCHEMA(CardReaderInfoData) { return {key("cardReaderInfo", &Self::cardReaderInfo)}; }

PROTOCOL_REPLY_SCHEMA(LaneControllerInfoData) { return {key("laneControllerInfo", &Self::laneControllerInfo)}; }

PROTOCOL_REPLY_SCHEMA(RelayInfoData) { return {key("relayInfo", &Self::relayInfo)}; }

}  // namespace protocol
