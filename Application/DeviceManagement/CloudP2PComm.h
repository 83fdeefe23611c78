#pragma once
// The cloud connection of the local service: cloud P2P and VelaConnect account login, logout and
// reading, the cloud P2P configuration, the devices' cloud status, a device's cloud user and its
// certification standard, and feedback for the partner app.
//
// Token fields travel enciphered: a login enciphers them in the caller's account record, which keeps
// the cipher texts after the call, and the account and configuration readers decipher them in the
// caller's record, each through one call of the library's encryption object.
#include <string>

#include "JSONStruct/DeviceManagement/CloudP2P.h"
#include "JSONStruct/DeviceManagement/PartnerFeedback.h"

namespace svcbridge {

// Sends the account with "accessToken" and "areaDomain" enciphered; `in` holds the cipher texts
// afterwards, and is left as given when enciphering fails.
class CCloudP2PAccountLoginComm {
public:
    static bool request(protocol::CloudP2PAccountInfo& in);
};

// Sends the account with "userToken" and "accessToken" enciphered; `in` holds the cipher texts
// afterwards, and is left as given when enciphering fails.
class CVelaConnectAccountLoginComm {
public:
    static bool request(protocol::CloudP2PAccountInfo& in);
};

class CCloudP2PAccountLogoutComm {
public:
    static bool request();
};

class CVelaConnectAccountLogoutComm {
public:
    static bool request();
};

// Deciphers "name", "accessToken" and "areaDomain" of the account read.
class CGetCloudP2PAccountComm {
public:
    static bool request(protocol::CloudP2PAccountResultData& out);
};

// Deciphers "name", "userToken" and "accessToken" of the account read.
class CGetVelaConnectAccountComm {
public:
    static bool request(protocol::CloudP2PAccountResultData& out);
};

// The three configuration readers differ only in their method code; each deciphers "appKey",
// "appSecret" and "pushSecret".
class CCloudP2PConfigComm {
public:
    static bool request(protocol::CloudP2PConfigs& out);
};

class CGetCloudP2PConfig {
public:
    static bool request(protocol::CloudP2PConfigs& out);
};

class CGetVelaLinkConfig {
public:
    static bool request(protocol::CloudP2PConfigs& out);
};

class CCloudP2PDevStatusRefreshComm {
public:
    static bool request();
};

class CGetCloudP2PCertStandard {
public:
    static bool request(const std::string& deviceGuid, protocol::CertificationStandardData& out);
};

class CCloudP2PUserCheck {
public:
    static bool request(const std::string& deviceGuid);
};

class CTPXFeedbackInfoComm {
public:
    static bool request(protocol::TPXFeedbackInfo& in, protocol::TPXFeedbackInfoResponseData& out);
};

}  // namespace svcbridge
