#include "JSONStruct/Video/LocalFile.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(LocalFile, "localFile") { return {key("type", &Self::type), key("guid", &Self::guid)}; }
PROTOCOL_REPLY_SCHEMA(LocalFileResult) { return {key("path", &Self::path)}; }
PROTOCOL_REPLY_SCHEMA(LocalFileResultData) { return {key("localFileResult", &Self::localFileResult)}; }

PROTOCOL_INBOUND_SCHEMA(LocalFileNotify, "localFileNotify") {
    return {
        key("type", &Self::type),
        key("cameraGuid", &Self::cameraGuid),
        key("groupGuid", &Self::groupGuid),
        key("fileName", &Self::fileName),
        key("videoFilePath", &Self::videoFilePath),
        key("picFilePath", &Self::picFilePath),
        key("timeOccur", &Self::timeOccur),
        key("timeBegin", &Self::timeBegin),
        key("timeEnd", &Self::timeEnd),
    };
}
PROTOCOL_REPLY_SCHEMA(FileNotifyResult) { return {key("guid", &Self::guid)}; }
PROTOCOL_REPLY_SCHEMA(FileNotifyResultData) { return {key("fileNotifyResult", &Self::fileNotifyResult)}; }

PROTOCOL_INBOUND_SCHEMA(LocalFileQuery, "localFileQuery") {
    return {
        key("type", &Self::type),
        key("contition", &Self::contition),
        key("timeBegin", &Self::timeBegin),
        key("timeEnd", &Self::timeEnd),
        key("guid", &Self::guid),
    };
}

PROTOCOL_REPLY_SCHEMA(LocalFileQueryResult) {
    return {
        key("type", &Self::type),
        key("fileGuid", &Self::fileGuid),
        key("cameraGuid", &Self::cameraGuid),
        key("groupGuid", &Self::groupGuid),
        key("fileName", &Self::fileName),
        key("videoFilePath", &Self::videoFilePath),
        key("picFilePath", &Self::picFilePath),
        key("timeOccur", &Self::timeOccur),
        key("timeBegin", &Self::timeBegin),
        key("timeEnd", &Self::timeEnd),
        key("filSize", &Self::filSize),
    };
}
PROTOCOL_REPLY_SCHEMA(LocalFileQueryResultData) {
    return {key("localFileQueryResult", &Self::localFileQueryResult)};
}

PROTOCOL_INBOUND_SCHEMA(UpdateFilePathVideo, "updateFilePathVideo") {
    return {key("alarmPicture", &Self::alarmPicture)};
}
PROTOCOL_REPLY_SCHEMA(FilePathVideo) { return {key("alarmPicture", &Self::alarmPicture)}; }
PROTOCOL_REPLY_SCHEMA(FilePathVideoData) { return {key("filePathVideo", &Self::filePathVideo)}; }
PROTOCOL_INBOUND_SCHEMA(SystemFilePathQueryCondition, "systemFilePathQueryCondition") {
    return {key("isDefault", &Self::isDefault)};
}

}  // namespace protocol
