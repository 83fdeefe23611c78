#pragma once
// Network topology: alarm thresholds, refresh and its progress, the root and gateway nodes, device
// nodes and lines, automatic refresh, port security, and the alarm state of a switch's ports.
#include <string>

#include "JSONStruct/Topology/PortSecurity.h"
#include "JSONStruct/Topology/TopologyConfig.h"
#include "JSONStruct/Topology/TopologyGraph.h"

namespace svcbridge {

class CTopologyConfigComm {
public:
    static bool setConfigInfo(const protocol::TopologyParam& in);
    // Reads "param" from the reply's top level (no envelope).
    static bool getConfigInfo(protocol::TopologyParam& out);
    static bool getTopologyRefreshProgress(const protocol::ResetPercent& in, protocol::ProgressData& out);
    static bool setTopologyRootNode(const protocol::RootNode& in, protocol::DeviceNodeListData& out);
    // Reads "rootNode" from the reply's top level (no envelope).
    static bool getTopologyRootNode(protocol::RootNode& out);
    static bool getAllDeviceNodes(const protocol::QueryCondition& in, protocol::DeviceNodeListData& out);
    static bool getOneDeviceNode(std::string id, protocol::DeviceNode& out);
    static bool getAllLineNodes(protocol::LineListData& out);
    static bool getOneLineNode(std::string id, protocol::Line& out);
    static bool enableAutoRefresh(const protocol::RefreshCondition& in);
    static bool setGatewayNode(const protocol::GatewayNode& in);
    static bool setPortSecurity(const protocol::PortSecurity& in);
    static bool getPortSecurity(protocol::PortSecurityRsp& out);
};

class CTopologyInterComm {
public:
    static bool getPortAlarmState(std::string switchId, protocol::SwitchAlarmListData& out);
};

}  // namespace svcbridge
