#pragma once
// Storage-server file path mapping and the storage server's connection details. List keys of these
// records are never recorded in presentKeys.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct FilePathInfo : IInboundData {
    std::string fileGuid;
    std::string filePath;
    PROTOCOL_INBOUND_RECORD(FilePathInfo)
};

struct FilePathMapUrl : IInboundData {
    std::vector<FilePathInfo> filePathInfoList;
    PROTOCOL_INBOUND_RECORD(FilePathMapUrl)
};

struct DeletefilePathMapUrl : IInboundData {
    std::vector<std::string> fileGuidList;
    PROTOCOL_INBOUND_RECORD(DeletefilePathMapUrl)
};

// One file and its URL; the GUID's key is "fileGuid " with its trailing blank.
struct MapUrl : IInboundData {
    std::string fileGuid;
    std::string fileUrl;
    PROTOCOL_INBOUND_RECORD(MapUrl)
};

struct FilePathMapUrlResult : IReturnData {
    std::vector<MapUrl> mapUrlList;
    PROTOCOL_RECORD(FilePathMapUrlResult)
};

struct StorageServerInfo : IReturnData {
    std::string ipAddress;
    int port = 0;
    std::string accessKey;
    std::string secretKey;
    PROTOCOL_RECORD(StorageServerInfo)
};

}  // namespace protocol
