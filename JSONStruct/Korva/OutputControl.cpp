/*
 * Names the JSON keys of two flat output commands.
 */
#include "JSONStruct/Korva/OutputControl.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(Korva_OutputsCtrl, "OutputsCtrl") {
    // The member has a trailing underscore because switch is a C++ keyword; the JSON key goes
    // without it.
    return {
        key("switch", &Self::switch_),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_SetAlarmHostOut, "SetAlarmHostOut") {
    return {
        key("alarmOutPort", &Self::alarmOutPort),
        key("alarmOutStatus", &Self::alarmOutStatus),
    };
}

}  // namespace protocol
