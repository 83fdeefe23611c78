#include "Application/Video/StorageServerComm.h"

#include "Application/Core/ServiceRequest.h"
#include "Keel/Error.h"

namespace svcbridge {
namespace {
const char* const kFilePathMapUrl = "/vireo/v1/storageServer/filePathMapUrl";

// False when the exchange or the parse failed (the last error as the transport left it) or when the
// error number is not 0 (then the last error is the envelope's code).
bool errorNumberIsZero(bool exchangedAndParsed, const Keel::Error::ErrorCode& code) {
    if (!exchangedAndParsed) return false;
    if (code.second != 0) {
        Keel::Error::SetLastError(code);
        return false;
    }
    return true;
}

template <class T>
bool fetchRequiringZeroErrorNumber(ServiceRequest& request, T& out) {
    T fresh;
    Keel::Error::ErrorCode code = protocol::kDefaultErrorCode;
    if (!errorNumberIsZero(request.fetch(fresh, code), code)) return false;
    out = std::move(fresh);
    return true;
}
}  // namespace

bool CGgetFilePathMapUrl::request(protocol::FilePathMapUrlResult& result, const protocol::FilePathMapUrl& files) {
    return fetchRequiringZeroErrorNumber(ServiceRequest(kFilePathMapUrl, kMethodGet).body(files), result);
}

bool CDeleteFilePathMapUrl::request(const protocol::DeletefilePathMapUrl& files) {
    Keel::Error::ErrorCode code = protocol::kDefaultErrorCode;
    return errorNumberIsZero(ServiceRequest(kFilePathMapUrl, kMethodDelete).body(files).fetchCode(code), code);
}

bool CInternalGetStorageServerInfo::request(protocol::StorageServerInfo& result) {
    ServiceRequest request("/vireo/v1/internal/storageServer/storageServerInfo", kMethodGet);
    return fetchRequiringZeroErrorNumber(request, result);
}

}  // namespace svcbridge
