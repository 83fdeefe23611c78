/*
 * Maps the JSON keys of a device's heat-map result and query condition to struct members. Each
 * schema returns a list of pairs, a key string and a pointer to a member. The second macro
 * argument names the record itself, so the type HeatMapResultData goes by heatMapResult. Member
 * names are checked by the compiler but key strings are not, so a changed key still builds and
 * only alters the exchanged data.
 */
#include "JSONStruct/DataStatistics/DeviceHeatMap.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(HeatMapResultData, "heatMapResult") {
    return {
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
        key("heatMapPicLen", &Self::heatMapPicLen),
        key("buffer", &Self::buffer),
        key("timeHeatMapValue", &Self::timeHeatMapValue),
        key("heatMapMaxValue", &Self::heatMapMaxValue),
        key("heatMapMinValue", &Self::heatMapMinValue),
        key("arrayLine", &Self::arrayLine),
        key("arrayColumn", &Self::arrayColumn),
        key("arrayBuffer", &Self::arrayBuffer),
        key("arrayUnitType", &Self::arrayUnitType),
    };
}

PROTOCOL_INBOUND_SCHEMA(HeatMapQueryCond, "heatMapQueryCond") {
    return {
        key("channel", &Self::channel),
        key("reportType", &Self::reportType),
        key("statisticalModel", &Self::statisticalModel),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
    };
}

}  // namespace protocol
