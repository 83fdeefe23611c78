#include "Application/Framework/UserComm.h"

#include "Application/Core/ServiceRequest.h"
#include "Application/Framework/EncryptionComm.h"

namespace svcbridge {

namespace {

// One text enciphered by the framework service, without a session id. An empty text stays empty
// and needs no request. False when the service failed or answered without a cipher text for it.
bool encryptText(std::string& out, const std::string& text) {
    if (text.empty()) {
        out.clear();
        return true;
    }
    protocol::EncryptionInfo request;
    request.plaintextList.push_back(text);
    protocol::CiphertextListData reply;
    if (!CEncryptionComm::request(reply, request, std::string())) return false;
    if (reply.ciphertextList.empty() || reply.ciphertextList.front().ciphertext.empty()) return false;
    out = reply.ciphertextList.front().ciphertext;
    return true;
}

// One text deciphered by the framework service, without a session id; `text` is kept when the
// service failed or answered without a plain text.
void decryptTextInPlace(std::string& text) {
    protocol::DecryptionInfo request;
    request.ciphertextList.push_back(text);
    protocol::PlaintextListData reply;
    if (!CDecryptionComm::request(reply, request, std::string())) return;
    if (reply.plaintextList.empty()) return;
    text = reply.plaintextList.front().plaintext;
}

}  // namespace

bool CGetAllUserBasicInfoComm::request(protocol::UserInfoListData& result) {
    if (!ServiceRequest("/vireo/v1/framework/users", kMethodGet).fetch(result)) return false;
    for (protocol::UserInfo& user : result.userInfoList) decryptTextInPlace(user.sname);
    return true;
}

bool CGetCurrentUserInfoComm::request(protocol::CurrentUserInfoData& result) {
    return ServiceRequest("/vireo/v1/internal/framework/userInfo", kMethodSet).fetch(result);
}

bool CGetIsSuperUserComm::request(protocol::CurrentUserInforRspData& result, const protocol::CurrentUserInfor& query) {
    // A record of our own: the caller's filter does not apply and the caller's texts stay plain.
    protocol::CurrentUserInfor enciphered;
    if (!encryptText(enciphered.password, query.password)) return false;
    if (!encryptText(enciphered.userName, query.userName)) return false;
    return ServiceRequest("/vireo/V1/framework/users/issuperuser", kMethodSet).body(enciphered).fetch(result);
}

bool CFrameworkSafeProblem::request(const protocol::SafetyProblem& problem) {
    return ServiceRequest("/vireo/v1/framework/safeProblem", kMethodSet).body(problem).send();
}

bool CFrameworkGetSafeProblem::request(protocol::ServerSafetyProblemData& result) {
    return ServiceRequest("/vireo/v1/framework/getSafeProblem", kMethodGet).fetch(result);
}

bool CFrameworkUserISExist::request(protocol::UserExist& query, protocol::UserIsExistData& result) {
    return ServiceRequest("/vireo/v1/framework/userIsExist", kMethodGet).body(query).fetch(result);
}

bool CUserResetPassword::request(const protocol::ResetPassword& reset) {
    return ServiceRequest("/vireo/v1/framework/resetPassword", kMethodSet).body(reset).send();
}

bool CUserCheckPassword::request(const protocol::CheckAnswer& answers, protocol::CheckAnswerResultData& result) {
    return ServiceRequest("/vireo/v1/framework/checkPassword", kMethodGet).body(answers).fetch(result);
}

bool CCheckSafeProblemIsSet::request(protocol::UserSafeProblemIsSetData& result) {
    return ServiceRequest("/vireo/v1/framework/checkUserSafeProblem", kMethodGet).fetch(result);
}

}  // namespace svcbridge
