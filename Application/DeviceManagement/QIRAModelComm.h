#pragma once
// The QIRA models (open-platform AI models) that the platform knows for its devices.
#include <string>

#include "JSONStruct/DeviceManagement/AIModel.h"

namespace svcbridge {

class CGetAllDeviceQIRAModel {
public:
    static bool request(protocol::DeviceQIRAModelData& out);
    static bool requestInternal(protocol::DeviceQIRAModelData& out);
};

// The models of one device after the platform refreshed them.
class CGetQIRAModelRefresh {
public:
    static bool request(protocol::DeviceQIRAModelData& out, const std::string& deviceGuid);
};

class CGetSingleDeviceQIRAModel {
public:
    static bool request(protocol::QIRAModelParam& out, const std::string& deviceGuid, const std::string& modelId);
    static bool requestInternal(protocol::QIRAModelParam& out, const std::string& deviceGuid,
                                const std::string& modelId);
};

// The label description of one model. The platform offers it on the internal road only: `request`
// sends nothing, leaves `out` as it is and returns false.
class CGetSingleDeviceQIRAModelDesc {
public:
    static bool request(protocol::SingleQIRADescription& out, const std::string& deviceGuid, const std::string& mpid,
                        const std::string& modelId);
    static bool requestInternal(protocol::SingleQIRADescription& out, const std::string& deviceGuid,
                                const std::string& mpid, const std::string& modelId);
};

}  // namespace svcbridge
