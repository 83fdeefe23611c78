#pragma once
// Alarm outputs of the managed devices: list them, read one device's output, switch one, read its state.
#include <string>

#include "JSONStruct/DeviceManagement/AlarmIO.h"
#include "JSONStruct/DeviceManagement/ResourceAttr.h"

namespace svcbridge {

class CAlarmoutputComm {
public:
    // The alarm outputs of every managed device with their devices.
    static bool requestAllDeviceAlarmoutput(protocol::AlarmOutputInfoData& out);
    // The reply's "data" is the alarm-output record itself.
    static bool requestSingleDeviceAlarmoutput(protocol::AlarmOutputParam& out, const std::string& deviceGuid);
    // A command: the reply is not read.
    static bool requestControl(const std::string& deviceGuid, const std::string& alarmOutputGuid,
                               const protocol::AlarmOutputControl& control);
    static bool requestStatus(protocol::AlarmOutputStatusRspData& out, const std::string& deviceGuid,
                              const std::string& alarmOutputGuid);
};

}  // namespace svcbridge
