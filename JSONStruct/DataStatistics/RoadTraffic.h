/*
 * Declares one road-traffic search result and the condition for the search. The condition owns its
 * time range as a nested record by value, so a new condition starts with both ends as empty
 * strings and its numbers at 0.
 */
#pragma once
// Road-traffic search results of a device and their condition.
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct RoadTrafficresultData : IInboundData {
    std::string time;
    std::string sFileName;
    int FileSize = 0;
    int plateColor = 0;
    int vehicleLogo = 0;
    int VTRType = 0;
    int eventSearchStatus = 0;
    std::string plateNumber;
    PROTOCOL_INBOUND_RECORD(RoadTrafficresultData)
};

struct RoadTrafficTime : IInboundData {
    std::string startTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(RoadTrafficTime)
};

struct RoadTrafficQueryCond : IInboundData {
    int channel = 0;
    int searchType = 0;
    int province = 0;
    std::string plateNumber;
    RoadTrafficTime time;
    PROTOCOL_INBOUND_RECORD(RoadTrafficQueryCond)
};

}  // namespace protocol
