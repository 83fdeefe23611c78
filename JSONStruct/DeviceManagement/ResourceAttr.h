#pragma once
// Attributes of one alarm output or radar of a device, the state of one alarm output, and the
// condition of a device capability query.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct AlarmOutputAttr : IReturnData {
    std::string name;
    int no = 0;  // the output's number on the device
    bool online = false;
    std::string guid;
    PROTOCOL_RECORD(AlarmOutputAttr)
};

struct AlarmOutputAttrData : IReturnData {
    AlarmOutputAttr alarmOutputAttr;
    PROTOCOL_RECORD(AlarmOutputAttrData)
};

struct AlarmOutputStatusRsp : IReturnData {
    std::string status;
    PROTOCOL_RECORD(AlarmOutputStatusRsp)
};

struct AlarmOutputStatusRspData : IReturnData {
    AlarmOutputStatusRsp alarmOutputStatusRsp;
    PROTOCOL_RECORD(AlarmOutputStatusRspData)
};

struct RadarAttr : IReturnData {
    std::string name;
    int no = 0;  // the radar's number on the device
    bool online = false;
    PROTOCOL_RECORD(RadarAttr)
};

struct RadarAttrData : IReturnData {
    RadarAttr radarAttr;
    PROTOCOL_RECORD(RadarAttrData)
};

// Which capability fields a capability query asks for.
struct CapabilitiesQueryCondition : IInboundData {
    std::vector<std::string> capabilitiesFieldFilterList;
    PROTOCOL_INBOUND_RECORD(CapabilitiesQueryCondition)
};

}  // namespace protocol
