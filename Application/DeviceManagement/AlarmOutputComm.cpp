/*
 * Maps four alarm-output operations to service paths and sends each as one request. Reads use
 * method code 2 and fill the caller's record; the control uses code 1 and reports only the
 * transport's result.
 */
#include "Application/DeviceManagement/AlarmOutputComm.h"

#include "Application/Core/ServiceRequest.h"
#include "Application/DeviceManagement/ResourcePath.h"

namespace svcbridge {

namespace {
// Joins the output's own segment and `tail`, which must start with a slash: "/status" gives a path
// ending in "/alarmOutputs/<id>/status".
std::string outputPath(const std::string& deviceGuid, const std::string& alarmOutputGuid, const char* tail) {
    return deviceResourcePath(PathForm::Public, deviceGuid, idSegment("/alarmOutputs/", alarmOutputGuid) + tail);
}
}  // namespace

bool CAlarmoutputComm::requestAllDeviceAlarmoutput(protocol::AlarmOutputInfoData& out) {
    return ServiceRequest("/vireo/v1/deviceManagement/devices/alarmOutputs", kMethodGet).fetch(out);
}

bool CAlarmoutputComm::requestSingleDeviceAlarmoutput(protocol::AlarmOutputParam& out, const std::string& deviceGuid) {
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid, "/alarmOutputs"), kMethodGet).fetch(out);
}

bool CAlarmoutputComm::requestControl(const std::string& deviceGuid, const std::string& alarmOutputGuid,
                                      const protocol::AlarmOutputControl& control) {
    // True says that the request went through, not that the output has switched; requestStatus can
    // be used to read the state afterwards.
    return ServiceRequest(outputPath(deviceGuid, alarmOutputGuid, "/controls"), kMethodSet).body(control).send();
}

bool CAlarmoutputComm::requestStatus(protocol::AlarmOutputStatusRspData& out, const std::string& deviceGuid,
                                     const std::string& alarmOutputGuid) {
    return ServiceRequest(outputPath(deviceGuid, alarmOutputGuid, "/status"), kMethodGet).fetch(out);
}

}  // namespace svcbridge
