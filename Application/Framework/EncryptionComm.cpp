/*
 * Wraps the framework service's two cipher requests and offers them in two forms. The class
 * methods exchange whole protocol records, while the two free functions take plain string lists,
 * pack them into such records, call the class methods and unpack the reply. The caller's session
 * id is passed through unchanged in both forms.
 */
#include "Application/Framework/EncryptionComm.h"

#include "Application/Core/ServiceRequest.h"
#include "Private/ConfigManager.h"

namespace svcbridge {

bool CEncryptionComm::request(protocol::CiphertextListData& out, const protocol::EncryptionInfo& in,
                              const std::string& sessionId) {
    return ServiceRequest("/vireo/v1/internal/framework/encryption", kMethodSet).body(in).sid(sessionId).fetch(out);
}

bool CDecryptionComm::request(protocol::PlaintextListData& out, const protocol::DecryptionInfo& in,
                              const std::string& sessionId) {
    return ServiceRequest("/vireo/v1/internal/framework/decryption", kMethodSet).body(in).sid(sessionId).fetch(out);
}

// ---- for the default encryption of the context ----

bool encryptThroughService(std::vector<std::string>& out, const std::vector<std::string>& in, const std::string& sessionId) {
    protocol::EncryptionInfo request;
    // The whole list travels in one request, so it succeeds or fails as a unit.
    request.plaintextList = in;
    protocol::CiphertextListData reply;
    if (!CEncryptionComm::request(reply, request, sessionId)) return false;
    // Appends to what `out` already holds: two strings held and three received make five. A failed
    // request returns earlier and leaves `out` as it was.
    for (const protocol::Ciphertext& element : reply.ciphertextList) out.push_back(element.ciphertext);
    return true;
}

// Mirrors encryptThroughService, including the appending to `out`.
bool decryptThroughService(std::vector<std::string>& out, const std::vector<std::string>& in, const std::string& sessionId) {
    protocol::DecryptionInfo request;
    request.ciphertextList = in;
    protocol::PlaintextListData reply;
    if (!CDecryptionComm::request(reply, request, sessionId)) return false;
    for (const protocol::Plaintext& element : reply.plaintextList) out.push_back(element.plaintext);
    return true;
}

}  // namespace svcbridge
