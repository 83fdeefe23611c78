#pragma once
// Device face documents: the face records of a card and of a person, face deletion and search
// conditions, face match entries, capture progress, the face-library capability and algorithm
// documents.
#include "JSONStruct/DeviceNative/FaceLibrary.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct FaceConfigForCard : IInboundData {
    std::string cardNo;
    int faceDataLength = 0;
    int infraredfaceDataLength = 0;
    std::vector<int> enableCardReader;
    int faceID = 0;
    int faceType = 0;
    std::string faceData;
    std::string InfraredfaceData;
    PROTOCOL_INBOUND_RECORD(FaceConfigForCard)
};

struct FaceConfigForPer : IInboundData {
    int iFaceDataLength = 0;
    int iFaceType = 0;
    std::string strFaceData;
    PROTOCOL_INBOUND_RECORD(FaceConfigForPer)
};

struct CardReaderMode : IInboundData {
    int cardReaderNo = 0;
    bool clearAllCard = false;
    std::string cardNo;
    PROTOCOL_INBOUND_RECORD(CardReaderMode)
};

struct CardNoMode : IInboundData {
    std::string cardNo;
    std::vector<int> enableCardReader;
    std::vector<int> faceID;
    PROTOCOL_INBOUND_RECORD(CardNoMode)
};

struct FaceDelete : IInboundData {
    int mode_ = 0;
    CardNoMode cardNoMode;
    protocol::CardReaderMode CardReaderMode;
    PROTOCOL_INBOUND_RECORD(FaceDelete)
};

struct FaceSearchCond : IInboundData {
    std::string cardNo;
    std::vector<int> enableCardReader;
    int faceNum = 0;
    int faceID = 0;
    PROTOCOL_INBOUND_RECORD(FaceSearchCond)
};

struct MatchInfo : IInboundData {
    std::string FPID;
    std::string faceURL;
    std::string modelData;
    PROTOCOL_INBOUND_RECORD(MatchInfo)
};

struct DelFaceForPer : IInboundData {
    std::string FPID;
    std::string FaceLibType;
    PROTOCOL_INBOUND_RECORD(DelFaceForPer)
};

// Progress and end of request travel as texts.
struct CaptureFaceData : IInboundData {
    std::string faceDataUrl;
    std::string captureProgress;
    std::string isCurRequestOver;
    std::string infraredFaceDataUrl;
    PROTOCOL_INBOUND_RECORD(CaptureFaceData)
};

struct FDLibCapabilityData : IReturnData {
    std::string requestURL;
    int statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;
    int FDNameMaxLen = 0;
    int customInfoMaxLen = 0;
    int FDMaxNum = 0;
    int FDRecordDataMaxNum = 0;
    std::string supportFDFunction;
    bool isSuportFDSearch = false;
    bool isSupportFDSearchDataPackage = false;
    bool isSuportFSsearchByPic = false;
    bool isSuportFSsearchByPicGenerate = false;
    bool isSuportFDSearchDuplicate = false;
    bool isSuportFDSearchDuplicateGenerate = false;
    bool isSuportFCSearch = false;
    bool isSupportFCSearchDataPackage = false;
    bool isSupportFDExecuteControl = false;
    int generateMaxNum = 0;
    std::string faceLibType;
    int modelMaxNum = 0;
    bool isSupportModelData = false;
    PROTOCOL_RECORD(FDLibCapabilityData)
};

struct VersionInfo : IReturnData {
    int major = 0;
    int minor = 0;
    int revision = 0;
    PROTOCOL_RECORD(VersionInfo)
};

struct ALgorithms : IReturnData {
    std::string type;
    std::string name;
    VersionInfo versionInfo;
    std::string platform;
    std::string os;
    std::string accuracy;
    std::string encryption;
    std::string buildTime;
    std::string versionProperties;
    PROTOCOL_RECORD(ALgorithms)
};

struct ALgorithmsInfoData : IReturnData {
    std::vector<ALgorithms> ALgorithmsInfo;
    PROTOCOL_RECORD(ALgorithmsInfoData)
};

// A device's answer to a face-library query: a plain record with its own text reader.
struct FDLibReturn {
    std::string requestURL;
    int statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;
    std::vector<protocol::FDLib> FDLib;

    // Fills the record from the device's text: the status members found at its top level, and the
    // face libraries, rebuilt from "FDLib". An empty text or one that is no JSON changes nothing; any
    // other JSON value (an array, a number) empties the library list.
    void fromJsonString(const std::string& text);
};

}  // namespace protocol
