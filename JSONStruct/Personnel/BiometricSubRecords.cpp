/*
 * Maps biometric records to JSON by pairing a key text with a pointer to the member that holds its
 * value. The quoted text after the record name is the root key the record travels under. Entry
 * records end in a nested ext object, while the data records carry the credential text itself. Key
 * case is part of the wire format and varies, such as "face" next to "FaceData", so it cannot be
 * derived from the type names.
 */
#include "JSONStruct/Personnel/BiometricSubRecords.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

PROTOCOL_INBOUND_SCHEMA(Face, "face") {
    return {
        key("index", &Self::index),
        key("faceGuid", &Self::faceGuid),
        key("imageSize", &Self::imageSize),
        key("ModelVersion", &Self::ModelVersion),
        key("ext", &Self::ext),
    };
}

// Unlike the other data records here, this one has neither an index nor a personnelGuid, so it
// does not say whose face it holds. The name "FaceData" occurs at two levels: {"FaceData":
// {"FaceSize": 0, "FaceData": ""}}, an object outside and a text inside.
PROTOCOL_INBOUND_SCHEMA(FaceData, "FaceData") {
    return {
        key("FaceSize", &Self::FaceSize),
        key("FaceData", &Self::FaceData_),
        key("InfraredFaceSize", &Self::InfraredFaceSize),
        key("InfraredFaceData", &Self::InfraredFaceData),
    };
}

PROTOCOL_INBOUND_SCHEMA(Iris, "iris") {
    return {
        key("index", &Self::index),
        key("irisGuid", &Self::irisGuid),
        key("imageSize", &Self::imageSize),
        key("dataType", &Self::dataType),
        key("ext", &Self::ext),
    };
}

// Key text and member name are independent: "IrisData" is bound to IrisData_, so the underscore
// does not reach the JSON.
PROTOCOL_INBOUND_SCHEMA(IrisData, "IrisData") {
    return {
        key("index", &Self::index),
        key("IrisData", &Self::IrisData_),
        key("personnelGuid", &Self::personnelGuid),
        key("dataType", &Self::dataType),
    };
}

PROTOCOL_INBOUND_SCHEMA(Voiceprint, "voiceprint") {
    return {
        key("index", &Self::index),
        key("voiceprintGuid", &Self::voiceprintGuid),
        key("imageSize", &Self::imageSize),
        key("dataType", &Self::dataType),
        key("ext", &Self::ext),
    };
}

PROTOCOL_INBOUND_SCHEMA(VoiceprintData, "voiceprintData") {
    return {
        key("index", &Self::index),
        key("voiceprintData", &Self::voiceprintData),
        key("personnelGuid", &Self::personnelGuid),
        key("dataType", &Self::dataType),
    };
}

// Sizes and texts are bound as separate fields and the table derives neither from the other, so
// code that replaces ppData has to set ppSize as well.
PROTOCOL_INBOUND_SCHEMA(PPAndPV, "PPAndPV") {
    return {
        key("index", &Self::index),
        key("ppGuid", &Self::ppGuid),
        key("ppType", &Self::ppType),
        key("dataType", &Self::dataType),
        key("ppSize", &Self::ppSize),
        key("ppData", &Self::ppData),
        key("pvSize", &Self::pvSize),
        key("pvData", &Self::pvData),
        key("ppPicSize", &Self::ppPicSize),
        key("ppPicData", &Self::ppPicData),
        key("pvPicSize", &Self::pvPicSize),
        key("pvPicData", &Self::pvPicData),
        key("ext", &Self::ext),
    };
}

// Carries the same four texts as PPAndPV but without their sizes, and uses "type" where that
// record has "ppType".
PROTOCOL_INBOUND_SCHEMA(PPAndPVData, "PPAndPVData") {
    return {
        key("index", &Self::index),
        key("ppPicData", &Self::ppPicData),
        key("pvPicData", &Self::pvPicData),
        key("ppData", &Self::ppData),
        key("pvData", &Self::pvData),
        key("personnelGuid", &Self::personnelGuid),
        key("type", &Self::type),
        key("dataType", &Self::dataType),
    };
}

PROTOCOL_INBOUND_SCHEMA(Fingerprint, "fingerprint") {
    return {
        key("index", &Self::index),
        key("nickname", &Self::nickname),
        key("fingerGuid", &Self::fingerGuid),
        key("quality", &Self::quality),
        key("type", &Self::type),
        key("ext", &Self::ext),
    };
}

// The GUID here is the person's, not the fingerprint's own fingerGuid from the Fingerprint entry.
PROTOCOL_INBOUND_SCHEMA(FingerprintData, "fingerprintData") {
    return {
        key("personnelGuid", &Self::personnelGuid),
        key("index", &Self::index),
        key("size", &Self::size),
        key("fingerData", &Self::fingerData),
    };
}

}  // namespace personnelcommon
}  // namespace protocol
