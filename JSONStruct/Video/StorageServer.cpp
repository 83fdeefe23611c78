/*
 * Binds the keys for mapping stored files to URLs, removing such mappings, and describing the
 * storage server.
 */
#include "JSONStruct/Video/StorageServer.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(FilePathInfo, "filePathInfo") {
    return {key("fileGuid", &Self::fileGuid), key("filePath", &Self::filePath)};
}
// With notRecorded, presentKeys cannot show whether the list was sent empty or left out.
PROTOCOL_INBOUND_SCHEMA(FilePathMapUrl, "filePathMapUrl") {
    return {key("filePathInfoList", &Self::filePathInfoList).notRecorded()};
}
PROTOCOL_INBOUND_SCHEMA(DeletefilePathMapUrl, "deletefilePathMapUrl") {
    return {key("fileGuidList", &Self::fileGuidList).notRecorded()};
}
PROTOCOL_INBOUND_SCHEMA(MapUrl, "mapUrl") { return {key("fileGuid ", &Self::fileGuid), key("fileUrl", &Self::fileUrl)}; }
// The items are MapUrl, an inbound record, so that one table also serves for writing this reply.
PROTOCOL_REPLY_SCHEMA(FilePathMapUrlResult) { return {key("mapUrlList", &Self::mapUrlList).notRecorded()}; }
PROTOCOL_REPLY_SCHEMA(StorageServerInfo) {
    return {
        key("ipAddress", &Self::ipAddress),
        key("port", &Self::port),
        key("accessKey", &Self::accessKey),
        key("secretKey", &Self::secretKey),
    };
}

}  // namespace protocol
