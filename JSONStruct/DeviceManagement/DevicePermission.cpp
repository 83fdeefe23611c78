/*
 * Maps a permission operation, its reply and the pure-password device list to JSON, the list being
 * nested in two wrapper records.
 */
#include "JSONStruct/DeviceManagement/DevicePermission.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(DevicePermissionData, "DevicePermissionData") {
    return {
        key("OperateType", &Self::OperateType),
        key("OperateCode", &Self::OperateCode),
        key("DeviceSerial", &Self::DeviceSerial),
    };
}

// Uses the same three keys as the request, but its codes start at -1 instead of 0, so a key added
// to one may be needed in the other.
PROTOCOL_REPLY_SCHEMA(DevicePermissionDataReturn) {
    return {
        key("OperateType", &Self::OperateType),
        key("OperateCode", &Self::OperateCode),
        key("DeviceSerial", &Self::DeviceSerial),
    };
}

PROTOCOL_REPLY_SCHEMA(PurePwdDevice) {
    return {
        key("DeviceName", &Self::DeviceName),
        key("DeviceIP", &Self::DeviceIP),
    };
}

PROTOCOL_REPLY_SCHEMA(PurePwdVerityEnableDeviceRsp) { return {key("purePwdDeviceList", &Self::purePwdDeviceList)}; }

PROTOCOL_REPLY_SCHEMA(PurePwdVerityEnableDeviceRspData) {
    return {key("purePwdVerityEnableDeviceRsp", &Self::purePwdVerityEnableDeviceRsp)};
}

}  // namespace protocol
