#pragma once
// Biometric credentials of a person: the entries the platform holds (face, iris, voiceprint, palm
// print and vein, fingerprint) and the data records that carry the credential data when it is added,
// with their list wrappers.
#include "JSONStruct/Personnel/PersonSubRecords.h"

namespace protocol {
namespace personnelcommon {

struct Face : IInboundData {
    int index = 0;
    std::string faceGuid;
    int imageSize = 0;
    std::string ModelVersion;
    Ext ext;
    PROTOCOL_INBOUND_RECORD(Face)
};

struct FaceData : IInboundData {
    int FaceSize = 0;
    std::string FaceData_;  // key "FaceData", the record's own name
    int InfraredFaceSize = 0;
    std::string InfraredFaceData;
    PROTOCOL_INBOUND_RECORD(FaceData)
};

struct Iris : IInboundData {
    int index = 0;
    std::string irisGuid;
    int imageSize = 0;
    int dataType = 0;
    Ext ext;
    PROTOCOL_INBOUND_RECORD(Iris)
};

struct IrisData : IInboundData {
    int index = 0;
    std::string IrisData_;  // key "IrisData", the record's own name
    std::string personnelGuid;
    int dataType = 0;
    PROTOCOL_INBOUND_RECORD(IrisData)
};

struct Voiceprint : IInboundData {
    int index = 0;
    std::string voiceprintGuid;
    int imageSize = 0;
    int dataType = 0;
    Ext ext;
    PROTOCOL_INBOUND_RECORD(Voiceprint)
};

struct VoiceprintData : IInboundData {
    int index = 0;
    std::string voiceprintData;
    std::string personnelGuid;
    int dataType = 0;
    PROTOCOL_INBOUND_RECORD(VoiceprintData)
};

// Palm print and palm vein entry, with its templates and pictures.
struct PPAndPV : IInboundData {
    int index = 0;
    std::string ppGuid;
    int ppType = 0;
    int dataType = 0;
    int ppSize = 0;
    std::string ppData;
    int pvSize = 0;
    std::string pvData;
    int ppPicSize = 0;
    std::string ppPicData;
    int pvPicSize = 0;
    std::string pvPicData;
    Ext ext;
    PROTOCOL_INBOUND_RECORD(PPAndPV)
};

struct PPAndPVData : IInboundData {
    int index = 0;
    std::string ppPicData;
    std::string pvPicData;
    std::string ppData;
    std::string pvData;
    std::string personnelGuid;
    int type = 0;
    int dataType = 0;
    PROTOCOL_INBOUND_RECORD(PPAndPVData)
};

struct Fingerprint : IInboundData {
    int index = 0;
    std::string nickname;
    std::string fingerGuid;
    int quality = 0;
    int type = 0;
    Ext ext;
    PROTOCOL_INBOUND_RECORD(Fingerprint)
};

struct FingerprintData : IInboundData {
    std::string personnelGuid;
    int index = 0;
    int size = 0;
    std::string fingerData;
    PROTOCOL_INBOUND_RECORD(FingerprintData)
};

}  // namespace personnelcommon
}  // namespace protocol
