/*
 * Binds JSON keys to the members of the face-library records, in both directions. Inbound schemas
 * pass a record name as second macro argument; reply schemas pass none. A reply therefore gets its
 * outer key from a wrapper record with a single entry, such as faceLibrary or faceLibSearchData.
 * Lists and nested records are bound by the same key call as plain values.
 */
#include "JSONStruct/DataStatistics/FaceLibrary.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(FaceDataLibrary) {
    return {
        key("faceDataLibraryName", &Self::faceDataLibraryName),
        key("FDID", &Self::FDID),
    };
}

PROTOCOL_REPLY_SCHEMA(FaceLibrary) {
    return {
        key("queryGuid", &Self::queryGuid),
        key("queryState", &Self::queryState),
        key("faceDataLibraryList", &Self::faceDataLibraryList),
    };
}

// One-entry wrapper: it puts the whole listing under the key faceLibrary, so the list is reached
// as faceLibrary, then faceDataLibraryList.
PROTOCOL_REPLY_SCHEMA(FaceLibraryData) {
    return {
        key("faceLibrary", &Self::faceLibrary),
    };
}

// The key name is bound to the member name_, so key and member differ here; the other pairs match.
PROTOCOL_INBOUND_SCHEMA(FaceLibData, "faceLibData") {
    return {
        key("queryGuid", &Self::queryGuid),
        key("FDID", &Self::FDID),
        key("searchResultPosition", &Self::searchResultPosition),
        key("maxResults", &Self::maxResults),
        key("name", &Self::name_),
        key("time", &Self::time),
    };
}

PROTOCOL_REPLY_SCHEMA(FaceInfo) {
    return {
        key("FDID", &Self::FDID),
        key("FDName", &Self::FDName),
        key("image", &Self::image),
        key("name", &Self::name),
    };
}

// Adds one level per match: an element of faceList holds a faceInfo object, and the fields of the
// face lie inside that.
PROTOCOL_REPLY_SCHEMA(Face) {
    return {
        key("faceInfo", &Self::faceInfo),
    };
}

PROTOCOL_REPLY_SCHEMA(FaceLibSearchData) {
    return {
        key("queryGuid", &Self::queryGuid),
        key("queryState", &Self::queryState),
        key("numOfMatches", &Self::numOfMatches),
        key("totalMatches", &Self::totalMatches),
        key("faceList", &Self::faceList),
    };
}

PROTOCOL_REPLY_SCHEMA(FaceLibSearchDataData) {
    return {
        key("faceLibSearchData", &Self::faceLibSearchData),
    };
}

PROTOCOL_INBOUND_SCHEMA(PictureUploadData, "pictureUploadData") {
    return {
        key("queryGuid", &Self::queryGuid),
        key("FDID", &Self::FDID),
        key("pictureData", &Self::pictureData),
    };
}

}  // namespace protocol
