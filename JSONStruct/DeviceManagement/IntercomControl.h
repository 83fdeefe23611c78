#pragma once
// Intercom control of a room, and the renaming of a door or a card reader.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct RoomNo : IInboundData {
    int period = 0;
    int buildingNo = 0;
    int unitNo = 0;
    int floorNo = 0;
    int roomNo = 0;
    PROTOCOL_INBOUND_RECORD(RoomNo)
};

struct IntercomControl : IInboundData {
    int controlMode = 0;
    int cmdType = 0;
    std::string sessionID;
    RoomNo roomNo;
    PROTOCOL_INBOUND_RECORD(IntercomControl)
};

// A partial change: its checks apply only to the keys that a read found.
struct DoorModification : IInboundData {
    std::string name_;
    std::string location;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(DoorModification)
};

struct CardReaderModification : IInboundData {
    std::string name_;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(CardReaderModification)
};

}  // namespace protocol
