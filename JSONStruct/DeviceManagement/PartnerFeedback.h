#pragma once
// Feedback sent for the partner app, with its attachments, and the feedback service's answer.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct TPXAttachmentInfo : IInboundData {
    std::string FilePath;
    std::string FileSuffix;
    int FileSize = 0;
    PROTOCOL_INBOUND_RECORD(TPXAttachmentInfo)
};

struct TPXFeedbackInfo : IInboundData {
    std::string Title;
    std::string ClientVersion;
    std::string QuestionType;
    std::string QuestionDes;
    std::vector<TPXAttachmentInfo> AttachmentInfoList;
    std::string DevInfo;
    std::string EmailAddr;
    PROTOCOL_INBOUND_RECORD(TPXFeedbackInfo)
};

struct TPXFeedbackInfoResponseData : IReturnData {
    int ErrorCode = 0;
    std::string ErrorMsg;
    PROTOCOL_RECORD(TPXFeedbackInfoResponseData)
};

}  // namespace protocol
