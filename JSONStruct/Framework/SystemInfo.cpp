#include "JSONStruct/Framework/SystemInfo.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Entries with an empty name or value are never written; a read leaves the set as it was.
PROTOCOL_INBOUND_SCHEMA(Attributes, "attributes") { return {keyedEntries(&Self::values).skipEmpty().writeOnly()}; }

PROTOCOL_INBOUND_SCHEMA(UploadSystemInfo, "uploadSystemInfo") {
    return {
        key("appName", &Self::appName),
        key("attributes", &Self::attributes),
        key("dataSourceId", &Self::dataSourceId),
        key("eventName", &Self::eventName),
        key("eventType", &Self::eventType),
        key("timestamp", &Self::timestamp),
    };
}

}  // namespace protocol
