#pragma once
// One event of system information with its free set of named attributes.
#include <map>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Named attribute texts, written as the keys of one object in ascending byte order of their names.
struct Attributes : IInboundData {
    std::map<std::string, std::string> values;
    PROTOCOL_INBOUND_RECORD(Attributes)
};

struct UploadSystemInfo : IInboundData {
    std::string appName;
    Attributes attributes;
    std::string dataSourceId;
    std::string eventName;
    std::string eventType;
    double timestamp = 0.0;
    PROTOCOL_INBOUND_RECORD(UploadSystemInfo)
};

}  // namespace protocol
