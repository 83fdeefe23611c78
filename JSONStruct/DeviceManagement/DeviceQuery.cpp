/*
 * Maps the device query to JSON and unwraps its answers, whose device entries use a record defined
 * elsewhere.
 */
#include "JSONStruct/DeviceManagement/DeviceQuery.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(DeviceQueryCondition, "deviceQueryCondition") {
    return {
        key("queryType", &Self::queryType),
        key("deviceCategoryFilterList", &Self::deviceCategoryFilterList),
        key("deviceFieldFilterList", &Self::deviceFieldFilterList),
        key("resourceFieldFilterList", &Self::resourceFieldFilterList),
    };
}

PROTOCOL_REPLY_SCHEMA(DeviceResponseListData) { return {key("deviceResponseList", &Self::deviceResponseList)}; }

// Takes a single device under "deviceResponse", while the record above takes an array under
// "deviceResponseList"; the two keys are not interchangeable.
PROTOCOL_REPLY_SCHEMA(DeviceResponseData) { return {key("deviceResponse", &Self::deviceResponse)}; }

}  // namespace protocol
