/*
 * Reads and deletes file path mappings at one shared path, told apart by the request method, and
 * reads the storage server's information from an internal path. Each call is a one-shot request
 * that keeps no state between calls.
 */
#include "Application/Video/StorageServerComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {
const char* const kFilePathMapUrl = "/vireo/v1/storageServer/filePathMapUrl";
}  // namespace

bool CGgetFilePathMapUrl::request(protocol::FilePathMapUrlResult& result, const protocol::FilePathMapUrl& files) {
    return ServiceRequest(kFilePathMapUrl, kMethodGet).body(files).fetchChecked(result);
}

bool CDeleteFilePathMapUrl::request(const protocol::DeletefilePathMapUrl& files) {
    return ServiceRequest(kFilePathMapUrl, kMethodDelete).body(files).acknowledgeChecked();
}

bool CInternalGetStorageServerInfo::request(protocol::StorageServerInfo& result) {
    return ServiceRequest("/vireo/v1/internal/storageServer/storageServerInfo", kMethodGet).fetchChecked(result);
}

}  // namespace svcbridge
