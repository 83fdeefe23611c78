/*
 * Holds the zone messages as plain values without checks of their own. A control request names its
 * zones by guid, and the reply lists results that carry a guid again, so success or failure can be
 * told apart zone by zone. Lists start empty, and each outer record owns the inner one by value.
 */
#pragma once
// Alarm zones of a device: zone information, zone control with its per-zone results and the zone
// states. Zone commands are passed through unchecked.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ZoneInfo : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    int partitionNo = 0;
    PROTOCOL_RECORD(ZoneInfo)
};

struct ZoneInfoData : IReturnData {
    ZoneInfo zoneInfo;
    PROTOCOL_RECORD(ZoneInfoData)
};

// One command text goes with all guids of the list; giving zones different commands takes separate
// requests.
struct ZoneControl : IInboundData {
    std::string cmd;
    std::vector<std::string> guidList;
    PROTOCOL_INBOUND_RECORD(ZoneControl)
};

struct ZoneControlResult : IReturnData {
    std::string guid;
    std::string code;
    PROTOCOL_RECORD(ZoneControlResult)
};

struct ZoneControlRsp : IReturnData {
    std::vector<ZoneControlResult> zoneControlResultList;
    PROTOCOL_RECORD(ZoneControlRsp)
};

struct ZoneControlRspData : IReturnData {
    ZoneControlRsp zoneControlRsp;
    PROTOCOL_RECORD(ZoneControlRspData)
};

// The states are kept as texts, and online in ZoneInfo is a bool, so the two can't be compared
// directly.
struct ZoneStatus : IReturnData {
    std::string status;
    std::string alarm;
    std::string detectorPower;
    PROTOCOL_RECORD(ZoneStatus)
};

struct ZoneStatusRsp : IReturnData {
    std::vector<ZoneStatus> zoneStatusList;
    PROTOCOL_RECORD(ZoneStatusRsp)
};

struct ZoneStatusRspData : IReturnData {
    ZoneStatusRsp zoneStatusRsp;
    PROTOCOL_RECORD(ZoneStatusRspData)
};

}  // namespace protocol
