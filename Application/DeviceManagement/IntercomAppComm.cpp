/*
 * Sends intercom, guard and app requests, each as a single stateless service call. Device-specific
 * operations build their path from the device GUID, while guards and the download task use fixed
 * paths shared by several operations, where the method code decides what happens.
 */
#include "Application/DeviceManagement/IntercomAppComm.h"

#include "Application/Core/ServiceRequest.h"
#include "Application/DeviceManagement/ResourcePath.h"

namespace svcbridge {

namespace {

const char* const kIntercomGuards = "/vireo/v1/deviceManagement/devices/IntercomGuards";
// The set code starts the task here and the delete code cancels it.
const char* const kAppTask = "/vireo/v1/deviceManagement/devices/app/path";

}  // namespace

bool CIntercomControlComm::request(const protocol::IntercomControl& in, const std::string& deviceGuid) {
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid, "/intercom/controls"), kMethodSet)
        .body(in)
        .send();
}

bool CGetIntercomGuards::request(protocol::DeviceGuardStateListData& out) {
    return ServiceRequest(kIntercomGuards, kMethodGet).fetch(out);
}

bool CModifyIntercomGuards::request(protocol::GuardResultListData& out, const protocol::DeviceGuard& in) {
    return ServiceRequest(kIntercomGuards, kMethodSet).body(in).fetch(out);
}

bool CAppDownloadTask::request(protocol::AppTask& in) {
    return ServiceRequest(kAppTask, kMethodSet).body(in).send();
}

bool CAppDownloadTask::requestCancelTask() {
    // A default-built AppTask serves as the body, so nothing from the task that was started has to
    // be kept for cancelling.
    return ServiceRequest(kAppTask, kMethodDelete).body(protocol::AppTask()).send();
}

bool CAppDownloadTask::request(protocol::AppList& out, const std::string& deviceGuid) {
    // Overload chosen by the AppList argument; an AppManage sends a command instead.
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid, "/app/infoList"), kMethodGet).fetch(out);
}

// Sent with the get code although it carries a body.
bool CAppDownloadTask::request(protocol::AppManage& in, const std::string& deviceGuid) {
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid, "/app/manage"), kMethodGet).body(in).send();
}

}  // namespace svcbridge
