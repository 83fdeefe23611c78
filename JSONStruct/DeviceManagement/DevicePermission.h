#pragma once
// Device permission operations and the devices reported for pure-password verification.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct DevicePermissionData : IInboundData {
    int OperateType = 0;
    int OperateCode = 0;
    std::string DeviceSerial;
    PROTOCOL_INBOUND_RECORD(DevicePermissionData)
};

// A reply that lacks "OperateType" or "OperateCode" leaves -1 there.
struct DevicePermissionDataReturn : IReturnData {
    int OperateType = -1;
    int OperateCode = -1;
    std::string DeviceSerial;
    PROTOCOL_RECORD(DevicePermissionDataReturn)
};

struct PurePwdDevice : IReturnData {
    std::string DeviceName;
    std::string DeviceIP;
    PROTOCOL_RECORD(PurePwdDevice)
};

struct PurePwdVerityEnableDeviceRsp : IReturnData {
    std::vector<PurePwdDevice> purePwdDeviceList;
    PROTOCOL_RECORD(PurePwdVerityEnableDeviceRsp)
};

struct PurePwdVerityEnableDeviceRspData : IReturnData {
    PurePwdVerityEnableDeviceRsp purePwdVerityEnableDeviceRsp;
    PROTOCOL_RECORD(PurePwdVerityEnableDeviceRspData)
};

}  // namespace protocol
