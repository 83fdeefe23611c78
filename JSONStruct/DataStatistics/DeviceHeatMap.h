#pragma once
// Heat-map statistics of a device: one period's picture and value array, and the condition.
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct HeatMapResultData : IInboundData {
    std::string startTime;
    std::string endTime;
    int heatMapPicLen = 0;
    std::string buffer;
    int timeHeatMapValue = 0;
    int heatMapMaxValue = 0;
    int heatMapMinValue = 0;
    int arrayLine = 0;
    int arrayColumn = 0;
    std::string arrayBuffer;
    int arrayUnitType = 0;
    PROTOCOL_INBOUND_RECORD(HeatMapResultData)
};

struct HeatMapQueryCond : IInboundData {
    int channel = 0;
    int reportType = 0;
    int statisticalModel = 0;
    std::string startTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(HeatMapQueryCond)
};

}  // namespace protocol
