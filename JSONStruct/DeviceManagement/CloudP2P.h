#pragma once
// Cloud P2P service data: service configuration, the platform's cloud account, the login body, the
// cloud capabilities of a channel and the certification standard of a device. Which texts travel
// enciphered is decided by the requests; these records hold the texts as given or read.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct CloudP2PConfigs : IReturnData {
    std::string authAddr;
    std::string openAddr;
    std::string appKey;      // enciphered on the wire
    std::string appSecret;   // enciphered on the wire
    std::string pushSecret;  // enciphered on the wire
    std::string loginVersion;
    std::string TkLoginAuthAddr;
    PROTOCOL_RECORD(CloudP2PConfigs)
};

struct CloudP2PConfigsData : IReturnData {
    CloudP2PConfigs cloudP2PConfigs;
    PROTOCOL_RECORD(CloudP2PConfigsData)
};

struct CloudP2PAccountResult : IReturnData {
    std::string name;
    std::string accessToken;
    std::string areaDomain;
    std::string userToken;
    bool online = false;
    PROTOCOL_RECORD(CloudP2PAccountResult)
};

struct CloudP2PAccountResultData : IReturnData {
    protocol::CloudP2PAccountResult CloudP2PAccountResult;
    PROTOCOL_RECORD(CloudP2PAccountResultData)
};

// Travels under the root key " CloudP2PAccountInfo" (with its leading blank).
struct CloudP2PAccountInfo : IInboundData {
    std::string accessToken;
    std::string areaDomain;
    std::string tokenFileName;
    std::string tokenFileContent;
    std::string userToken;
    PROTOCOL_INBOUND_RECORD(CloudP2PAccountInfo)
};

struct CloudP2PCapabilities : IReturnData {
    int supportVideoLevel = 0;
    bool supportVoiceTalk = false;
    int supportPTZ = 0;
    int videoLev = 0;
    std::string shared;
    std::string sptExtShort;
    PROTOCOL_RECORD(CloudP2PCapabilities)
};

struct CloudP2PCapabilitiesData : IReturnData {
    CloudP2PCapabilities cloudP2PCapabilities;
    PROTOCOL_RECORD(CloudP2PCapabilitiesData)
};

struct CertificationStandard : IInboundData {
    std::string standard;
    PROTOCOL_INBOUND_RECORD(CertificationStandard)
};

struct CertificationStandardData : IReturnData {
    CertificationStandard certificationStandard;
    PROTOCOL_RECORD(CertificationStandardData)
};

}  // namespace protocol
