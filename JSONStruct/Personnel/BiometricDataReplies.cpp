/*
 * Names the JSON keys under which stored biometric data is handed back. Records for single
 * credentials come first, then the wrappers that list them, then records with just a GUID. Fields
 * marked converted pass through the calling thread's field converters, so their JSON text can
 * differ from the member's.
 */
#include "JSONStruct/Personnel/BiometricDataReplies.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

// Only the text is marked converted; size is a separate number that the schema does not derive
// from it.
PROTOCOL_REPLY_SCHEMA(FingerData) {
    return {
        key("size", &Self::size),
        key("fingerData", &Self::fingerData).converted(),
    };
}

// The record's infrared members have no key here, and adding one would put that picture into the
// JSON.
PROTOCOL_REPLY_SCHEMA(FaceReturn) {
    return {
        key("size", &Self::size),
        key("data", &Self::data).converted(),
    };
}

PROTOCOL_REPLY_SCHEMA(IrisReturn) {
    return {
        key("id", &Self::id),
        key("type", &Self::type),
        key("data", &Self::data).converted(),
    };
}

PROTOCOL_REPLY_SCHEMA(VoiceprintReturn) {
    return {
        key("id", &Self::id),
        key("type", &Self::type),
        key("data", &Self::data).converted(),
    };
}

// The numbers id and type stay unconverted.
PROTOCOL_REPLY_SCHEMA(PPReturn) {
    return {
        key("id", &Self::id),
        key("type", &Self::type),
        key("guid", &Self::guid).converted(),
        key("ppPicData", &Self::ppPicData).converted(),
        key("pvPicData", &Self::pvPicData).converted(),
        key("ppData", &Self::ppData).converted(),
        key("pvData", &Self::pvData).converted(),
    };
}

PROTOCOL_REPLY_SCHEMA(FingerDataListData) {
    return {key("fingerDataList", &Self::fingerDataList)};
}

PROTOCOL_REPLY_SCHEMA(FaceReturnDataData) {
    return {key("faceReturnData", &Self::faceReturnData)};
}

PROTOCOL_REPLY_SCHEMA(IrisReturnDataData) {
    return {key("irisReturnData", &Self::irisReturnData)};
}

PROTOCOL_REPLY_SCHEMA(VoiceprintReturnDataData) {
    return {key("voiceprintReturnData", &Self::voiceprintReturnData)};
}

// The member's trailing underscore is not part of the JSON key.
PROTOCOL_REPLY_SCHEMA(PPReturnData) {
    return {key("PPReturnData", &Self::PPReturnData_)};
}

// Unlike the guid in PPReturn, the GUID here and in the three records below is not marked
// converted.
PROTOCOL_REPLY_SCHEMA(FaceGuidData) {
    return {key("faceGuid", &Self::faceGuid)};
}

PROTOCOL_REPLY_SCHEMA(IrisGuidData) {
    return {key("irisGuid", &Self::irisGuid)};
}

PROTOCOL_REPLY_SCHEMA(VoiceprintGuidData) {
    return {key("voiceprintGuid", &Self::voiceprintGuid)};
}

PROTOCOL_REPLY_SCHEMA(PPGuidData) {
    return {key("PPGuid", &Self::PPGuid)};
}

}  // namespace personnelcommon
}  // namespace protocol
