#pragma once
// The process-wide context: the initialised flag, the transport and the encryption object.
#include <mutex>
#include <string>
#include <vector>

#include "ServiceBridge/ServiceBridge.h"

namespace svcbridge {

class CConfigManager {
public:
    // Created on first use; null only when it cannot be allocated (the next call tries again).
    static CConfigManager* instance();

    bool init(const ServiceBridgeInitParams& params);
    bool uninit();

    // False unless initialised with a transport; otherwise the transport's result.
    bool httpRequest(RspInfos& rsp, const RequestParams& params, int flag);
    // False unless initialised with an encryption object; otherwise its result.
    bool AESEncryption(std::vector<std::string>& out, const std::vector<std::string>& in, const std::string& sessionId);
    bool AESDecryption(std::vector<std::string>& out, const std::vector<std::string>& in, const std::string& sessionId);

    bool initialised() const { return m_initialised; }

    // Where map pictures read from the service are downloaded; empty: nowhere.
    void setMapPictureFolder(const std::string& folder);
    std::string mapPictureFolder() const;

    CConfigManager(const CConfigManager&) = delete;
    CConfigManager& operator=(const CConfigManager&) = delete;

private:
    CConfigManager() = default;
    friend struct ContextOwner;

    bool m_initialised = false;
    IHttpTransport* m_transport = nullptr;
    IEncryption* m_encryption = nullptr;
    mutable std::mutex m_settingsMutex;
    std::string m_mapPictureFolder;
};

// The framework service's encipher and decipher requests on lists of texts, which the default encryption
// makes. On true, `out` is extended by the service's texts in reply order; on false it is left alone.
// Defined with the framework's requests (Application/Framework/EncryptionComm.cpp).
bool encryptThroughService(std::vector<std::string>& out, const std::vector<std::string>& in, const std::string& sessionId);
bool decryptThroughService(std::vector<std::string>& out, const std::vector<std::string>& in, const std::string& sessionId);

// The sending rule of every request: false without sending when the library is not ready.
bool sendThroughTransport(RspInfos& rsp, const RequestParams& params, int flag);

}  // namespace svcbridge
