/*
 * Ties each record of a device's media search to its document keys: a schema lists pairs of key
 * text and member, and nested members are handled by their own record's schema. A
 * SearchRecPicFileParam carries the condition, and a CMSearchResult brings back the matches, each
 * holding a time span, a segment and metadata. TimeSpan serves both directions, so a change to its
 * keys alters the condition and the result together.
 */
#include "JSONStruct/DeviceNative/MediaSearch.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Counts read with IntRead::Text come as decimal text from the device and are written as numbers.
PROTOCOL_INBOUND_SCHEMA(CMSearchProfile, "CMSearchProfile") {
    return {
        key("searchProfile", &Self::searchProfile),
        key("textSearch", &Self::textSearch),
        key("maxSearchTimespans", &Self::maxSearchTimespans).ints(IntRead::Text),
        key("maxSearchTracks", &Self::maxSearchTracks).ints(IntRead::Text),
        key("maxSearchSources", &Self::maxSearchSources).ints(IntRead::Text),
        key("maxSearchMetadatas", &Self::maxSearchMetadatas).ints(IntRead::Text),
        key("maxSearchMatchResults", &Self::maxSearchMatchResults).ints(IntRead::Text),
        key("maxSearchTimeout", &Self::maxSearchTimeout).ints(IntRead::Text),
        key("maxConcurrentSearches", &Self::maxConcurrentSearches).ints(IntRead::Text),
    };
}

// In a fresh record laneNumber is 0 and the filter texts are empty, so those values can't be told
// from keys the device left out.
PROTOCOL_INBOUND_SCHEMA(TimeSpan, "TimeSpan") {
    return {
        key("StartTime", &Self::startTime),
        key("EndTime", &Self::endTime),
        key("LaneNumber", &Self::laneNumber),
        key("CarType", &Self::carType),
        key("IllegalType", &Self::illegalType),
    };
}

// Key spelling is mixed: searchResultPosition starts in lower case among capitalised keys. Both
// paging numbers are plain integers without the text mode.
PROTOCOL_INBOUND_SCHEMA(SearchRecPicFileParam, "SearchRecPicFileParam") {
    return {
        key("SearchID", &Self::searchID),
        key("TrackIDList", &Self::trackIDList),
        key("TimeSpanList", &Self::timeSpanList),
        key("ContentTypeList", &Self::contentTypeList),
        key("UploadState", &Self::uploadState),
        key("LockState", &Self::lockState),
        key("MaxResults", &Self::maxResults),
        key("searchResultPosition", &Self::searchResultPosition),
        key("Metadata", &Self::metadata),
    };
}

PROTOCOL_INBOUND_SCHEMA(MediaSegmentDescriptor, "mediaSegmentDescriptor") {
    return {
        key("contenType", &Self::contenType),
        key("codecType", &Self::codecType),
        key("rateType", &Self::rateType),
        key("playbackURI", &Self::playbackURI),
        key("name", &Self::name_),
        key("size", &Self::size).ints(IntRead::Text),
    };
}

PROTOCOL_INBOUND_SCHEMA(MetadataMatches, "metadataMatches") {
    return {key("metadataDescriptor", &Self::metadataDescriptor)};
}

// A match gives trackID as text, "101" becoming 101, while the condition's TrackIDList has no text
// mode.
PROTOCOL_INBOUND_SCHEMA(SearchMatchItem, "searchMatchItem") {
    return {
        key("sourceID", &Self::sourceID),
        key("trackID", &Self::trackID).ints(IntRead::Text),
        key("timeSpan", &Self::timeSpan),
        key("mediaSegmentDescriptor", &Self::mediaSegmentDescriptor),
        key("metadataMatches", &Self::metadataMatches),
    };
}

// Walk the matches by the size of matchList, not by numOfMatches.
PROTOCOL_INBOUND_SCHEMA(CMSearchResult, "CMSearchResult") {
    return {
        key("searchID", &Self::searchID),
        key("responseStatus", &Self::responseStatus),
        key("responseStatusStrg", &Self::responseStatusStrg),
        key("numOfMatches", &Self::numOfMatches).ints(IntRead::Text),
        key("matchList", &Self::matchList),
    };
}

}  // namespace protocol
