/*
 * Binds alarm inputs and outputs to JSON for replies, and reads and checks the command that
 * switches an output. Replies are nested: the outer data record holds an info record, which for
 * outputs holds a list. The command must be read before it is validated, because the check relies
 * on which keys that read found.
 */
#include "JSONStruct/DeviceManagement/AlarmIO.h"

#include "Protocol/JSONStruct/Schema.h"
#include "Protocol/JSONStruct/Validators.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(AlarmOutputParam) {
    return {
        key("id", &Self::id),
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("state", &Self::state),
        key("deviceGuid", &Self::deviceGuid),
        key("deviceIp", &Self::deviceIp),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmOutputInfo) { return {key("alarmOutputParamList", &Self::alarmOutputParamList)}; }

PROTOCOL_REPLY_SCHEMA(AlarmOutputInfoData) { return {key("alarmOutputInfo", &Self::alarmOutputInfo)}; }

PROTOCOL_REPLY_SCHEMA(AlarmInputInfo) {
    return {
        key("type", &Self::type),
        key("name", &Self::name),
        key("no", &Self::no),
        key("online", &Self::online),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmInputInfoData) { return {key("alarmInputInfo", &Self::alarmInputInfo)}; }

PROTOCOL_INBOUND_SCHEMA(AlarmOutputControl, "alarmOutputControl") {
    return {
        key("enable", &Self::enable),
        key("alarmOutPort", &Self::alarmOutPort),
    };
}

// Tests presence, not value: {"enable":false} passes, while {"alarmOutPort":2} fails, since the
// default false would otherwise look like a request to switch off. alarmOutPort is not checked
// here and stays 0 unless set.
bool AlarmOutputControl::validate(std::string& error) const { return checkFieldExists(error, *this, "enable", true); }

}  // namespace protocol
