#pragma once
// The topology's alarm thresholds, refresh switches and progress, root and gateway node, and
// the device-node query condition.
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct TopologyParam : IInboundData {
    bool enable = false;
    int defalutLevel = 0;
    int firstLevelThreshold = 0;
    int secondLevelThreshold = 0;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(TopologyParam)
};

struct ResetPercent : IInboundData {
    bool enable = false;
    PROTOCOL_INBOUND_RECORD(ResetPercent)
};

struct RefreshCondition : IInboundData {
    bool enable = false;
    PROTOCOL_INBOUND_RECORD(RefreshCondition)
};

struct RootNode : IInboundData {
    std::string guid;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(RootNode)
};

struct GatewayNode : IInboundData {
    std::string guid;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(GatewayNode)
};

// "local" reads the stored topology, "refresh" builds it anew.
struct QueryCondition : IInboundData {
    std::string method;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(QueryCondition)
};

struct Progress : IReturnData {
    int percent = 0;
    PROTOCOL_RECORD(Progress)
};

struct ProgressData : IReturnData {
    Progress progress;
    PROTOCOL_RECORD(ProgressData)
};

}  // namespace protocol
