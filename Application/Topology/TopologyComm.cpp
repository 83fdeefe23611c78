/*
 * Each method is one request, and the call at its end decides how the reply is treated: send hands
 * no record back, fetch fills an output record, and fetchUnderRoot reads it from the top level of
 * the reply. Some get calls still carry a body, which holds their query. The port alarms are the
 * exception, as they go through requestPortAlarms on another path.
 */
#include "Application/Topology/TopologyComm.h"

#include "Application/Core/ServiceRequest.h"
#include "Application/Topology/TopoAlarmComm.h"
#include "Private/Logging.h"

namespace svcbridge {

namespace {
// Built at run time, so these methods must not be called from the static initialisers of other
// source files, where the string may not exist yet.
const std::string kTopologies = "/vireo/v1/topologyManagement/topologies/";
}  // namespace

bool CTopologyConfigComm::setConfigInfo(const protocol::TopologyParam& in) {
    return ServiceRequest(kTopologies + "configs", kMethodSet).body(in).send();
}

bool CTopologyConfigComm::getConfigInfo(protocol::TopologyParam& out) {
    return ServiceRequest(kTopologies + "configs", kMethodGet).fetchUnderRoot(out);
}

bool CTopologyConfigComm::getTopologyRefreshProgress(const protocol::ResetPercent& in, protocol::ProgressData& out) {
    return ServiceRequest(kTopologies + "progress", kMethodGet).body(in).fetch(out);
}

bool CTopologyConfigComm::setTopologyRootNode(const protocol::RootNode& in, protocol::DeviceNodeListData& out) {
    // Shares its path with getTopologyRootNode, yet the replies differ: this one is read as a node
    // list, the other as a root node.
    return ServiceRequest(kTopologies + "resetRoot", kMethodSet).body(in).fetch(out);
}

bool CTopologyConfigComm::getTopologyRootNode(protocol::RootNode& out) {
    return ServiceRequest(kTopologies + "resetRoot", kMethodGet).fetchUnderRoot(out);
}

bool CTopologyConfigComm::getAllDeviceNodes(const protocol::QueryCondition& in, protocol::DeviceNodeListData& out) {
    // Sets its own timeout of 60000, as setPortSecurity does with 30000; the other calls here set
    // none.
    return ServiceRequest(kTopologies + "deviceNodes", kMethodGet).body(in).timeout(60000).fetch(out);
}

bool CTopologyConfigComm::getOneDeviceNode(std::string id, protocol::DeviceNode& out) {
    return ServiceRequest(kTopologies + "deviceNodes/" + encodePathSegment(id), kMethodGet).fetch(out);
}

bool CTopologyConfigComm::getAllLineNodes(protocol::LineListData& out) {
    return ServiceRequest(kTopologies + "lines", kMethodGet).fetch(out);
}

bool CTopologyConfigComm::getOneLineNode(std::string id, protocol::Line& out) {
    return ServiceRequest(kTopologies + "lines/" + encodePathSegment(id), kMethodGet).fetch(out);
}

bool CTopologyConfigComm::enableAutoRefresh(const protocol::RefreshCondition& in) {
    return ServiceRequest(kTopologies + "autoRefresh", kMethodSet).body(in).send();
}

bool CTopologyConfigComm::setGatewayNode(const protocol::GatewayNode& in) {
    return ServiceRequest(kTopologies + "gatewayNode", kMethodSet).body(in).send();
}

bool CTopologyConfigComm::setPortSecurity(const protocol::PortSecurity& in) {
    if (ServiceRequest(kTopologies + "portSecurity", kMethodSet).body(in).timeout(30000).send()) return true;
    // The logged number is the requested state, so a failed attempt to switch port security on
    // ends in 1.
    SB_LOG_ERROR("CTopologyConfigComm::setPortSecurity http Request Failed!PortSecurity:%d", in.enabled ? 1 : 0);
    return false;
}

bool CTopologyConfigComm::getPortSecurity(protocol::PortSecurityRsp& out) {
    return ServiceRequest(kTopologies + "portSecurity", kMethodGet).fetch(out);
}

bool CTopologyInterComm::getPortAlarmState(std::string switchId, protocol::SwitchAlarmListData& out) {
    return requestPortAlarms(out, switchId);
}

}  // namespace svcbridge
