/*
 * Declares the data records for partitions, with their key tables and the control check defined in
 * Partition.cpp. A PartitionControl comes in, is validated, and is answered by results nested in
 * PartitionControlRspData; the other records describe partitions, their zones and their states.
 */
#pragma once
// Alarm partitions of a device: partition information, the zones of a partition, partition control
// with its per-partition results and the partition states.
#include "JSONStruct/DeviceManagement/DeviceResource.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct PartitionInfo : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    // Starts as false, so a partition counts as offline until a value is filled in.
    bool online = false;
    PROTOCOL_RECORD(PartitionInfo)
};

struct PartitionInfoData : IReturnData {
    PartitionInfo partitionInfo;
    PROTOCOL_RECORD(PartitionInfoData)
};

struct PartitionZoneInfo : IReturnData {
    // Zone is not declared here; it needs the include of DeviceResource.h above, and its full
    // definition, as the vector holds zones by value.
    std::vector<Zone> zoneList;
    PROTOCOL_RECORD(PartitionZoneInfo)
};

struct PartitionZoneInfoData : IReturnData {
    PartitionZoneInfo partitionZoneInfo;
    PROTOCOL_RECORD(PartitionZoneInfoData)
};

// Accepted commands: "away", "instant", "stay", "disarm", "clearAlarm", "bypass", "bypassRecover".
struct PartitionControl : IInboundData {
    std::string cmd;
    std::vector<std::string> guidList;
    // Defined in Partition.cpp, where the set of accepted commands is kept.
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(PartitionControl)
};

struct PartitionControlResult : IReturnData {
    // Repeats the partition's guid, so that a result can be matched to its target without relying
    // on list order.
    std::string guid;
    std::string code;
    PROTOCOL_RECORD(PartitionControlResult)
};

struct PartitionControlRsp : IReturnData {
    std::vector<PartitionControlResult> partitionControlResultList;
    PROTOCOL_RECORD(PartitionControlRsp)
};

struct PartitionControlRspData : IReturnData {
    PartitionControlRsp partitionControlRsp;
    PROTOCOL_RECORD(PartitionControlRspData)
};

struct PartitionStatus : IReturnData {
    // The states are carried as text, and nothing here limits their values.
    std::string arming;
    std::string alarm;
    std::string partitionsGuardStatus;
    std::string partitionsEnableStatus;
    PROTOCOL_RECORD(PartitionStatus)
};

struct PartitionStatusRsp : IReturnData {
    std::vector<PartitionStatus> partitionStatusList;
    PROTOCOL_RECORD(PartitionStatusRsp)
};

struct PartitionStatusRspData : IReturnData {
    PartitionStatusRsp partitionStatusRsp;
    PROTOCOL_RECORD(PartitionStatusRspData)
};

}  // namespace protocol
