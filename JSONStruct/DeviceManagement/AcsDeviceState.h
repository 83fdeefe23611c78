#pragma once
// State document of an access-control or turnstile device, as the device answers it through the
// pass-through (root member "deviceStatusResponse"), with one element type per kind of state.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct DoorS : IInboundData {
    int index = 0;
    int doorStatus = 0;
    int lockStauts = 0;
    int magnetic = 0;
    PROTOCOL_INBOUND_RECORD(DoorS)
};

struct HostS : IInboundData {
    std::string name_;
    int value = 0;
    PROTOCOL_INBOUND_RECORD(HostS)
};

struct CardReaderS : IInboundData {
    int index = 0;
    int cardNum = 0;
    int onlineStatus = 0;
    int antiDismantleStatus = 0;
    int verifyMode = 0;
    int netReaderOnlineStatus = 0;
    PROTOCOL_INBOUND_RECORD(CardReaderS)
};

struct AlarmOutputS : IInboundData {
    int index = 0;
    int AlarmOutStatus = 0;
    PROTOCOL_INBOUND_RECORD(AlarmOutputS)
};

struct AlarmInputS : IInboundData {
    int index = 0;
    int setUpStatus = 0;
    int alarmIn = 0;
    PROTOCOL_INBOUND_RECORD(AlarmInputS)
};

struct EventS : IInboundData {
    int index = 0;
    int caseIn = 0;
    PROTOCOL_INBOUND_RECORD(EventS)
};

struct DoorSafeS : IInboundData {
    int index = 0;
    int online = 0;
    int desmantel = 0;
    PROTOCOL_INBOUND_RECORD(DoorSafeS)
};

struct DefenceS : IInboundData {
    int index = 0;
    std::string ip;
    int type = 0;
    PROTOCOL_INBOUND_RECORD(DefenceS)
};

// The four gate states share their keys ("name", "value" as texts) but are distinct types.
struct GateHostNumberS : IInboundData {
    std::string name_;
    std::string value;
    PROTOCOL_INBOUND_RECORD(GateHostNumberS)
};

struct GateAllS : IInboundData {
    std::string name_;
    std::string value;
    PROTOCOL_INBOUND_RECORD(GateAllS)
};

struct GateRayS : IInboundData {
    std::string name_;
    std::string value;
    PROTOCOL_INBOUND_RECORD(GateRayS)
};

struct GateDeviceS : IInboundData {
    std::string name_;
    std::string value;
    PROTOCOL_INBOUND_RECORD(GateDeviceS)
};

struct DeviceStatusResponse : IInboundData {
    std::vector<DoorS> doorState;
    std::vector<HostS> hostState;
    std::vector<CardReaderS> cardReaderState;
    std::vector<AlarmOutputS> alarmOutputState;
    std::vector<AlarmInputS> alarmInputState;
    std::vector<EventS> eventState;
    std::vector<DoorSafeS> doorSafeState;
    std::vector<DefenceS> defenceState;
    std::vector<GateHostNumberS> gateHostNumberState;
    std::vector<GateAllS> gateAllState;
    std::vector<GateRayS> gateRayState;
    std::vector<GateDeviceS> gateDeviceState;
    std::vector<std::string> supportStatus;  // the states the device supports
    PROTOCOL_INBOUND_RECORD(DeviceStatusResponse)
};

}  // namespace protocol
