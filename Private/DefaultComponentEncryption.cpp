/*
 * Enciphers and deciphers lists of texts through requests to the framework service. Each method
 * copies its input into a request record, sends it with the matching Comm class and unpacks the
 * reply's records into plain texts. When the request fails, the last error pair is logged and the
 * method returns false.
 */
#include "Application/Framework/EncryptionComm.h"
#include "Keel/Error.h"
#include "Private/Logging.h"
#include "ServiceBridge/Encryption.h"

namespace svcbridge {

bool CDefaultComponentEncryption::AESEncryption(std::vector<std::string>& out, const std::vector<std::string>& in,
                                                const std::string& sessionId) {
    // Cleared first, so a failure leaves no old texts behind. The input is copied only afterwards,
    // so in and out must be different vectors.
    out.clear();
    protocol::EncryptionInfo request;
    request.plaintextList = in;
    protocol::CiphertextListData reply;
    if (!CEncryptionComm::request(reply, request, sessionId)) {
        Keel::Error::ErrorCode error = Keel::Error::GetLastError();
        SB_LOG_ERROR("Failed to CEncryptionComm::request. [error-%d-%d]", error.first, error.second);
        return false;
    }
    for (const protocol::Ciphertext& element : reply.ciphertextList) out.push_back(element.ciphertext);
    return true;
}

bool CDefaultComponentEncryption::AESDecryption(std::vector<std::string>& out, const std::vector<std::string>& in,
                                                const std::string& sessionId) {
    out.clear();
    protocol::DecryptionInfo request;
    request.ciphertextList = in;
    protocol::PlaintextListData reply;
    if (!CDecryptionComm::request(reply, request, sessionId)) {
        Keel::Error::ErrorCode error = Keel::Error::GetLastError();
        SB_LOG_ERROR("Failed to CDecryptionComm::request. [error-%d-%d]", error.first, error.second);
        return false;
    }
    // One text for each record of the reply, in the reply's order.
    for (const protocol::Plaintext& element : reply.plaintextList) out.push_back(element.plaintext);
    return true;
}

}  // namespace svcbridge
