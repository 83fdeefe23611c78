/*
 * Binds JSON keys to the members of the road-traffic result and its search condition. The key time
 * occurs in both but with different content: in a result it is a plain string, in the condition an
 * object with startTime and endTime.
 */
#include "JSONStruct/DataStatistics/RoadTraffic.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(RoadTrafficresultData, "roadTrafficresult") {
    return {
        key("time", &Self::time),
        key("sFileName", &Self::sFileName),
        key("FileSize", &Self::FileSize),
        key("plateColor", &Self::plateColor),
        key("vehicleLogo", &Self::vehicleLogo),
        key("VTRType", &Self::VTRType),
        key("eventSearchStatus", &Self::eventSearchStatus),
        key("plateNumber ", &Self::plateNumber),
    };
}

// The record name time equals the key under which RoadTrafficQueryCond holds this record.
PROTOCOL_INBOUND_SCHEMA(RoadTrafficTime, "time") {
    return {
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
    };
}

PROTOCOL_INBOUND_SCHEMA(RoadTrafficQueryCond, "roadTrafficQueryCond") {
    return {
        key("channel", &Self::channel),
        key("searchType", &Self::searchType),
        key("province", &Self::province),
        key("plateNumber", &Self::plateNumber),
        key("time", &Self::time),
    };
}

}  // namespace protocol
