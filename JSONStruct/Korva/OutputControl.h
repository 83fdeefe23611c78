#pragma once
// Commands that switch a device's outputs.
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct Korva_OutputsCtrl : IInboundData {
    std::string switch_;
    PROTOCOL_INBOUND_RECORD(Korva_OutputsCtrl)
};

struct Korva_SetAlarmHostOut : IInboundData {
    int alarmOutPort = 0;
    std::string alarmOutStatus;
    PROTOCOL_INBOUND_RECORD(Korva_SetAlarmHostOut)
};

}  // namespace protocol
