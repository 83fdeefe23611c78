/*
 * Maps vehicle captures, and the condition for exporting them, to JSON keys. The two tables are
 * independent of one another, though several names occur in both.
 */
#include "JSONStruct/DataStatistics/Vehicle.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(VehicleInfo, "vehicleInfo") {
    // The blanks at the end of "index " and "plateNo " are part of the key strings; trimming them
    // would give these two fields other JSON names.
    return {
        key("index ", &Self::index),
        key("deviceID", &Self::deviceID),
        key("believe", &Self::believe),
        key("dir", &Self::dir),
        key("lineID", &Self::lineID),
        key("snapTime", &Self::snapTime),
        key("plateNo ", &Self::plateNo),
        key("monitoringSiteID", &Self::monitoringSiteID),
        key("country", &Self::country),
        key("matchingResult", &Self::matchingResult),
        key("area", &Self::area),
        key("plateType", &Self::plateType),
        key("deviceName", &Self::deviceName),
        key("plateColor", &Self::plateColor),
        key("plateSize", &Self::plateSize),
        key("plateCategory", &Self::plateCategory),
        key("plateImageURL", &Self::plateImageURL),
        key("effectiveTime", &Self::effectiveTime),
    };
}

PROTOCOL_INBOUND_SCHEMA(VehicleInfoCond, "vehicleInfoCond") {
    // Here "plateNo" has no trailing blank, so a key constant shared with VehicleInfo would be
    // wrong for one of the two.
    return {
        key("startTime", &Self::startTime),
        key("stopTime", &Self::stopTime),
        key("region", &Self::region),
        key("plateNo", &Self::plateNo),
        key("channelNo", &Self::channelNo),
    };
}

}  // namespace protocol
