/*
 * Binds the JSON keys of three independent upload records to their members. None of them nests
 * another, so each schema is a flat list and can change without touching the other two.
 */
#include "JSONStruct/DataStatistics/PictureUpload.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(UploadResult, "uploadResult") {
    return {
        key("uploadState", &Self::uploadState),
    };
}

PROTOCOL_INBOUND_SCHEMA(SendParamIn, "sendParamIn") {
    return {
        key("sendData", &Self::sendData),
        key("picType", &Self::picType),
        key("sendAppendData", &Self::sendAppendData),
    };
}

PROTOCOL_INBOUND_SCHEMA(AIPictureUpload, "AIPictureUpload") {
    return {
        key("taskID", &Self::taskID),
        key("pID", &Self::pID),
    };
}

}  // namespace protocol
