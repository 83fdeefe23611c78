#pragma once
// Registrations with the alarm services, their withdrawal, and one alarm as a device reported it.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct AlarmRegistered : IInboundData {
    int linkageType = 0;
    int alarmClass = 0;
    bool needImage = false;
    std::string componentId;
    PROTOCOL_INBOUND_RECORD(AlarmRegistered)
};

struct AlarmRegister : IInboundData {
    int linkageType = 0;
    int alarmClass = 0;
    std::string componentId;
    PROTOCOL_INBOUND_RECORD(AlarmRegister)
};

struct AlarmUnRegistered : IInboundData {
    std::string componentId;
    PROTOCOL_INBOUND_RECORD(AlarmUnRegistered)
};

struct AlarmCallBack : IInboundData {
    int connectType = 0;
    int command = 0;
    std::string deviceGuid;
    std::string alarmInfo;
    int len = 0;
    PROTOCOL_INBOUND_RECORD(AlarmCallBack)
};

}  // namespace protocol
