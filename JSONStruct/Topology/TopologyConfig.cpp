/*
 * Maps the topology settings, node choices and query condition to their JSON keys, and adds value
 * checks where a decoded request can still be unusable. The validate methods work on fields
 * already filled in and return false to refuse the record. Only the threshold check writes an
 * error text; the others leave the caller's string as it was.
 */
#include "JSONStruct/Topology/TopologyConfig.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(TopologyParam, "param") {
    return {
        key("enable", &Self::enable),
        key("defalutLevel", &Self::defalutLevel),
        key("firstLevelThreshold", &Self::firstLevelThreshold),
        key("secondLevelThreshold ", &Self::secondLevelThreshold),
    };
}

PROTOCOL_INBOUND_SCHEMA(ResetPercent, "resetPercent") {
    return {
        key("enable", &Self::enable),
    };
}

PROTOCOL_INBOUND_SCHEMA(RefreshCondition, "refreshCondition") {
    return {
        key("enable", &Self::enable),
    };
}

PROTOCOL_INBOUND_SCHEMA(RootNode, "rootNode") {
    return {
        key("guid", &Self::guid),
    };
}

PROTOCOL_INBOUND_SCHEMA(GatewayNode, "gatewayNode") {
    return {
        key("guid", &Self::guid),
    };
}

PROTOCOL_INBOUND_SCHEMA(QueryCondition, "queryCondition") {
    return {
        key("method", &Self::method),
    };
}

PROTOCOL_REPLY_SCHEMA(Progress) {
    return {
        key("percent", &Self::percent),
    };
}

// Nests the number one level down: a percent of 40 becomes {"progress": {"percent": 40}}.
PROTOCOL_REPLY_SCHEMA(ProgressData) {
    return {
        key("progress", &Self::progress),
    };
}

// Equal thresholds pass: 5 and 5 are accepted, 6 and 5 are refused. The untouched defaults, 0 and
// 0, pass too.
bool TopologyParam::validate(std::string& error) const {
    if (firstLevelThreshold > secondLevelThreshold) {
        error = "the primary threshold cannot greater than the second threshold.";
        return false;
    }
    return true;
}

// Guid starts empty, so a request that leaves it out is refused just like one that sends "".
bool RootNode::validate(std::string&) const { return !guid.empty(); }

bool GatewayNode::validate(std::string&) const { return !guid.empty(); }

// The comparison is exact and case-sensitive, so "Local" and the empty default are both refused.
bool QueryCondition::validate(std::string&) const { return method == "local" || method == "refresh"; }

}  // namespace protocol
