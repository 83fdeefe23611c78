#pragma once
// Person settings of the platform: the rule for generated person numbers, the custom attribute and
// the custom person types.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

struct PersonnelSNRule : IInboundData {
    std::string prefix;
    int length = 0;
    bool random = false;
    bool ruleInited = false;
    PROTOCOL_INBOUND_RECORD(PersonnelSNRule)
};

struct PersonnelCustomAttribute : IInboundData {
    std::string customAttribute;
    PROTOCOL_INBOUND_RECORD(PersonnelCustomAttribute)
};

struct CustomTypeName : IInboundData {
    std::string name_;
    PROTOCOL_INBOUND_RECORD(CustomTypeName)
};

// Travels under "customTypeList" and holds its list under the same key again.
struct CustomTypeList : IInboundData {
    std::vector<CustomTypeName> customTypeList;
    PROTOCOL_INBOUND_RECORD(CustomTypeList)
};

struct CustomType : IReturnData {
    std::string guid;
    std::string name;
    PROTOCOL_RECORD(CustomType)
};

// The reply's list key is "CustomTypeList", with a capital C.
struct CustomTypeListData : IReturnData {
    std::vector<CustomType> CustomTypeList;
    PROTOCOL_RECORD(CustomTypeListData)
};

}  // namespace personnelcommon
}  // namespace protocol
