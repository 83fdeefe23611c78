#pragma once
#include <string>
#include <vector>

namespace svcbridge {

// Enciphers and deciphers lists of texts. On true, `out` holds one result per input text, in order.
class IEncryption {
public:
    virtual ~IEncryption() = default;
    virtual bool AESEncryption(std::vector<std::string>& out, const std::vector<std::string>& in,
                               const std::string& sessionId) = 0;
    virtual bool AESDecryption(std::vector<std::string>& out, const std::vector<std::string>& in,
                               const std::string& sessionId) = 0;
};

// The encryption installed when the host supplies none: asks the framework service to do the work.
class CDefaultComponentEncryption : public IEncryption {
public:
    bool AESEncryption(std::vector<std::string>& out, const std::vector<std::string>& in,
                       const std::string& sessionId) override;
    bool AESDecryption(std::vector<std::string>& out, const std::vector<std::string>& in,
                       const std::string& sessionId) override;
};

}  // namespace svcbridge
