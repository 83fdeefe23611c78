#pragma once
// Synchronisation of device events, the check whether a device already exists on the platform, and
// the import of an uploaded event file into a device.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One device to synchronise; travels only inside "syncDeviceList".
struct SyncDevice : IInboundData {
    std::string guid;
    PROTOCOL_INBOUND_RECORD(SyncDevice)
};

struct SynchronousReq : IInboundData {
    std::string msgGuid;
    int type = 0;
    std::string startTime;
    std::string endTime;
    int serialNo = 0;
    std::vector<SyncDevice> syncDeviceList;
    int eventType = 0;
    PROTOCOL_INBOUND_RECORD(SynchronousReq)
};

// The synchronisation state of one device.
struct DeviceSync : IReturnData {
    int state = 0;
    std::string deviceGuid;
    int error = 0;
    PROTOCOL_RECORD(DeviceSync)
};

struct SynchronousRet : IReturnData {
    std::string strMsgGuid;  // the reply's key keeps the "str" prefix
    std::string startTime;
    std::string endTime;
    int syncState = 0;
    std::vector<DeviceSync> deviceSyncList;
    PROTOCOL_RECORD(SynchronousRet)
};

struct SynchronousRetData : IReturnData {
    SynchronousRet synchronousRet;
    PROTOCOL_RECORD(SynchronousRetData)
};

struct DeviceExisted : IInboundData {
    std::string ipAddress;
    int loginPort = 0;
    std::string username;
    std::string password;
    PROTOCOL_INBOUND_RECORD(DeviceExisted)
};

struct DeviceExistedResult : IReturnData {
    std::string guid;
    bool logined = false;
    int loginID = -1;
    PROTOCOL_RECORD(DeviceExistedResult)
};

struct DeviceExistedResultData : IReturnData {
    DeviceExistedResult deviceExistedResult;
    PROTOCOL_RECORD(DeviceExistedResultData)
};

struct ImportFiles : IInboundData {
    std::string uploadFileGuid;
    std::string password;
    std::string deviceGuid;
    PROTOCOL_INBOUND_RECORD(ImportFiles)
};

}  // namespace protocol
