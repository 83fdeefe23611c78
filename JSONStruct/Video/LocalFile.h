/*
 * Declares requests and their replies as separate structs, even where fields match, because the
 * two sides derive from different bases, IInboundData and IReturnData. A handler fills an inner
 * result and places it in the matching Data struct, which supplies the outer key. Numbers start at
 * 0 and flags at false, so an unset field has a defined value. The string and vector types come in
 * through Record.h.
 */
#pragma once
// Local video files registered with the platform's internal video service, and the file-path records of
// the same family.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct LocalFile : IInboundData {
    int type = 0;
    std::string guid;
    PROTOCOL_INBOUND_RECORD(LocalFile)
};

struct LocalFileResult : IReturnData {
    std::string path;
    PROTOCOL_RECORD(LocalFileResult)
};

struct LocalFileResultData : IReturnData {
    LocalFileResult localFileResult;
    PROTOCOL_RECORD(LocalFileResultData)
};

// Field names from cameraGuid to timeEnd must stay the same as in LocalFileQueryResult, since one
// template binds both structs.
struct LocalFileNotify : IInboundData {
    int type = 0;
    std::string cameraGuid;
    std::string groupGuid;
    std::string fileName;
    std::string videoFilePath;
    std::string picFilePath;
    int timeOccur = 0;
    int timeBegin = 0;
    int timeEnd = 0;
    PROTOCOL_INBOUND_RECORD(LocalFileNotify)
};

struct FileNotifyResult : IReturnData {
    std::string guid;
    PROTOCOL_RECORD(FileNotifyResult)
};

struct FileNotifyResultData : IReturnData {
    FileNotifyResult fileNotifyResult;
    PROTOCOL_RECORD(FileNotifyResultData)
};

// TimeBegin and timeEnd are ints as in the stored records, so a query can be compared with them
// without conversion. No order between the two is checked here.
struct LocalFileQuery : IInboundData {
    int type = 0;
    int contition = 0;  // "contition"
    int timeBegin = 0;
    int timeEnd = 0;
    std::string guid;
    PROTOCOL_INBOUND_RECORD(LocalFileQuery)
};

// Repeats the registration fields and adds the file's GUID and size. The size is an int, so on
// platforms with a 32-bit int it cannot exceed 2147483647.
struct LocalFileQueryResult : IReturnData {
    int type = 0;
    std::string fileGuid;
    std::string cameraGuid;
    std::string groupGuid;
    std::string fileName;
    std::string videoFilePath;
    std::string picFilePath;
    int timeOccur = 0;
    int timeBegin = 0;
    int timeEnd = 0;
    int filSize = 0;  // "filSize"
    PROTOCOL_RECORD(LocalFileQueryResult)
};

// An empty vector stands for a query with no matches.
struct LocalFileQueryResultData : IReturnData {
    std::vector<LocalFileQueryResult> localFileQueryResult;
    PROTOCOL_RECORD(LocalFileQueryResultData)
};

struct UpdateFilePathVideo : IInboundData {
    std::string alarmPicture;
    PROTOCOL_INBOUND_RECORD(UpdateFilePathVideo)
};

// Carries the same single field as UpdateFilePathVideo, but as a reply.
struct FilePathVideo : IReturnData {
    std::string alarmPicture;
    PROTOCOL_RECORD(FilePathVideo)
};

struct FilePathVideoData : IReturnData {
    FilePathVideo filePathVideo;
    PROTOCOL_RECORD(FilePathVideoData)
};

struct SystemFilePathQueryCondition : IInboundData {
    bool isDefault = false;
    PROTOCOL_INBOUND_RECORD(SystemFilePathQueryCondition)
};

}  // namespace protocol
