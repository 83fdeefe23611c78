/*
 * Lays out the requests that start, stop or import personnel jobs and the reports on how far they
 * have come. A synchronisation report nests three levels deep: progress holds messages, and each
 * message holds its contents. An import report is flat, with a percentage and failure records.
 */
#include "JSONStruct/Personnel/SyncProgress.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

PROTOCOL_INBOUND_SCHEMA(SynchronousQuery, "synchronousQuery") {
    return {
        key("isCancel", &Self::isCancel),
        key("offlineCapture", &Self::offlineCapture),
        key("orgGUID", &Self::orgGUID),
        key("employNumbers", &Self::employNumbers).notRecorded(),
    };
}

PROTOCOL_INBOUND_SCHEMA(SynchronousRspData, "SynchronousRspData") { return {key("guid", &Self::guid)}; }

PROTOCOL_INBOUND_SCHEMA(ImportPersons, "importPersons") { return {key("uploadFileGuid", &Self::uploadFileGuid)}; }

// The struct starts index at -1, so an unset value differs from position 0. The errorCode is an
// int, not the ErrorCode type that FailureRecord uses.
PROTOCOL_REPLY_SCHEMA(MessageContent) {
    return {
        key("module", &Self::module),
        key("errorCode", &Self::errorCode),
        key("no", &Self::no),
        key("index", &Self::index),
    };
}

PROTOCOL_REPLY_SCHEMA(Message) {
    return {
        key("guid", &Self::guid),
        key("contentList", &Self::contentList).notRecorded(),
    };
}

PROTOCOL_REPLY_SCHEMA(SynchronouProgress) {
    return {
        key("isCancel", &Self::isCancel),
        key("totalCnt", &Self::totalCnt),
        key("processCnt", &Self::processCnt),
        key("percent", &Self::percent),
        key("messageList", &Self::messageList).notRecorded(),
    };
}

PROTOCOL_REPLY_SCHEMA(SynchronouProgressData) { return {key("synchronouProgress", &Self::synchronouProgress)}; }

// Has the same two keys as PercentData, so the two layouts are alike.
PROTOCOL_REPLY_SCHEMA(ProgressData) {
    return {
        key("percent", &Self::percent),
        key("failureRecordList", &Self::failureRecordList),
    };
}

}  // namespace personnelcommon
}  // namespace protocol
