/*
 * Binds the JSON keys of the port-security request, its reply and the per-port alarm list to
 * struct fields, with SwitchAlarmListData wrapping SwitchAlarm items under one key.
 */
#include "JSONStruct/Topology/PortSecurity.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(PortSecurity, "portSecurity") {
    return {
        key("enabled", &Self::enabled),
    };
}

// The struct starts isFirstCreate at true, so a handler must clear it explicitly to report
// anything else.
PROTOCOL_REPLY_SCHEMA(PortSecurityRsp) {
    return {
        key("enabled", &Self::enabled),
        key("isFirstCreate", &Self::isFirstCreate),
    };
}

PROTOCOL_REPLY_SCHEMA(SwitchAlarm) {
    return {
        key("port", &Self::port),
        key("isAlarm", &Self::isAlarm),
    };
}

PROTOCOL_REPLY_SCHEMA(SwitchAlarmListData) {
    return {
        key("switchAlarmList", &Self::switchAlarmList),
    };
}

}  // namespace protocol
