#pragma once
// Arming status of an intercom device, and the apps of a device with their download tasks.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct IntercomStatusRsp : IReturnData {
    std::string armStatus;
    PROTOCOL_RECORD(IntercomStatusRsp)
};

struct IntercomStatusRspData : IReturnData {
    protocol::IntercomStatusRsp IntercomStatusRsp;
    PROTOCOL_RECORD(IntercomStatusRspData)
};

// A download of an app package to devices; a default one cancels the task.
struct AppTask : IInboundData {
    std::string appPath;
    std::vector<std::string> GUIDlist;
    PROTOCOL_INBOUND_RECORD(AppTask)
};

// A command for one app.
struct AppManage : IInboundData {
    int id = 0;
    std::string manualCmd;
    PROTOCOL_INBOUND_RECORD(AppManage)
};

struct AppInfo : IReturnData {
    int id = 0;
    std::string name;
    std::string softVersion;
    PROTOCOL_RECORD(AppInfo)
};

// The apps of one device.
struct AppList : IReturnData {
    std::vector<AppInfo> AppInfoList;
    PROTOCOL_RECORD(AppList)
};

struct AppListData : IReturnData {
    protocol::AppList AppList;
    PROTOCOL_RECORD(AppListData)
};

}  // namespace protocol
