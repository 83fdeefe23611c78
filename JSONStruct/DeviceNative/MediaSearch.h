#pragma once
// A device's media search: the limits it states for searches, the search condition sent to it and the
// result with its matches. Several counts arrive as decimal text and are written back as numbers.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// The device's search profile and limits.
struct CMSearchProfile : IInboundData {
    std::string searchProfile;
    std::string textSearch;
    int maxSearchTimespans = 0;
    int maxSearchTracks = 0;
    int maxSearchSources = 0;
    int maxSearchMetadatas = 0;
    int maxSearchMatchResults = 0;
    int maxSearchTimeout = 0;
    int maxConcurrentSearches = 0;
    PROTOCOL_INBOUND_RECORD(CMSearchProfile)
};

// One time span of a search condition or of a match, with optional vehicle filters. The times are
// the device's texts, not parsed.
struct TimeSpan : IInboundData {
    std::string startTime;
    std::string endTime;
    int laneNumber = 0;
    std::string carType;
    std::string illegalType;
    PROTOCOL_INBOUND_RECORD(TimeSpan)
};

// The search condition for recorded files and pictures.
struct SearchRecPicFileParam : IInboundData {
    std::string searchID;
    std::vector<int> trackIDList;
    std::vector<TimeSpan> timeSpanList;
    std::vector<std::string> contentTypeList;
    std::string uploadState;
    std::string lockState;
    int maxResults = 0;
    int searchResultPosition = 0;
    std::string metadata;
    PROTOCOL_INBOUND_RECORD(SearchRecPicFileParam)
};

// The media segment of a match; the content key is the device's "contenType".
struct MediaSegmentDescriptor : IInboundData {
    std::string contenType;
    std::string codecType;
    std::string rateType;
    std::string playbackURI;
    std::string name_;
    int size = 0;
    PROTOCOL_INBOUND_RECORD(MediaSegmentDescriptor)
};

struct MetadataMatches : IInboundData {
    std::string metadataDescriptor;
    PROTOCOL_INBOUND_RECORD(MetadataMatches)
};

// One match of a search.
struct SearchMatchItem : IInboundData {
    std::string sourceID;
    int trackID = 0;
    TimeSpan timeSpan;
    MediaSegmentDescriptor mediaSegmentDescriptor;
    MetadataMatches metadataMatches;
    PROTOCOL_INBOUND_RECORD(SearchMatchItem)
};

// The result of a search. The count is the device's and is not compared with the matches.
struct CMSearchResult : IInboundData {
    std::string searchID;
    std::string responseStatus;
    std::string responseStatusStrg;
    int numOfMatches = 0;
    std::vector<SearchMatchItem> matchList;
    PROTOCOL_INBOUND_RECORD(CMSearchResult)
};

}  // namespace protocol
