/*
 * Binds the feedback request, its attachments and the service's answer to JSON. The keys start
 * with capitals, exactly like the members.
 */
#include "JSONStruct/DeviceManagement/PartnerFeedback.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// The root key keeps its leading blank.
PROTOCOL_INBOUND_SCHEMA(TPXAttachmentInfo, " TPXAttachmentInfo") {
    // The blank belongs to the root key alone; these keys have none.
    return {
        key("FilePath", &Self::FilePath),
        key("FileSuffix", &Self::FileSuffix),
        key("FileSize", &Self::FileSize),
    };
}

// AttachmentInfoList nests attachment records, so a change to their table also changes this
// request.
PROTOCOL_INBOUND_SCHEMA(TPXFeedbackInfo, "TPXFeedbackInfo") {
    return {
        key("Title", &Self::Title),
        key("ClientVersion", &Self::ClientVersion),
        key("QuestionType", &Self::QuestionType),
        key("QuestionDes", &Self::QuestionDes),
        key("AttachmentInfoList", &Self::AttachmentInfoList),
        key("DevInfo", &Self::DevInfo),
        key("EmailAddr", &Self::EmailAddr),
    };
}

// Both keys lie at the top level, without a wrapping record.
PROTOCOL_REPLY_SCHEMA(TPXFeedbackInfoResponseData) {
    return {
        key("ErrorCode", &Self::ErrorCode),
        key("ErrorMsg", &Self::ErrorMsg),
    };
}

}  // namespace protocol
