/*
 * Builds one service request for each cloud account, configuration and device call, and runs the
 * secret fields through the cipher on the way. Logins encipher first and send afterwards; the
 * account and configuration readers fetch first and decipher in place, so such a reader returns
 * true only when both steps succeeded. The calls share no state beyond constant paths and time
 * limits.
 */
#include "Application/DeviceManagement/CloudP2PComm.h"

#include <vector>

#include "Application/Core/ServiceRequest.h"
#include "Application/DeviceManagement/CredentialCipher.h"
#include "Application/DeviceManagement/ResourcePath.h"
#include "Private/Logging.h"

namespace svcbridge {

namespace {

const char* const kCloudP2PAccounts = "/vireo/v1/deviceManagement/cloudP2P/accounts";
const char* const kVelaConnectAccounts = "/vireo/v1/deviceManagement/VelaConnect/accounts";
const char* const kCloudP2PConfigs = "/vireo/v1/deviceManagement/cloudP2P/configs";
// One minute in milliseconds, used by the account and configuration reads and by both logouts.
constexpr int kReadTimeout = 60000;

bool encipher(const std::vector<std::string*>& fields) {
    if (encipherFields(fields)) return true;
    SB_LOG_ERROR("AESEncryption failed!");
    return false;
}

bool decipher(const std::vector<std::string*>& fields) {
    if (decipherFields(fields)) return true;
    SB_LOG_ERROR("AESDecryption failed!");
    return false;
}

using Token = std::string protocol::CloudP2PAccountInfo::*;

// The cipher texts replace the two tokens in the caller's record, which is what is sent; when
// enciphering fails the record is left as given.
bool login(protocol::CloudP2PAccountInfo& account, const char* path, int timeout, Token first, Token second) {
    // The member pointers select which two strings of the record are enciphered, so both logins
    // share this body. Since the record keeps the cipher texts even when the send fails, a retry
    // needs the plain values filled in again; a second call with the same record would encipher
    // them twice.
    if (!encipher({&(account.*first), &(account.*second)})) return false;
    SB_LOG_INFO("start of login p2p");
    const bool sent = ServiceRequest(path, kMethodSet).body(account).timeout(timeout).send();
    SB_LOG_INFO("%s", sent ? "end of login p2p true" : "end of login p2p false");
    return sent;
}

bool readConfigs(protocol::CloudP2PConfigs& out, int method) {
    if (!ServiceRequest(kCloudP2PConfigs, method).timeout(kReadTimeout).fetch(out)) return false;
    // Runs only after a successful fetch. When it fails, out is already filled but these three
    // fields still hold what the service answered, so the caller must not use them.
    return decipher({&out.appKey, &out.appSecret, &out.pushSecret});
}

}  // namespace

bool CCloudP2PAccountLoginComm::request(protocol::CloudP2PAccountInfo& in) {
    // Allows 900000 ms, that is 15 minutes, where the VelaConnect login allows 10.
    return login(in, kCloudP2PAccounts, 900000, &protocol::CloudP2PAccountInfo::accessToken,
                 &protocol::CloudP2PAccountInfo::areaDomain);
}

bool CVelaConnectAccountLoginComm::request(protocol::CloudP2PAccountInfo& in) {
    return login(in, kVelaConnectAccounts, 600000, &protocol::CloudP2PAccountInfo::userToken,
                 &protocol::CloudP2PAccountInfo::accessToken);
}

bool CCloudP2PAccountLogoutComm::request() {
    return ServiceRequest(kCloudP2PAccounts, kMethodDelete).timeout(kReadTimeout).send();
}

bool CVelaConnectAccountLogoutComm::request() {
    return ServiceRequest(kVelaConnectAccounts, kMethodDelete).timeout(kReadTimeout).send();
}

bool CGetCloudP2PAccountComm::request(protocol::CloudP2PAccountResultData& out) {
    if (!ServiceRequest(kCloudP2PAccounts, kMethodGet).timeout(kReadTimeout).fetch(out)) return false;
    protocol::CloudP2PAccountResult& account = out.CloudP2PAccountResult;
    return decipher({&account.name, &account.accessToken, &account.areaDomain});
}

bool CGetVelaConnectAccountComm::request(protocol::CloudP2PAccountResultData& out) {
    if (!ServiceRequest(kVelaConnectAccounts, kMethodGet).timeout(kReadTimeout).fetch(out)) return false;
    protocol::CloudP2PAccountResult& account = out.CloudP2PAccountResult;
    return decipher({&account.name, &account.userToken, &account.accessToken});
}

bool CCloudP2PConfigComm::request(protocol::CloudP2PConfigs& out) { return readConfigs(out, kMethodGet); }

bool CGetCloudP2PConfig::request(protocol::CloudP2PConfigs& out) { return readConfigs(out, kMethodZero); }

// Reads in spite of the set method: no body is given, and the method code alone tells this call
// from the two above.
bool CGetVelaLinkConfig::request(protocol::CloudP2PConfigs& out) { return readConfigs(out, kMethodSet); }

bool CCloudP2PDevStatusRefreshComm::request() {
    return ServiceRequest("/vireo/v1/deviceManagement/cloudP2P/devStatus", kMethodSet).timeout(600000).send();
}

bool CGetCloudP2PCertStandard::request(const std::string& deviceGuid, protocol::CertificationStandardData& out) {
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid, "/certificationStandard"), kMethodGet)
        .fetch(out);
}

bool CCloudP2PUserCheck::request(const std::string& deviceGuid) {
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid, "/userCheck"), kMethodSet).send();
}

bool CTPXFeedbackInfoComm::request(protocol::TPXFeedbackInfo& in, protocol::TPXFeedbackInfoResponseData& out) {
    RspInfos rsp;
    // Exchange and parsing are separate steps, so a failed exchange is logged and leaves out
    // untouched, while a reply that cannot be parsed returns false without that log line.
    if (!ServiceRequest("/vireo/v1/deviceManagement/TPX/Feedback", kMethodSet).body(in).timeout(900000).exchange(rsp)) {
        SB_LOG_INFO("end of TPX FeedBack false");
        return false;
    }
    return ParseReturnData(out, rsp.body);
}

}  // namespace svcbridge
