#pragma once
// Message subscription, alarm registration and permission requests of the framework service.
#include "JSONStruct/Framework/MessagePermission.h"

namespace svcbridge {

class CMessagesComm {
public:
    static bool request(const protocol::Subscribe& subscribe);
};

class CAlarmRegister {
public:
    static bool registerType(const protocol::AlarmSubscribe& subscribe);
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
