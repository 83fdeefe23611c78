/*
 * Maps the arming records to their JSON keys. The state and result replies are lists, each wrapped
 * in an outer record, while the inbound body is a list of devices with the automatic arming flag
 * each is to get.
 */
#include "JSONStruct/DeviceManagement/Arming.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(DeviceGuardState) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("deviceCategory", &Self::deviceCategory),
        key("autoGuard", &Self::autoGuard),
        key("guard", &Self::guard),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(DeviceGuardStateListData) { return {key("deviceGuardStateList", &Self::deviceGuardStateList)}; }

PROTOCOL_REPLY_SCHEMA(GuardResult) {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("guard", &Self::guard),
        key("errorCode", &Self::errorCode),
    };
}

PROTOCOL_REPLY_SCHEMA(GuardResultListData) { return {key("guardResultList", &Self::guardResultList)}; }

PROTOCOL_INBOUND_SCHEMA(Guard, "guard") {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("autoGuard", &Self::autoGuard),
    };
}

// Each list element goes through the Guard table above, so a key added there reaches this body
// too.
PROTOCOL_INBOUND_SCHEMA(DeviceGuard, "deviceGuard") { return {key("guardList", &Self::guardList)}; }

}  // namespace protocol
