/*
 * Binds JSON keys to the members of the platform heat-map query and its reply. The reply is
 * layered: a wrapper, the result with its state, one entry per channel, and inside that the list
 * of heat values. Reply schemas carry no record name, which leaves the outer key to the wrapper.
 */
#include "JSONStruct/DataStatistics/PlatformHeatMap.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(HeatMapQueryData, "heatMapQueryData") {
    return {
        key("queryGuid", &Self::queryGuid),
        key("isCancel", &Self::isCancel),
        key("time", &Self::time),
        key("channelList", &Self::channelList),
        key("reportType", &Self::reportType),
        key("statisticsType", &Self::statisticsType),
    };
}

PROTOCOL_REPLY_SCHEMA(HeatMapData) {
    return {
        key("startTime", &Self::startTime),
        key("heatMapValue", &Self::heatMapValue),
    };
}

PROTOCOL_REPLY_SCHEMA(DsHeatMap) {
    return {
        key("channelGuid", &Self::channelGuid),
        key("image", &Self::image),
        key("minHeat", &Self::minHeat),
        key("maxHeat", &Self::maxHeat),
        key("heatMapDataList", &Self::heatMapDataList),
    };
}

PROTOCOL_REPLY_SCHEMA(DsHeatMapResultData) {
    return {
        key("queryGuid", &Self::queryGuid),
        key("queryState", &Self::queryState),
        key("DsHeatMapList", &Self::DsHeatMapList),
    };
}

// The key DsHeatMapResultData starts with a capital, as does DsHeatMapList one level down, while
// the fields beside that list do not.
PROTOCOL_REPLY_SCHEMA(DsHeatMapResultDataData) {
    return {
        key("DsHeatMapResultData", &Self::DsHeatMapResultData),
    };
}

}  // namespace protocol
