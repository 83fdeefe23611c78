#pragma once
// A change to a managed device: its basic settings, its stream key, and the body that carries either.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct DeviceBasicInfo : IInboundData {
    std::string alias;
    int addMode = 0;
    std::string address;
    int port = 0;
    std::string deviceInfo;
    std::string username;
    std::string password;
    std::string remark;
    std::string access_key;
    std::string secret_key;
    bool enableDDNS = false;
    int upnpMappingMode = 0;
    int useTls = 0;  // a number on the wire
    PROTOCOL_INBOUND_RECORD(DeviceBasicInfo)
};

struct DeviceExtInfo : IInboundData {
    std::string streamKey;
    PROTOCOL_INBOUND_RECORD(DeviceExtInfo)
};

// The requests choose with this record's key filter which of its two parts is sent.
struct DeviceModificationReq : IInboundData {
    DeviceBasicInfo deviceBasicInfo;
    DeviceExtInfo deviceExtInfo;
    PROTOCOL_INBOUND_RECORD(DeviceModificationReq)
};

}  // namespace protocol
