/*
 * Reads the alarm list of one switch through a free function that the class method here and
 * CTopologyInterComm both forward to, so the path is spelled once.
 */
#include "Application/Topology/TopoAlarmComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool requestPortAlarms(protocol::SwitchAlarmListData& out, const std::string& switchId) {
    return ServiceRequest("/vireo/v1/internal/topologyManagement/topologies/" + encodePathSegment(switchId) + "/alarms",
                          kMethodGet)
        .fetch(out);
}

bool CTopoAlarmComm::request(protocol::SwitchAlarmListData& out, const std::string& switchId) {
    return requestPortAlarms(out, switchId);
}

}  // namespace svcbridge
