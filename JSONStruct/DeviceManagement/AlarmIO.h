#pragma once
// Alarm inputs and outputs of devices, and the command that switches an alarm output.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One alarm output with its device.
struct AlarmOutputParam : IReturnData {
    int id = 0;
    std::string guid;
    std::string name;
    bool state = false;
    std::string deviceGuid;
    std::string deviceIp;
    PROTOCOL_RECORD(AlarmOutputParam)
};

struct AlarmOutputInfo : IReturnData {
    std::vector<AlarmOutputParam> alarmOutputParamList;
    PROTOCOL_RECORD(AlarmOutputInfo)
};

struct AlarmOutputInfoData : IReturnData {
    AlarmOutputInfo alarmOutputInfo;
    PROTOCOL_RECORD(AlarmOutputInfoData)
};

struct AlarmInputInfo : IReturnData {
    int type = 0;
    std::string name;
    int no = 0;
    bool online = false;
    PROTOCOL_RECORD(AlarmInputInfo)
};

struct AlarmInputInfoData : IReturnData {
    AlarmInputInfo alarmInputInfo;
    PROTOCOL_RECORD(AlarmInputInfoData)
};

// validate: a read must have found "enable".
struct AlarmOutputControl : IInboundData {
    bool enable = false;
    int alarmOutPort = 0;
    PROTOCOL_INBOUND_RECORD(AlarmOutputControl)
    bool validate(std::string& error) const override;
};

}  // namespace protocol
