#pragma once
// Biometric data as the platform hands it back, one record per credential, with list wrappers and
// GUID records. The data texts pass the calling thread's field converters.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

struct FingerData : IReturnData {
    int size = 0;
    std::string fingerData;  // converted
    PROTOCOL_RECORD(FingerData)
};

struct FaceReturn : IReturnData {
    int size = 0;
    std::string data;  // converted
    // Infrared picture of a remote collection; kept in memory only, never part of the JSON form.
    int infraredSize = 0;
    std::string infraredData;
    PROTOCOL_RECORD(FaceReturn)
};

struct IrisReturn : IReturnData {
    int id = 0;
    int type = 0;
    std::string data;  // converted
    PROTOCOL_RECORD(IrisReturn)
};

struct VoiceprintReturn : IReturnData {
    int id = 0;
    int type = 0;
    std::string data;  // converted
    PROTOCOL_RECORD(VoiceprintReturn)
};

// Palm print and palm vein data; every text is converted.
struct PPReturn : IReturnData {
    int id = 0;
    int type = 0;
    std::string guid;
    std::string ppPicData;
    std::string pvPicData;
    std::string ppData;
    std::string pvData;
    PROTOCOL_RECORD(PPReturn)
};

struct FingerDataListData : IReturnData {
    std::vector<FingerData> fingerDataList;
    PROTOCOL_RECORD(FingerDataListData)
};

struct FaceReturnDataData : IReturnData {
    std::vector<FaceReturn> faceReturnData;
    PROTOCOL_RECORD(FaceReturnDataData)
};

struct IrisReturnDataData : IReturnData {
    std::vector<IrisReturn> irisReturnData;
    PROTOCOL_RECORD(IrisReturnDataData)
};

struct VoiceprintReturnDataData : IReturnData {
    std::vector<VoiceprintReturn> voiceprintReturnData;
    PROTOCOL_RECORD(VoiceprintReturnDataData)
};

struct PPReturnData : IReturnData {
    std::vector<PPReturn> PPReturnData_;  // key "PPReturnData", the record's own name
    PROTOCOL_RECORD(PPReturnData)
};

struct FaceGuidData : IReturnData {
    std::string faceGuid;
    PROTOCOL_RECORD(FaceGuidData)
};

struct IrisGuidData : IReturnData {
    std::string irisGuid;
    PROTOCOL_RECORD(IrisGuidData)
};

struct VoiceprintGuidData : IReturnData {
    std::string voiceprintGuid;
    PROTOCOL_RECORD(VoiceprintGuidData)
};

struct PPGuidData : IReturnData {
    std::string PPGuid;
    PROTOCOL_RECORD(PPGuidData)
};

}  // namespace personnelcommon
}  // namespace protocol
