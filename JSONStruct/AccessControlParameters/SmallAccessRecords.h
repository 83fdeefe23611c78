#pragma once
// Small access-control records.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// The usage of one resource: how many of it are used out of how many.
struct ResourceOverview : ILPCData {
    std::string resourceName;
    std::string resourceType;
    int used = 0;
    int total = 0;
    PROTOCOL_RECORD(ResourceOverview)
};

}  // namespace protocol
