#pragma once
// Adding devices to the platform, naming devices for a bulk operation, and the per-device results.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// How to reach, log in to and register one device (or several, by address). The add request
// enciphers "username" and "password" itself; the record holds them as given.
struct DeviceAddReq : IInboundData {
    std::string alias;
    int addMode = 0;  // 0, 3, 6, 7, 8 or 9
    std::vector<std::string> addressList;
    int port = 0;
    std::string deviceInfo;  // its form depends on the add mode
    std::string username;
    std::string password;
    bool isOffline = false;
    bool importGroup = false;
    int offlineCameras = 0;
    int offlineAlarmInputs = 0;
    bool timeSynchronization = false;
    std::string shortSerialNo;
    std::string verificationCode;
    std::string remark;
    bool enableDDNS = false;
    int upnpMappingMode = 0;
    int useTls = 0;
    int zeltoAddType = 0;
    PROTOCOL_INBOUND_RECORD(DeviceAddReq)
    // Needs a read that found "addMode"; the further checks depend on the add mode.
    bool validate(std::string& error) const override;
};

// The devices of a delete, time synchronisation, upgrade or QR-code request.
struct DeviceList : IInboundData {
    std::string password;
    std::vector<std::string> guidList;
    std::string filepath;
    PROTOCOL_INBOUND_RECORD(DeviceList)
};

struct DeviceResult : IReturnData {
    std::string alias;
    std::string guid;
    int deviceCategory = -1;
    std::string code;
    PROTOCOL_RECORD(DeviceResult)
};

struct DeviceResultListData : IReturnData {
    std::vector<DeviceResult> deviceResultList;
    PROTOCOL_RECORD(DeviceResultListData)
};

}  // namespace protocol
