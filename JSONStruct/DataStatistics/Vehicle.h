/*
 * Plain value structs that start out zero or empty. Their JSON keys stand in separate schema
 * tables, so a new field needs an entry there as well.
 */
#pragma once
// Vehicle captures exported by a device, and the export condition.
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct VehicleInfo : IInboundData {
    int index = 0;
    std::string deviceID;
    // A number here, while PlateInfo keeps its believe as text.
    int believe = 0;
    int dir = 0;
    int lineID = 0;
    std::string snapTime;
    std::string plateNo;
    std::string monitoringSiteID;
    int country = 0;
    int matchingResult = 0;
    int area = 0;
    int plateType = 0;
    std::string deviceName;
    int plateColor = 0;
    int plateSize = 0;
    std::string plateCategory;
    std::string plateImageURL;
    std::string effectiveTime;
    PROTOCOL_INBOUND_RECORD(VehicleInfo)
};

struct VehicleInfoCond : IInboundData {
    std::string startTime;
    // The period ends at stopTime in this record, not at endTime as in Time.
    std::string stopTime;
    int region = 0;
    std::string plateNo;
    int channelNo = 0;
    PROTOCOL_INBOUND_RECORD(VehicleInfoCond)
};

}  // namespace protocol
