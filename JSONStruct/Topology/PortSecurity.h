#pragma once
// Port security of the switches and the alarm state of a switch's ports.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct PortSecurity : IInboundData {
    bool enabled = false;
    PROTOCOL_INBOUND_RECORD(PortSecurity)
};

struct PortSecurityRsp : IReturnData {
    bool enabled = false;
    bool isFirstCreate = true;
    PROTOCOL_RECORD(PortSecurityRsp)
};

struct SwitchAlarm : IReturnData {
    int port = 0;
    bool isAlarm = false;
    PROTOCOL_RECORD(SwitchAlarm)
};

struct SwitchAlarmListData : IReturnData {
    std::vector<SwitchAlarm> switchAlarmList;
    PROTOCOL_RECORD(SwitchAlarmListData)
};

}  // namespace protocol
