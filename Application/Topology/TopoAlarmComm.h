#pragma once
// The alarm state of a switch's ports, on the service's internal path.
#include <string>

#include "JSONStruct/Topology/PortSecurity.h"

namespace svcbridge {

class CTopoAlarmComm {
public:
    static bool request(protocol::SwitchAlarmListData& out, const std::string& switchId);
};

// The request both port-alarm entries send.
bool requestPortAlarms(protocol::SwitchAlarmListData& out, const std::string& switchId);

}  // namespace svcbridge
