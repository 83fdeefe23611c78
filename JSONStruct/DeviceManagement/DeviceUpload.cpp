/*
 * Binds the JSON keys of the upload request and of the refresh configuration to their members; the
 * refresh record is an inbound body and is also nested in the reply.
 */
#include "JSONStruct/DeviceManagement/DeviceUpload.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(UploadFileToDev, "uploadFileToDev") {
    return {
        key("path", &Self::path),
        key("type", &Self::type),
    };
}

PROTOCOL_INBOUND_SCHEMA(DeviceAutoRefreshConfig, "deviceAutoRefreshConfig") {
    return {key("refreshTime", &Self::refreshTime)};
}

PROTOCOL_REPLY_SCHEMA(DeviceAutoRefreshConfigData) {
    return {key("deviceAutoRefreshConfig", &Self::deviceAutoRefreshConfig)};
}

}  // namespace protocol
