#include "JSONStruct/DeviceManagement/IntercomControl.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(RoomNo, "roomNo") {
    return {
        key("period", &Self::period),
        key("buildingNo", &Self::buildingNo),
        key("unitNo", &Self::unitNo),
        key("floorNo", &Self::floorNo),
        key("roomNo", &Self::roomNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(IntercomControl, "intercomControl") {
    return {
        key("controlMode", &Self::controlMode),
        key("cmdType", &Self::cmdType),
        key("sessionID", &Self::sessionID),
        key("roomNo", &Self::roomNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(DoorModification, "doorModification") {
    return {
        key("name", &Self::name_),
        key("location", &Self::location),
    };
}

PROTOCOL_INBOUND_SCHEMA(CardReaderModification, "cardReaderModification") {
    return {key("name", &Self::name_)};
}

}  // namespace protocol
