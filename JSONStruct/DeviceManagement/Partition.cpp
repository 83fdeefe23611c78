/*
 * Binds the partition records to their JSON keys and checks the control request. Information,
 * zone, control and status answers each have an outer record with a single key around the real
 * content. Control results and states sit one level deeper, as entries of a list.
 */
#include "JSONStruct/DeviceManagement/Partition.h"

#include "JSONStruct/DeviceManagement/ControlChecks.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(PartitionInfo) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("no", &Self::no),
        key("online", &Self::online),
    };
}

PROTOCOL_REPLY_SCHEMA(PartitionInfoData) { return {key("partitionInfo", &Self::partitionInfo)}; }

// This answer holds just the zones; it has no key that tells which partition they belong to.
PROTOCOL_REPLY_SCHEMA(PartitionZoneInfo) { return {key("zoneList", &Self::zoneList)}; }

PROTOCOL_REPLY_SCHEMA(PartitionZoneInfoData) { return {key("partitionZoneInfo", &Self::partitionZoneInfo)}; }

PROTOCOL_INBOUND_SCHEMA(PartitionControl, "partitionControl") {
    return {
        key("cmd", &Self::cmd),
        key("guidList", &Self::guidList),
    };
}

bool PartitionControl::validate(std::string& error) const {
    // Shared by all calls after the first one builds it. Case counts: "clearAlarm" matches and
    // "clearalarm" does not. A new command must be added here and in the header's list of accepted
    // commands.
    static const std::set<std::string> commands{"away",       "instant", "stay", "disarm",
                                                "clearAlarm", "bypass",  "bypassRecover"};
    return checkControlCommand(error, *this, cmd, commands, "guidList", guidList);
}

PROTOCOL_REPLY_SCHEMA(PartitionControlResult) {
    return {
        key("guid", &Self::guid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(PartitionControlRsp) {
    return {key("partitionControlResultList", &Self::partitionControlResultList)};
}

PROTOCOL_REPLY_SCHEMA(PartitionControlRspData) { return {key("partitionControlRsp", &Self::partitionControlRsp)}; }

// The four keys are states; neither a guid nor a number is among them, so an entry does not itself
// name its partition.
PROTOCOL_REPLY_SCHEMA(PartitionStatus) {
    return {
        key("arming", &Self::arming),
        key("alarm", &Self::alarm),
        key("partitionsGuardStatus", &Self::partitionsGuardStatus),
        key("partitionsEnableStatus", &Self::partitionsEnableStatus),
    };
}

PROTOCOL_REPLY_SCHEMA(PartitionStatusRsp) { return {key("partitionStatusList", &Self::partitionStatusList)}; }

PROTOCOL_REPLY_SCHEMA(PartitionStatusRspData) { return {key("partitionStatusRsp", &Self::partitionStatusRsp)}; }

}  // namespace protocol
