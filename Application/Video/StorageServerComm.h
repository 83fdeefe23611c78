#pragma once
// Storage-server file path mapping. These requests need the envelope's error number to be 0: a non-zero
// one becomes the last error and the result false, the caller's record untouched.
#include "JSONStruct/Video/StorageServer.h"

namespace svcbridge {

class CGgetFilePathMapUrl {
public:
    static bool request(protocol::FilePathMapUrlResult& result, const protocol::FilePathMapUrl& files);
};

class CDeleteFilePathMapUrl {
public:
    static bool request(const protocol::DeletefilePathMapUrl& files);
};

class CInternalGetStorageServerInfo {
public:
    static bool request(protocol::StorageServerInfo& result);
};

}  // namespace svcbridge
