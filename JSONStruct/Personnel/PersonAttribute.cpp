/*
 * Binds the JSON keys of the person-number rule, the custom attribute and the custom person types
 * to struct fields. Inbound schemas also name a root key, while reply schemas take none.
 */
#include "JSONStruct/Personnel/PersonAttribute.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

PROTOCOL_INBOUND_SCHEMA(PersonnelSNRule, "personnelSNRule") {
    return {
        key("prefix", &Self::prefix),
        key("length", &Self::length),
        key("random", &Self::random),
        key("ruleInited", &Self::ruleInited),
    };
}

PROTOCOL_INBOUND_SCHEMA(PersonnelCustomAttribute, "personnelCustomAttribute") {
    return {key("customAttribute", &Self::customAttribute)};
}

PROTOCOL_INBOUND_SCHEMA(CustomTypeName, "CustomTypeName") { return {key("name", &Self::name_)}; }

PROTOCOL_INBOUND_SCHEMA(CustomTypeList, "customTypeList") { return {key("customTypeList", &Self::customTypeList)}; }

// A returned type has a guid beside its name, whereas the inbound CustomTypeName carries the name
// alone.
PROTOCOL_REPLY_SCHEMA(CustomType) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
    };
}

PROTOCOL_REPLY_SCHEMA(CustomTypeListData) { return {key("CustomTypeList", &Self::CustomTypeList)}; }

}  // namespace personnelcommon
}  // namespace protocol
