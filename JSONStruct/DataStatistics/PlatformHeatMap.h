/*
 * Declares the query for heat maps over several channels and the nested reply. The query's time is
 * a single string and not a start and end pair. In the reply each channel has its image, its
 * lowest and highest heat, and a list of values over time.
 */
#pragma once
// Heat maps of the alarm centre: the query and the per-channel heat maps of its reply.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"
#include "JSONStruct/DataStatistics/StatisticsShared.h"

namespace protocol {

struct HeatMapQueryData : IInboundData {
    std::string queryGuid;
    int isCancel = 0;
    std::string time;
    std::vector<ChannelCond> channelList;
    int reportType = 0;
    int statisticsType = 0;
    PROTOCOL_INBOUND_RECORD(HeatMapQueryData)
};

struct HeatMapData : IReturnData {
    // The start time is a number here, and not text as in the device's heat-map records, so the
    // two cannot be copied across directly.
    int startTime = 0;
    double heatMapValue = 0.0;
    PROTOCOL_RECORD(HeatMapData)
};

struct DsHeatMap : IReturnData {
    std::string channelGuid;
    std::string image;
    int minHeat = 0;
    int maxHeat = 0;
    std::vector<HeatMapData> heatMapDataList;
    PROTOCOL_RECORD(DsHeatMap)
};

struct DsHeatMapResultData : IReturnData {
    std::string queryGuid;
    int queryState = 0;
    std::vector<DsHeatMap> DsHeatMapList;
    PROTOCOL_RECORD(DsHeatMapResultData)
};

struct DsHeatMapResultDataData : IReturnData {
    protocol::DsHeatMapResultData DsHeatMapResultData;
    PROTOCOL_RECORD(DsHeatMapResultDataData)
};

}  // namespace protocol
