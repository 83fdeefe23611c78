#include "JSONStruct/AccessControlParameters/SmallAccessRecords.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(ResourceOverview) {
    return {
        key("resourceName", &Self::resourceName),
        key("resourceType", &Self::resourceType),
        key("used", &Self::used),
        key("total", &Self::total),
    };
}

}  // namespace protocol
