/*
 * Runs a list of strings through the configuration manager's AES call as one batch and writes the
 * answers back in place. Both directions share one routine and differ only in the member function
 * they pass.
 */
#include "Application/DeviceManagement/CredentialCipher.h"

#include "Private/ConfigManager.h"

namespace svcbridge {
namespace {

using CipherCall = bool (CConfigManager::*)(std::vector<std::string>&, const std::vector<std::string>&,
                                            const std::string&);

bool replaceFields(const std::vector<std::string*>& fields, CipherCall call) {
    std::vector<std::string> in;
    in.reserve(fields.size());
    for (const std::string* field : fields) in.push_back(*field);
    CConfigManager* context = CConfigManager::instance();
    if (context == nullptr) return false;
    std::vector<std::string> out;
    // All or nothing: three texts in and two out returns false with every field unchanged, so no
    // record is left half converted.
    if (!(context->*call)(out, in, std::string()) || out.size() != in.size()) return false;
    for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = std::move(out[i]);
    return true;
}

}  // namespace

bool encipherFields(const std::vector<std::string*>& fields) {
    return replaceFields(fields, &CConfigManager::AESEncryption);
}

bool decipherFields(const std::vector<std::string*>& fields) {
    return replaceFields(fields, &CConfigManager::AESDecryption);
}

}  // namespace svcbridge
