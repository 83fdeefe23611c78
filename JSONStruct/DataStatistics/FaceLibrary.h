/*
 * Declares the requests and replies for listing face libraries, searching one and adding a
 * picture. Requests and replies both carry a queryGuid, except for the wrappers and list elements,
 * and FDID names the library in the search, the upload and the results. Replies are built from the
 * inside out: entry, list with its state, then a wrapper with one member.
 */
#pragma once
// Face libraries: the listing, a search in one library and a picture upload into one.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"
#include "JSONStruct/DataStatistics/StatisticsShared.h"

namespace protocol {

struct FaceDataLibrary : IReturnData {
    std::string faceDataLibraryName;
    std::string FDID;
    PROTOCOL_RECORD(FaceDataLibrary)
};

struct FaceLibrary : IReturnData {
    std::string queryGuid;
    int queryState = 0;
    std::vector<FaceDataLibrary> faceDataLibraryList;
    PROTOCOL_RECORD(FaceLibrary)
};

struct FaceLibraryData : IReturnData {
    FaceLibrary faceLibrary;
    PROTOCOL_RECORD(FaceLibraryData)
};

// The search request, despite a name close to FaceLibrary and FaceLibraryData, which are replies.
struct FaceLibData : IInboundData {
    std::string queryGuid;
    std::string FDID;
    int searchResultPosition = 0;
    int maxResults = 0;
    std::string name_;
    Time time;
    PROTOCOL_INBOUND_RECORD(FaceLibData)
};

struct FaceInfo : IReturnData {
    std::string FDID;
    std::string FDName;
    std::string image;
    std::string name;
    PROTOCOL_RECORD(FaceInfo)
};

struct Face : IReturnData {
    FaceInfo faceInfo;
    PROTOCOL_RECORD(Face)
};

// numOfMatches and totalMatches are stored values, not derived from faceList, so whoever fills the
// list must set them too.
struct FaceLibSearchData : IReturnData {
    std::string queryGuid;
    int queryState = 0;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<Face> faceList;
    PROTOCOL_RECORD(FaceLibSearchData)
};

struct FaceLibSearchDataData : IReturnData {
    FaceLibSearchData faceLibSearchData;
    PROTOCOL_RECORD(FaceLibSearchDataData)
};

struct PictureUploadData : IInboundData {
    std::string queryGuid;
    std::string FDID;
    std::string pictureData;
    PROTOCOL_INBOUND_RECORD(PictureUploadData)
};

}  // namespace protocol
