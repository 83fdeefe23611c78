#pragma once
// View groups: list, create, delete several, and rename or refill one.
#include <string>

#include "JSONStruct/Video/ViewGroup.h"

namespace svcbridge {

class CGetAllViewGroupsComm {
public:
    static bool request(protocol::ViewgroupListData& result);
};

class CAddViewGroupComm {
public:
    static bool request(protocol::ViewgroupAddRspData& result, const protocol::ViewgroupAdd& group);
};

// A command: the transport's result.
class CDeleteViewGroupsComm {
public:
    static bool request(const protocol::ViewgroupDelete& groups);
};

// A command: the transport's result. (The body record of the same name lives in namespace protocol.)
class ViewgroupModify {
public:
    static bool request(const protocol::ViewgroupModify& changes, const std::string& groupGuid);
};

}  // namespace svcbridge
