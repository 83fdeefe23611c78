/*
 * Keeps the one context of the process and routes requests and encryption through it.
 * ServiceBridgeInit hands over the transport and the encryption object, which the context owns
 * until ServiceBridgeUnInit deletes them. Between these calls sendThroughTransport and the AES
 * methods forward to the two objects; before and after, they return false. The map picture folder
 * has its own mutex and does not depend on initialisation. If the caller supplies no encryption
 * object, a default one asks the framework service.
 */
#include "Private/ConfigManager.h"

#include <atomic>
#include <new>

#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>

#include "Keel/Error.h"
#include "Private/Logging.h"

namespace svcbridge {

// Deletes the context when the library is unloaded; the transport and the encryption object are
// released only by uninit.
struct ContextOwner {
    // The friend declaration in the header names svcbridge::ContextOwner, which is this type only
    // as long as it stays outside the unnamed namespace below.
    std::atomic<CConfigManager*> pointer{nullptr};
    ~ContextOwner() { delete pointer.load(); }
};

namespace {
ContextOwner g_owner;
boost::mutex g_creationMutex;
}  // namespace

CConfigManager* CConfigManager::instance() {
    // Once the context exists, calls end here without the lock. The acquire load pairs with the
    // release store below, so a thread that sees the pointer also sees the finished object.
    CConfigManager* context = g_owner.pointer.load(std::memory_order_acquire);
    if (context != nullptr) return context;
    boost::mutex::scoped_lock lock(g_creationMutex);
    // Looked at again because another thread may have created the context while this one waited.
    // The mutex already gives the ordering, so a relaxed load is enough.
    context = g_owner.pointer.load(std::memory_order_relaxed);
    if (context == nullptr) {
        context = new (std::nothrow) CConfigManager();
        g_owner.pointer.store(context, std::memory_order_release);
    }
    return context;
}

bool CConfigManager::init(const ServiceBridgeInitParams& params) {
    // A second init is refused and takes nothing over: the objects in params stay with the caller.
    // After uninit, init is accepted again.
    if (m_initialised) return false;
    m_transport = params.transport;
    // Neither pointer is a condition for success: with a null transport, or if this allocation
    // fails, init still returns true and the calls that need the object return false.
    m_encryption = params.encryption != nullptr ? params.encryption : new (std::nothrow) CDefaultComponentEncryption();
    m_initialised = true;
    return true;
}

// Deletes what init took over, so a transport or encryption object passed in must come from new
// and must not be deleted by the caller as well. The map picture folder keeps its value.
bool CConfigManager::uninit() {
    if (!m_initialised) return false;
    if (m_transport != nullptr) {
        delete m_transport;
        m_transport = nullptr;
    }
    if (m_encryption != nullptr) {
        delete m_encryption;
        m_encryption = nullptr;
    }
    m_initialised = false;
    return true;
}

bool CConfigManager::httpRequest(RspInfos& rsp, const RequestParams& params, int flag) {
    if (!m_initialised || m_transport == nullptr) return false;
    return m_transport->request(rsp, params, flag);
}

bool CConfigManager::AESEncryption(std::vector<std::string>& out, const std::vector<std::string>& in,
                                   const std::string& sessionId) {
    if (!m_initialised || m_encryption == nullptr) return false;
    return m_encryption->AESEncryption(out, in, sessionId);
}

bool CConfigManager::AESDecryption(std::vector<std::string>& out, const std::vector<std::string>& in,
                                   const std::string& sessionId) {
    if (!m_initialised || m_encryption == nullptr) return false;
    return m_encryption->AESDecryption(out, in, sessionId);
}

void CConfigManager::setMapPictureFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    m_mapPictureFolder = folder;
}

std::string CConfigManager::mapPictureFolder() const {
    // The returned copy is made while the lock is held, so a later setMapPictureFolder cannot
    // change the string the caller has.
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    return m_mapPictureFolder;
}

void ServiceBridgeSetMapPictureFolder(const std::string& folder) {
    // Works before init as well; without a context the folder is dropped silently.
    if (CConfigManager* context = CConfigManager::instance()) context->setMapPictureFolder(folder);
}

bool sendThroughTransport(RspInfos& rsp, const RequestParams& params, int flag) {
    CConfigManager* context = CConfigManager::instance();
    return context != nullptr && context->httpRequest(rsp, params, flag);
}

bool ServiceBridgeInit(const ServiceBridgeInitParams& params) {
    CConfigManager* context = CConfigManager::instance();
    return context != nullptr && context->init(params);
}

bool ServiceBridgeUnInit() {
    CConfigManager* context = CConfigManager::instance();
    return context != nullptr && context->uninit();
}

bool CConfigManagerProxy::httpRequest(RspInfos& rsp, const RequestParams& params) {
    // The proxy always passes 1 as the flag; sendThroughTransport lets the caller choose it.
    return sendThroughTransport(rsp, params, 1);
}

// ---- the default encryption: the framework service enciphers and deciphers ----

bool CDefaultComponentEncryption::AESEncryption(std::vector<std::string>& out, const std::vector<std::string>& in,
                                                const std::string& sessionId) {
    // Needed because encryptThroughService appends to out: old texts would otherwise stay ahead of
    // the new ones. It also means that out is empty on failure and that in must be a different
    // vector.
    out.clear();
    if (!encryptThroughService(out, in, sessionId)) {
        Keel::Error::ErrorCode error = Keel::Error::GetLastError();
        SB_LOG_ERROR("Failed to CEncryptionComm::request. [error-%d-%d]", error.first, error.second);
        return false;
    }
    return true;
}

bool CDefaultComponentEncryption::AESDecryption(std::vector<std::string>& out, const std::vector<std::string>& in,
                                                const std::string& sessionId) {
    // Cleared for the same reasons as in AESEncryption, since decryptThroughService appends too.
    out.clear();
    if (!decryptThroughService(out, in, sessionId)) {
        Keel::Error::ErrorCode error = Keel::Error::GetLastError();
        SB_LOG_ERROR("Failed to CDecryptionComm::request. [error-%d-%d]", error.first, error.second);
        return false;
    }
    return true;
}

}  // namespace svcbridge
