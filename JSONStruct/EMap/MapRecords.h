#pragma once
// Electronic maps: a new map, the map list, one map, changed settings and deletions.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// A new map. The last seven calibration members are read, never written.
struct MapAdd : IInboundData {
    std::string mapName;
    std::string mapFilePath;
    std::string groupGuid;
    int xPos = 0;
    int yPos = 0;
    double dScale = 1.0;
    std::string parentEmapGuid;
    std::string mapTimestamp;
    double dProportionalScale = 0.0;
    double dXPos = 0.0;
    double dYPos = 0.0;
    double dLatOne = 0.0;
    double dLatTwo = 0.0;
    double dLonOne = 0.0;
    double dLonTwo = 0.0;
    double dXPosOne = 0.0;
    double dXPosTwo = 0.0;
    double dYPosOne = 0.0;
    double dYPosTwo = 0.0;
    PROTOCOL_INBOUND_RECORD(MapAdd)
};

struct MapAddResultData : IReturnData {
    std::string mapAddResult;
    PROTOCOL_RECORD(MapAddResultData)
};

struct MapGuid : IInboundData {
    std::string mapGuid;
    PROTOCOL_INBOUND_RECORD(MapGuid)
};

struct MapDelete : IInboundData {
    std::vector<MapGuid> mapGuidList;
    PROTOCOL_INBOUND_RECORD(MapDelete)
};

// The delete result of one map.
struct mapDeleted : IReturnData {
    std::string mapGuid;
    std::string code;
    PROTOCOL_RECORD(mapDeleted)
};

struct MapDeletedListData : IReturnData {
    std::vector<mapDeleted> mapDeletedList;
    PROTOCOL_RECORD(MapDeletedListData)
};

// One map of the map list: read up to "dLatOne", written whole.
struct MapQueryAll : IReturnData {
    std::string mapGuid;
    std::string mapName;
    std::string mapFilePath;
    std::string groupGuid;
    int xPos = 0;
    int yPos = 0;
    double dScale = 1.0;
    std::string parentEmapGuid;
    double dProportionalScale = 0.0;
    std::string mapTimestamp;
    std::string code;
    double dXPos = 0.0;
    double dYPos = 0.0;
    double dLatOne = 0.0;
    double dLatTwo = 0.0;
    double dLonOne = 0.0;
    double dLonTwo = 0.0;
    double dXPosOne = 0.0;
    double dXPosTwo = 0.0;
    double dYPosOne = 0.0;
    double dYPosTwo = 0.0;
    PROTOCOL_RECORD(MapQueryAll)
};

struct MapQueryAllListData : IReturnData {
    std::vector<MapQueryAll> mapQueryAllList;
    PROTOCOL_RECORD(MapQueryAllListData)
};

// Changed settings of one map, sent with a key filter that lets only the changed keys through.
struct MapModify : IInboundData {
    std::string mapGuid;
    std::string mapName;
    std::string mapFilePath;
    std::string groupGuid;
    int xPos = 0;
    int yPos = 0;
    double dScale = 1.0;
    std::string parentEmapGuid;
    double dProportionalScale = 0.0;
    std::string mapTimestamp;
    double dXPos = 0.0;
    double dYPos = 0.0;
    double dLatOne = 0.0;
    double dLatTwo = 0.0;
    double dLonOne = 0.0;
    double dLonTwo = 0.0;
    double dXPosOne = 0.0;
    double dXPosTwo = 0.0;
    double dYPosOne = 0.0;
    double dYPosTwo = 0.0;
    PROTOCOL_INBOUND_RECORD(MapModify)
};

// One map; its calibration members have no key.
struct MapQuery : IReturnData {
    std::string mapGuid;
    std::string mapName;
    std::string mapFilePath;
    std::string groupGuid;
    int xPos = 0;
    int yPos = 0;
    double dScale = 1.0;
    std::string parentEmapGuid;
    double dProportionalScale = 0.0;
    std::string mapTimestamp;
    double dXPos = 0.0;
    double dYPos = 0.0;
    double dLatOne = 0.0;
    double dLatTwo = 0.0;
    double dLonOne = 0.0;
    double dLonTwo = 0.0;
    double dXPosOne = 0.0;
    double dXPosTwo = 0.0;
    double dYPosOne = 0.0;
    double dYPosTwo = 0.0;
    PROTOCOL_RECORD(MapQuery)
};

struct MapQueryData : IReturnData {
    MapQuery mapQuery;
    PROTOCOL_RECORD(MapQueryData)
};

}  // namespace protocol
