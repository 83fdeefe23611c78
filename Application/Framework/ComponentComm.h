#pragma once
// Registration of a client component with the framework service, and the lookup of component ids.
#include "JSONStruct/Framework/Component.h"

namespace svcbridge {

class CComponentRegisterComm {
public:
    static bool request(const protocol::ComponentRegisterInfo& info);
};

class CGetComponentIDComm {
public:
    // Sent with the setting code, as the service expects.
    static bool request(protocol::ComponentIDListData& out, const protocol::QueryComponentCondition& condition);
};

}  // namespace svcbridge
