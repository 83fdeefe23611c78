#pragma once
// Intercom control commands, the guard state of intercom devices, and the apps installed on devices
// (download tasks, app lists, management commands).
#include <string>

#include "JSONStruct/DeviceManagement/Arming.h"
#include "JSONStruct/DeviceManagement/DeviceApp.h"
#include "JSONStruct/DeviceManagement/IntercomControl.h"

namespace svcbridge {

class CIntercomControlComm {
public:
    static bool request(const protocol::IntercomControl& in, const std::string& deviceGuid);
};

class CGetIntercomGuards {
public:
    static bool request(protocol::DeviceGuardStateListData& out);
};

class CModifyIntercomGuards {
public:
    static bool request(protocol::GuardResultListData& out, const protocol::DeviceGuard& in);
};

class CAppDownloadTask {
public:
    // Starts the download of the app package "appPath" to the devices of "GUIDlist".
    static bool request(protocol::AppTask& in);
    // Cancels the download task; the request names no task and no device.
    static bool requestCancelTask();
    // The apps installed on one device.
    static bool request(protocol::AppList& out, const std::string& deviceGuid);
    // A management command for one app of a device.
    static bool request(protocol::AppManage& in, const std::string& deviceGuid);
};

}  // namespace svcbridge
