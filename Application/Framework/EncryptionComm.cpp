#include "Application/Framework/EncryptionComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool CEncryptionComm::request(protocol::CiphertextListData& out, const protocol::EncryptionInfo& in,
                              const std::string& sessionId) {
    return ServiceRequest("/vireo/v1/internal/framework/encryption", kMethodSet).body(in).sid(sessionId).fetch(out);
}

bool CDecryptionComm::request(protocol::PlaintextListData& out, const protocol::DecryptionInfo& in,
                              const std::string& sessionId) {
    return ServiceRequest("/vireo/v1/internal/framework/decryption", kMethodSet).body(in).sid(sessionId).fetch(out);
}

}  // namespace svcbridge
