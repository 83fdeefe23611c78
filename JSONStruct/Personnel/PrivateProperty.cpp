/*
 * Lays out requests that add or delete named properties and the results that come back, one entry
 * per property.
 */
#include "JSONStruct/Personnel/PrivateProperty.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

PROTOCOL_INBOUND_SCHEMA(PrivateProperty, "privateProperty") { return {key("name", &Self::name_)}; }

PROTOCOL_INBOUND_SCHEMA(PrivatePropertyList, "privatePropertyList") {
    return {key("privatePropertyList", &Self::privatePropertyList)};
}

// Deletion goes by GUID, while PrivateProperty carries only a name.
PROTOCOL_INBOUND_SCHEMA(PrivatePropertyDeleteList, "privatePropertyDeleteList") {
    return {key("guidList", &Self::guidList)};
}

// The code is a plain text here, unlike PersonnelResult, whose code is an ErrorCode.
PROTOCOL_REPLY_SCHEMA(PrivatePropertyResult) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(PrivatePropertyResultListData) {
    return {key("privatePropertyResultList", &Self::privatePropertyResultList)};
}

}  // namespace personnelcommon
}  // namespace protocol
