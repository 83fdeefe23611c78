/*
 * Requests derive from IInboundData and replies from IReturnData. Both replies carry a list with
 * one result record per entry, so a caller has to go through the entries to learn each outcome.
 */
#pragma once
// The visitor rights configuration and the visitor permission download.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct VisitorRightConfig : IInboundData {
    std::string ConfigType;
    PROTOCOL_INBOUND_RECORD(VisitorRightConfig)
};

// The outcome for one target of the configuration ("code" is plain text).
struct RightListResult : IReturnData {
    std::string guid;
    std::string ip;
    int port = 0;
    // A number with its own key, separate from the text in code.
    int result = 0;
    std::string code;
    PROTOCOL_RECORD(RightListResult)
};

struct VisitorRightConfigResult : IReturnData {
    std::vector<RightListResult> rightListResult;
    PROTOCOL_RECORD(VisitorRightConfigResult)
};

struct VisitorRightConfigResultData : IReturnData {
    VisitorRightConfigResult visitorRightConfigResult;
    PROTOCOL_RECORD(VisitorRightConfigResultData)
};

struct DownloadPermissionInfo : IInboundData {
    std::vector<std::string> visitorRecordList;
    PROTOCOL_INBOUND_RECORD(DownloadPermissionInfo)
};

struct DownloadPermissionResult : IReturnData {
    std::string guid;
    // Kept as text, so a code with letters or leading zeros stays as it was sent.
    std::string code;
    std::string msg;
    PROTOCOL_RECORD(DownloadPermissionResult)
};

struct DownloadPermissionResultListData : IReturnData {
    std::vector<DownloadPermissionResult> downloadPermissionResultList;
    PROTOCOL_RECORD(DownloadPermissionResultListData)
};

}  // namespace protocol
