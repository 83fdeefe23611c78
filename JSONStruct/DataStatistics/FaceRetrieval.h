/*
 * Declares the face-retrieval query and the two kinds of reply built around faces. The query takes
 * a list of channels, an attribute record, a picture and a time. Matched faces come back in
 * FaceRetrievalData, and model data in FaceModeData. Both carry a queryGuid and a queryState, and
 * both are placed in a wrapper before they go out.
 */
#pragma once
// Face retrieval over channels: the query, the matched faces and the face-model results.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"
#include "JSONStruct/DataStatistics/StatisticsShared.h"

namespace protocol {

struct FaceRetrievalQueryData : IInboundData {
    std::string queryGuid;
    int isCancel = 0;
    std::vector<ChannelCond> channelList;
    int maxResultNum = 0;
    int currentQueryPosition = 0;
    int queryType = 0;
    int eventType = 0;
    std::string name_;
    FaceAttribute attribute;
    std::string picture;
    Time time;
    PROTOCOL_INBOUND_RECORD(FaceRetrievalQueryData)
};

struct FaceExtendInfo : IReturnData {
    std::string extendName;
    std::string extendValue;
    PROTOCOL_RECORD(FaceExtendInfo)
};

struct FaceRetrievalInfo : IReturnData {
    std::string channelGuid;
    std::string snapPicData;
    std::string matchPicData;
    std::string sanpTime;
    std::string name;
    // Age is text here, as are gender and the birth date, while province, city and certificate
    // type are numbers; keep the types, since the schema binds these members directly.
    std::string age;
    std::string gender;
    std::string borthDay;
    int province = 0;
    int city = 0;
    int certificateType = 0;
    std::string certificateID;
    std::string phoneNum;
    std::vector<FaceExtendInfo> extendInfoList;
    PROTOCOL_RECORD(FaceRetrievalInfo)
};

struct FaceRetrievalData : IReturnData {
    std::string queryGuid;
    int queryState = 0;
    // The two counts are plain fields, not taken from the size of the list below, so they must be
    // set along with it.
    int totalResultNum = 0;
    int currentReturnNum = 0;
    std::vector<FaceRetrievalInfo> faceRetrievalInfoLsit;
    PROTOCOL_RECORD(FaceRetrievalData)
};

struct FaceRetrievalDataData : IReturnData {
    FaceRetrievalData faceRetrievalData;
    std::vector<Error> errorList;
    PROTOCOL_RECORD(FaceRetrievalDataData)
};

struct FaceRecognitionTarget : IReturnData {
    Rect rect;
    std::string modeData;
    PROTOCOL_RECORD(FaceRecognitionTarget)
};

struct FaceModeData : IReturnData {
    std::string queryGuid;
    int queryState = 0;
    std::vector<FaceRecognitionTarget> faceRecognitionTargetList;
    PROTOCOL_RECORD(FaceModeData)
};

// Holds the model data alone; unlike FaceRetrievalDataData it has no error list.
struct FaceModeDataData : IReturnData {
    FaceModeData faceModeData;
    PROTOCOL_RECORD(FaceModeDataData)
};

}  // namespace protocol
