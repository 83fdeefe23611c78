/*
 * Ties the JSON keys of face retrieval to struct members: one inbound query and two separate reply
 * trees. The first tree runs from a wrapper through the retrieval data to matched faces and their
 * extra name and value pairs. The second runs from a wrapper through the model data to targets,
 * each with a rectangle and its data. Reply schemas take no record name, so the wrappers supply
 * the outer keys.
 */
#include "JSONStruct/DataStatistics/FaceRetrieval.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// The key name is bound to the member name_; in the other pairs key and member are spelled alike.
PROTOCOL_INBOUND_SCHEMA(FaceRetrievalQueryData, "faceRetrievalQueryData") {
    return {
        key("queryGuid", &Self::queryGuid),
        key("isCancel", &Self::isCancel),
        key("channelList", &Self::channelList),
        key("maxResultNum", &Self::maxResultNum),
        key("currentQueryPosition", &Self::currentQueryPosition),
        key("queryType", &Self::queryType),
        key("eventType", &Self::eventType),
        key("name", &Self::name_),
        key("attribute", &Self::attribute),
        key("picture", &Self::picture),
        key("time", &Self::time),
    };
}

PROTOCOL_REPLY_SCHEMA(FaceExtendInfo) {
    return {
        key("extendName", &Self::extendName),
        key("extendValue", &Self::extendValue),
    };
}

// Key strings are the names seen outside the program, so their spelling is part of the format and
// must change together with whoever reads the reply.
PROTOCOL_REPLY_SCHEMA(FaceRetrievalInfo) {
    return {
        key("channelGuid", &Self::channelGuid),
        key("snapPicData", &Self::snapPicData),
        key("matchPicData", &Self::matchPicData),
        key("sanpTime", &Self::sanpTime),
        key("name", &Self::name),
        key("age", &Self::age),
        key("gender", &Self::gender),
        key("borthDay", &Self::borthDay),
        key("province", &Self::province),
        key("city", &Self::city),
        key("certificateType", &Self::certificateType),
        key("certificateID", &Self::certificateID),
        key("phoneNum", &Self::phoneNum),
        key("extendInfoList", &Self::extendInfoList),
    };
}

PROTOCOL_REPLY_SCHEMA(FaceRetrievalData) {
    return {
        key("queryGuid", &Self::queryGuid),
        key("queryState", &Self::queryState),
        key("totalResultNum", &Self::totalResultNum),
        key("currentReturnNum", &Self::currentReturnNum),
        key("faceRetrievalInfoLsit", &Self::faceRetrievalInfoLsit),
    };
}

// Errors travel beside the data, not inside it: errorList is a sibling of faceRetrievalData, so a
// reply can hold matches and errors at once.
PROTOCOL_REPLY_SCHEMA(FaceRetrievalDataData) {
    return {
        key("faceRetrievalData", &Self::faceRetrievalData),
        key("errorList", &Self::errorList),
    };
}

PROTOCOL_REPLY_SCHEMA(FaceRecognitionTarget) {
    return {
        key("rect", &Self::rect),
        key("modeData", &Self::modeData),
    };
}

PROTOCOL_REPLY_SCHEMA(FaceModeData) {
    return {
        key("queryGuid", &Self::queryGuid),
        key("queryState", &Self::queryState),
        key("faceRecognitionTargetList", &Self::faceRecognitionTargetList),
    };
}

PROTOCOL_REPLY_SCHEMA(FaceModeDataData) {
    return {
        key("faceModeData", &Self::faceModeData),
    };
}

}  // namespace protocol
