/*
 * Binds the keys of local video file records: looking up a file, registering one, querying a list,
 * and the file-path records. The eight keys that describe a file are defined once in a template
 * and joined into both the registration request and the query result, so the two stay alike.
 * Replies come in pairs, with an inner record for the values and an outer one that puts it under a
 * named key.
 */
#include "JSONStruct/Video/LocalFile.h"

#include "Protocol/JSONStruct/KeyRuns.h"

namespace protocol {

namespace {
// A recorded or captured file: "cameraGuid" to "timeEnd".
template <class R>
std::vector<schema::Field> fileKeys() {
    using D = schema::Def<R>;
    // Each entry takes a member pointer from R, so a record using this run must have all eight
    // fields under these names, or it does not compile.
    return {
        D::key("cameraGuid", &R::cameraGuid),
        D::key("groupGuid", &R::groupGuid),
        D::key("fileName", &R::fileName),
        D::key("videoFilePath", &R::videoFilePath),
        D::key("picFilePath", &R::picFilePath),
        D::key("timeOccur", &R::timeOccur),
        D::key("timeBegin", &R::timeBegin),
        D::key("timeEnd", &R::timeEnd),
    };
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(LocalFile, "localFile") { return {key("type", &Self::type), key("guid", &Self::guid)}; }
PROTOCOL_REPLY_SCHEMA(LocalFileResult) { return {key("path", &Self::path)}; }
// A path of "a.mp4" is laid out as {"localFileResult": {"path": "a.mp4"}}.
PROTOCOL_REPLY_SCHEMA(LocalFileResultData) { return {key("localFileResult", &Self::localFileResult)}; }

// The join puts "type" ahead of the shared run, nine keys in all.
PROTOCOL_INBOUND_SCHEMA(LocalFileNotify, "localFileNotify") {
    return Schema(schema::join({{key("type", &Self::type)}, fileKeys<Self>()}));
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

// Eleven keys: type and fileGuid, then the eight shared ones, then filSize. A key added to the
// shared run appears here and in LocalFileNotify together, so both structs need the new field.
PROTOCOL_REPLY_SCHEMA(LocalFileQueryResult) {
    return Schema(schema::join({
        {key("type", &Self::type), key("fileGuid", &Self::fileGuid)},
        fileKeys<Self>(),
        {key("filSize", &Self::filSize)},
    }));
}
// The value under this key is an array, unlike the single objects in the other result wrappers.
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
