#pragma once
// The register of managed devices (add, delete, list, get, modify) and the maintenance of registered
// devices (refresh, QR codes, status, online users, network parameters, wipers, clock synchronisation,
// stream key, file hand-over). Credentials travel enciphered: the requests encipher a copy of the
// caller's record, and decipher what the platform answers before the caller sees it.
#include <string>

#include "JSONStruct/DeviceManagement/DeviceAdd.h"
#include "JSONStruct/DeviceManagement/DeviceModification.h"
#include "JSONStruct/DeviceManagement/DeviceQuery.h"
#include "JSONStruct/DeviceManagement/DeviceStatus.h"
#include "JSONStruct/DeviceManagement/DeviceUpload.h"
#include "JSONStruct/DeviceManagement/OnlineUser.h"
#include "JSONStruct/DeviceManagement/PresetConfig.h"
#include "JSONStruct/DeviceManagement/Wiper.h"

namespace svcbridge {

// ---- device register ----

class CAddDevice {
public:
    // As the three-argument form with the default time limit.
    static bool request(protocol::DeviceResultListData& out, const protocol::DeviceAddReq& devices);
    // timeoutMs 0 selects the default 15000 ms; any other value is used as given.
    static bool request(protocol::DeviceResultListData& out, const protocol::DeviceAddReq& devices, int timeoutMs);
};

class CDeleteDevice {
public:
    static bool request(protocol::DeviceResultListData& out, const protocol::DeviceList& devices);
};

// The devices with their credentials deciphered.
class CGetAllDeviceInfo {
public:
    static bool request(protocol::DeviceResponseListData& out, const protocol::DeviceQueryCondition& condition);
};

// The devices as the internal service answers them; nothing is deciphered.
class CInteralGetAllDeviceInfo {
public:
    static bool request(protocol::DeviceResponseListData& out, const protocol::DeviceQueryCondition& condition);
};

// One device with its credentials deciphered.
class CGetSingleDevicesComm {
public:
    static bool request(protocol::DeviceResponseData& out, const protocol::DeviceQueryCondition& condition,
                        const std::string& deviceGuid);
};

// One device as the internal service answers it; nothing is deciphered.
class CInternalGetDeviceComm {
public:
    static bool request(protocol::DeviceResponseData& out, const protocol::DeviceQueryCondition& condition,
                        const std::string& deviceGuid);
};

// Sends only the basic settings, with "username", "password" and "secret_key" enciphered.
class CModDevice {
public:
    static bool request(const protocol::DeviceBasicInfo& info, const std::string& deviceGuid);
};

// ---- maintenance and state ----

class CRefreshDevices {
public:
    static bool request();
};

class CRefreshSingleDevice {
public:
    static bool request(const std::string& deviceGuid);
    static bool requestinternal(const std::string& deviceGuid);
};

// QR codes of the listed devices; the list's "password" is sent enciphered.
class CGetDevQRCode {
public:
    static bool request(protocol::QrCodesRspData& out, const protocol::DeviceList& devices);
};

// Status read with a get.
class CGetDeviceStatus {
public:
    static bool request(protocol::DeviceStatusData& out, std::string deviceGuid);
};

// Status read with method code 1 from the same path.
class CDeviceStatusComm {
public:
    static bool request(protocol::DeviceStatusData& out, const std::string& deviceGuid);
};

class CGetDeviceOnlineUser {
public:
    static bool request(protocol::OnlineUserListData& out, std::string deviceGuid);
};

class CGetNetWorkFlow {
public:
    static bool request(protocol::NetworkParamData& out, std::string deviceGuid);
};

class CWiperComm {
public:
    static bool request(protocol::WiperControlResultListData& out, const protocol::WiperReq& wipers);
};

class CTimeSyncComm {
public:
    static bool request(const protocol::DeviceList& devices, protocol::DeviceResultListData& out);
};

class CDeviceStreamKeyComm {
public:
    // streamKey in plain text; it is sent enciphered, as the only key of the device modification.
    static bool setStreamKey(const std::string& streamKey, const std::string& deviceGuid);
};

// Names a file for the device to take over; true when the reply's code is 0-0.
class CDeviceUploadFile {
public:
    static bool request(const protocol::UploadFileToDev& file, const std::string& deviceGuid);
};

}  // namespace svcbridge
