#pragma once
// Picture-server and cloud-storage parameters with their capability, and the HTTP host notification
// entries with theirs.
#include <string>
#include <vector>

#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "JSONStruct/DeviceNative/ValueLeaves.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// The cloud account's credentials travel as the device's plain strings; they are never logged.
struct CloudStorage : IInboundData {
    int cloudManageHttpPort = 0;
    int cloudTransDataPort = 0;
    int cloudCmdPort = 0;
    int cloudHeartBeatPort = 0;
    int cloudStorageHttpPort = 0;
    std::string cloudUsername;
    std::string cloudPassword;
    int cloudPoolId = 0;
    std::string clouldProtocolVersion;
    std::string clouldAccessKey;
    std::string clouldSecretKey;
    PROTOCOL_INBOUND_RECORD(CloudStorage)
};

struct PictureServerInformation : IInboundData {
    std::string pictureServerType;
    std::string addressingFormatType;
    std::string hostName;
    std::string ipv4Address;
    std::string ipv6Address;
    int portNo = 0;
    CloudStorage cloudStorage;
    PROTOCOL_INBOUND_RECORD(PictureServerInformation)
};

// Root key "cloudStorage", shared with the parameters.
struct CloudStorageCap : IInboundData {
    CloudManageHttpPort cloudManageHttpPort;
    CloudTransDataPort cloudTransDataPort;
    CloudCmdPort cloudCmdPort;
    CloudHeartBeatPort cloudHeartBeatPort;
    CloudStorageHttpPort cloudStorageHttpPort;
    CloudUsername cloudUsername;
    CloudPassword cloudPassword;
    CloudPoolId cloudPoolId;
    ClouldProtocolVersion clouldProtocolVersion;
    ClouldAccessKey clouldAccessKey;
    ClouldSecretKey clouldSecretKey;
    PROTOCOL_INBOUND_RECORD(CloudStorageCap)
};

// Root key "PictureServerInformation", shared with the parameters.
struct PictureServerInformationCap : IInboundData {
    PictureServerType pictureServerType;
    AddressingFormatType addressingFormatType;
    HostName hostName;
    Ipv4Address ipv4Address;
    Ipv6Address ipv6Address;
    PortNo portNo;
    CloudStorageCap cloudStorage;
    PROTOCOL_INBOUND_RECORD(PictureServerInformationCap)
};

// One notification host; the account's password travels as the device's plain string.
struct HttpHostNotification : IInboundData {
    int id = 0;
    std::string url;
    std::string protocolType;
    std::string parameterFormatType;
    std::string addressingFormatType;
    std::string ipAddress;
    int portNo = 0;
    std::string userName;
    std::string password;
    std::string httpAuthenticationMethod;
    PROTOCOL_INBOUND_RECORD(HttpHostNotification)
};

// The notification hosts (root key "HttpHostNotificationList"); the record's JSON form is the array.
struct FarlinkEventHosts : IInboundData {
    std::vector<HttpHostNotification> hosts;
    PROTOCOL_INBOUND_RECORD(FarlinkEventHosts)
};

// A leaf with an upper bound only.
struct UrlLen : IInboundData {
    int max = 0;
    PROTOCOL_INBOUND_RECORD(UrlLen)
};

struct HttpHostNotificationCap : IInboundData {
    int hostNumber = 0;
    UrlLen urlLen;
    ProtocolType protocolType;
    ParameterFormatType parameterFormatType;
    AddressingFormatType addressingFormatType;
    std::string hostName;
    IpAddressOpt ipAddress;
    PortNo portNo;
    UserNameLen userNameLen;
    PasswordLen passwordLen;
    HttpAuthenticationMethod httpAuthenticationMethod;
    PROTOCOL_INBOUND_RECORD(HttpHostNotificationCap)
};

}  // namespace protocol
