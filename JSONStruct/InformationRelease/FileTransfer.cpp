/*
 * Maps device task conditions and progress answers to JSON. The conditions are inbound records,
 * each with its own root key. The answers are reply records built in layers: an outer record holds
 * one progress record under a single key, and the batch form adds a list with one entry per
 * terminal.
 */
#include "JSONStruct/InformationRelease/FileTransfer.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(FileUpload, "fileUpload") {
    return {
        key("uploadCmd", &Self::uploadCmd),
        key("inputData", &Self::inputData),
        key("inputDataFormat", &Self::inputDataFormat),
        key("filePath", &Self::filePath),
    };
}

PROTOCOL_INBOUND_SCHEMA(FileDownload, "FileDownload") {
    return {key("downloadCmd", &Self::downloadCmd), key("fileNo", &Self::fileNo), key("filePath", &Self::filePath)};
}

// terminalCount is a value of its own, not derived from terminalList, so whoever fills the record
// sets both.
PROTOCOL_INBOUND_SCHEMA(DeviceUpgradeCon, "deviceUpgradeCon") {
    return {
        key("upgradeType", &Self::upgradeType),
        key("terminalCount", &Self::terminalCount),
        key("terminalList", &Self::terminalList),
        key("terminalGroupNo", &Self::terminalGroupNo),
        key("filePath", &Self::filePath),
    };
}

PROTOCOL_INBOUND_SCHEMA(InsertPlayProgressCon, "insertPlayProgressCon") {
    return {
        key("insertType", &Self::insertType),
        key("insertNo", &Self::insertNo),
        key("progressType", &Self::progressType),
        key("terminalNo", &Self::terminalNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(ScheduleReleaseProgressCon, "scheduleReleaseProgressCon") {
    return {
        key("scheduleNo", &Self::scheduleNo),
        key("progressType", &Self::progressType),
        key("terminalNo", &Self::terminalNo),
    };
}

PROTOCOL_REPLY_SCHEMA(SubProgressValue) {
    return {key("terminalNo", &Self::terminalNo), key("terminalProgress", &Self::terminalProgress)};
}

// mainProgress and the entries' terminalProgress are read separately; none is computed from the
// others.
PROTOCOL_REPLY_SCHEMA(BatchProgressValue) {
    return {
        key("mainProgress", &Self::mainProgress),
        key("state", &Self::state),
        key("subProgressValueList", &Self::subProgressValueList),
    };
}

// Adds one level around the batch record, as in {"batchProgressValue": {"mainProgress": 40,
// "state": 1, "subProgressValueList": []}}.
PROTOCOL_REPLY_SCHEMA(BatchProgressValueData) { return {key("batchProgressValue", &Self::batchProgressValue)}; }

PROTOCOL_REPLY_SCHEMA(ProgressValue) { return {key("progress", &Self::progress), key("state", &Self::state)}; }

// The single-task counterpart, as in {"progressValue": {"progress": 40, "state": 1}}.
PROTOCOL_REPLY_SCHEMA(ProgressValueData) { return {key("progressValue", &Self::progressValue)}; }

}  // namespace protocol
