#pragma once
// Named person properties kept by the personnel service: add, change, delete and list.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

struct PrivateProperty : IInboundData {
    std::string name_;
    PROTOCOL_INBOUND_RECORD(PrivateProperty)
};

// Travels under "privatePropertyList" and holds its list under the same key again.
struct PrivatePropertyList : IInboundData {
    std::vector<PrivateProperty> privatePropertyList;
    PROTOCOL_INBOUND_RECORD(PrivatePropertyList)
};

struct PrivatePropertyDeleteList : IInboundData {
    std::vector<std::string> guidList;
    PROTOCOL_INBOUND_RECORD(PrivatePropertyDeleteList)
};

struct PrivatePropertyResult : IReturnData {
    std::string guid;
    std::string name;
    std::string code;  // kept as text
    PROTOCOL_RECORD(PrivatePropertyResult)
};

struct PrivatePropertyResultListData : IReturnData {
    std::vector<PrivatePropertyResult> privatePropertyResultList;
    PROTOCOL_RECORD(PrivatePropertyResultListData)
};

}  // namespace personnelcommon
}  // namespace protocol
