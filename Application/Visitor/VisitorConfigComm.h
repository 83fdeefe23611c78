#pragma once
// The visitor rights configuration and the download of visitor permissions.
#include "JSONStruct/Visitor/VisitorRightConfig.h"

namespace svcbridge {

class VisitorConfigComm {
public:
    static bool setConfig(protocol::VisitorRightConfigResultData& result, const protocol::VisitorRightConfig& config);
};

class DownloadPermissionComm {
public:
    // A command: the transport's result.
    static bool downloadPermission(const protocol::DownloadPermissionInfo& records);
};

}  // namespace svcbridge
