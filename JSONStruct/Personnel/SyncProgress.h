#pragma once
// Server-side jobs over many persons: synchronisation from a device or an enrolment station, the
// import of an uploaded persons file, and their progress reports.
#include "JSONStruct/Personnel/PersonnelReplies.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

// Starts a synchronisation; with isCancel set it stops the job.
struct SynchronousQuery : IInboundData {
    bool isCancel = false;
    bool offlineCapture = false;
    std::string orgGUID;
    std::vector<std::string> employNumbers;
    PROTOCOL_INBOUND_RECORD(SynchronousQuery)
};

// The started job, found in the reply under "SynchronousRspData".
struct SynchronousRspData : IInboundData {
    std::string guid;
    PROTOCOL_INBOUND_RECORD(SynchronousRspData)
};

struct ImportPersons : IInboundData {
    std::string uploadFileGuid;
    PROTOCOL_INBOUND_RECORD(ImportPersons)
};

struct MessageContent : IReturnData {
    int module = 0;
    int errorCode = 0;  // a plain number
    std::string no;
    int index = -1;
    PROTOCOL_RECORD(MessageContent)
};

struct Message : IReturnData {
    std::string guid;
    std::vector<MessageContent> contentList;
    PROTOCOL_RECORD(Message)
};

struct SynchronouProgress : IReturnData {
    bool isCancel = false;
    int totalCnt = 0;
    int processCnt = 0;
    int percent = 0;
    std::vector<Message> messageList;
    PROTOCOL_RECORD(SynchronouProgress)
};

// The key is "synchronouProgress", without the second s.
struct SynchronouProgressData : IReturnData {
    SynchronouProgress synchronouProgress;
    PROTOCOL_RECORD(SynchronouProgressData)
};

// Progress of a persons-file import, with one failure record per item that failed.
struct ProgressData : IReturnData {
    int percent = 0;
    std::vector<FailureRecord> failureRecordList;
    PROTOCOL_RECORD(ProgressData)
};

}  // namespace personnelcommon
}  // namespace protocol
