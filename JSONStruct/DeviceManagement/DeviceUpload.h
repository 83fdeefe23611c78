#pragma once
// Upload of a file to a device, and the platform's automatic refresh of devices.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct UploadFileToDev : IInboundData {
    std::string path;
    int type = 0;
    PROTOCOL_INBOUND_RECORD(UploadFileToDev)
};

struct DeviceAutoRefreshConfig : IInboundData {
    int refreshTime = 3;
    PROTOCOL_INBOUND_RECORD(DeviceAutoRefreshConfig)
};

struct DeviceAutoRefreshConfigData : IReturnData {
    DeviceAutoRefreshConfig deviceAutoRefreshConfig;
    PROTOCOL_RECORD(DeviceAutoRefreshConfigData)
};

}  // namespace protocol
