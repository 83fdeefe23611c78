/*
 * MediaElement is declared first because groups, query results, single answers and imports all
 * hold it by value or in a vector. Requests store their name in name_, whereas answers store it in
 * name, so code that copies between the two must use the right field. Sizes and durations are
 * 64-bit, while sequences and types are plain int. The result records carry text codes that start
 * empty.
 */
#pragma once
// Media groups and their media elements, the bodies and replies of the media-group requests, and the
// condition of the request that switches the smart rule of every resource-group element.
#include <cstdint>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One media file of a group.
struct MediaElement : IReturnData {
    std::string guid;
    std::string name;
    int type = 0;
    int sequence = 0;
    std::string filePath;
    // A 32-bit int ends at 2147483647, so a value such as 3221225472 would not fit there. Keep
    // intermediate variables 64-bit as well, or the range is lost when the value is copied.
    std::int64_t fileSize = 0;
    std::int64_t duration = 0;
    PROTOCOL_RECORD(MediaElement)
};

struct MediaGroup : IReturnData {
    std::string guid;
    int sequence = 0;
    std::string name;
    // An empty vector is valid and does not by itself mean that the group has no elements, because
    // its key is not recorded.
    std::vector<MediaElement> mediaElementList;
    PROTOCOL_RECORD(MediaGroup)
};

struct MediaGroupDeleteResult : IReturnData {
    std::string guid;
    std::string name;
    std::string code;
    PROTOCOL_RECORD(MediaGroupDeleteResult)
};

struct MediaElementDeleteResult : IReturnData {
    std::string guid;
    std::string name;
    // One code belongs to one element, so a list has to be checked entry by entry; no field here
    // sums up the whole deletion.
    std::string code;
    PROTOCOL_RECORD(MediaElementDeleteResult)
};

struct MediaElementResult : IReturnData {
    std::string guid;
    std::string mediaName;
    std::string code;
    PROTOCOL_RECORD(MediaElementResult)
};

struct MediaGroupListData : IReturnData {
    std::vector<MediaGroup> mediaGroupList;
    PROTOCOL_RECORD(MediaGroupListData)
};

struct MediaGroupAddData : IReturnData {
    // A single group, whereas MediaGroupListData holds a vector. A fresh record already contains a
    // group with an empty guid.
    MediaGroup mediaGroup;
    PROTOCOL_RECORD(MediaGroupAddData)
};

struct MediaElementData : IReturnData {
    MediaElement mediaElement;
    PROTOCOL_RECORD(MediaElementData)
};

struct QueryMediaElementsResult : IReturnData {
    // Starts at 0, the same default as the type field of MediaElement, so a zero does not prove
    // that a type was read.
    int mediaElementType = 0;
    std::vector<MediaElement> mediaElementList;
    PROTOCOL_RECORD(QueryMediaElementsResult)
};

struct QueryMediaElementsResultData : IReturnData {
    QueryMediaElementsResult queryMediaElementsResult;
    PROTOCOL_RECORD(QueryMediaElementsResultData)
};

struct MediaGroupDeleteResultListData : IReturnData {
    std::vector<MediaGroupDeleteResult> mediaGroupDeleteResultList;
    PROTOCOL_RECORD(MediaGroupDeleteResultListData)
};

struct MediaElementDeleteResultListData : IReturnData {
    std::vector<MediaElementDeleteResult> mediaElementDeleteResultList;
    PROTOCOL_RECORD(MediaElementDeleteResultListData)
};

struct MediaGroupImportResult : IReturnData {
    std::vector<MediaElementResult> mediaElementResultList;
    PROTOCOL_RECORD(MediaGroupImportResult)
};

struct MediaGroupImportResultData : IReturnData {
    // Nested by value, so the inner list can be reached without a null test and is empty until it
    // is filled.
    MediaGroupImportResult mediaGroupImportResult;
    PROTOCOL_RECORD(MediaGroupImportResultData)
};

// Body of the request that modifies all resource-group elements at once.
struct ModifyGroupCondition : IInboundData {
    // The only field of the request. It is an int with default 0, so a record sent without setting
    // it holds the same value as an explicit 0.
    int allSmartRule = 0;
    PROTOCOL_INBOUND_RECORD(ModifyGroupCondition)
};

struct QueryMediaGroupCondition : IInboundData {
    // Starts false, so a caller who expects elements in the listed groups has to set it.
    bool containElements = false;
    std::vector<std::string> additionalFieldList;
    PROTOCOL_INBOUND_RECORD(QueryMediaGroupCondition)
};

struct MediaGroupAdd : IInboundData {
    std::string name_;
    PROTOCOL_INBOUND_RECORD(MediaGroupAdd)
};

struct MediaGroupModify : IInboundData {
    std::string name_;
    // Zero is both the default and a possible given value, so a caller that only wants to rename
    // should not rely on 0 meaning unchanged.
    int insertSequence = 0;
    PROTOCOL_INBOUND_RECORD(MediaGroupModify)
};

struct MediaGroupDelete : IInboundData {
    std::vector<std::string> mediaGroupGuidList;
    PROTOCOL_INBOUND_RECORD(MediaGroupDelete)
};

struct QueryMediaElementsCondition : IInboundData {
    int mediaElementType = 0;
    std::vector<std::string> additionalFieldList;
    PROTOCOL_INBOUND_RECORD(QueryMediaElementsCondition)
};

struct QuerySingleMediaElementCondition : IInboundData {
    std::vector<std::string> additionalFieldList;
    PROTOCOL_INBOUND_RECORD(QuerySingleMediaElementCondition)
};

struct MediaElementModify : IInboundData {
    std::string name_;
    // Kept separate from sequence in MediaElement: that field reports a position, while this one
    // is sent with a change.
    int insertSequence = 0;
    PROTOCOL_INBOUND_RECORD(MediaElementModify)
};

struct MediaElementDelete : IInboundData {
    std::vector<std::string> mediaElementGuidList;
    PROTOCOL_INBOUND_RECORD(MediaElementDelete)
};

struct MediaGroupImport : IInboundData {
    std::string guid;
    std::string name_;
    // Reuses the reply record as request content, so elements taken from an answer can be imported
    // as they are, including their guid, sequence and filePath.
    std::vector<MediaElement> mediaElementList;
    PROTOCOL_INBOUND_RECORD(MediaGroupImport)
};

}  // namespace protocol
