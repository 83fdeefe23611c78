#pragma once
// The framework service's encipher and decipher requests.
#include <string>

#include "JSONStruct/Framework/Encryption.h"

namespace svcbridge {

class CEncryptionComm {
public:
    static bool request(protocol::CiphertextListData& out, const protocol::EncryptionInfo& in, const std::string& sessionId);
};

class CDecryptionComm {
public:
    static bool request(protocol::PlaintextListData& out, const protocol::DecryptionInfo& in, const std::string& sessionId);
};

}  // namespace svcbridge
