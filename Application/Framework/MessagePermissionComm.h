#pragma once
// Message subscription, alarm registration and permission requests of the framework service.
#include "JSONStruct/Alarm/AlarmRegistration.h"
#include "JSONStruct/Framework/MessagePermission.h"

namespace svcbridge {

class CMessagesComm {
public:
    static bool request(const protocol::Subscribe& subscribe);
};

class CAlarmRegister {
public:
    static bool registerType(const protocol::AlarmSubscribe& subscribe);
    // Registration with the alarm-centre component.
    static bool request(const protocol::AlarmRegistered& registration);
    // Registration with the alarm component.
    static bool request(const protocol::AlarmRegister& registration);
};

class CPermissionRegisterComm {
public:
    static bool request(const protocol::PermissionItemInfos& items);
};

class CPermissionComm {
public:
    // `out` and `in` may be the same record.
    static bool requestSpecified(protocol::PermissionCodeInfos& out, const protocol::PermissionCodeInfos& in);
};

}  // namespace svcbridge
