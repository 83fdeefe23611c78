/*
 * Sets out the JSON form of media groups and their elements, in parallel with the resource groups
 * but with its own key names. MediaElement is nested in the groups, in the query result, in
 * MediaElementData and in the import request, so its keys serve both directions. Answers are
 * wrapped in Data records that supply the outer key. ModifyGroupCondition stands apart, since it
 * concerns resource groups and shares no record with the rest.
 */
#include "JSONStruct/Framework/MediaGroup.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Scalar and nested-record keys are recorded; list keys are not, except the element list of an import
// and the field list of the single-element query.

PROTOCOL_REPLY_SCHEMA(MediaElement) {
    // This list is also what MediaGroupImport uses for its entries, so a key removed or renamed
    // here changes the import request as well as the answers.
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("type", &Self::type),
        key("sequence", &Self::sequence),
        key("filePath", &Self::filePath),
        key("fileSize", &Self::fileSize),
        key("duration", &Self::duration),
    };
}

PROTOCOL_REPLY_SCHEMA(MediaGroup) {
    // Has no type key of its own; the type is stated by each element, so one group can hold
    // elements of different types.
    return {
        key("guid", &Self::guid),
        key("sequence", &Self::sequence),
        key("name", &Self::name),
        key("mediaElementList", &Self::mediaElementList).notRecorded(),
    };
}

PROTOCOL_REPLY_SCHEMA(MediaGroupDeleteResult) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(MediaElementDeleteResult) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(MediaElementResult) {
    // The name key is mediaName here, while the delete results use name. Code shared between these
    // result records has to allow for that.
    return {
        key("guid", &Self::guid),
        key("mediaName", &Self::mediaName),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(MediaGroupListData) { return {key("mediaGroupList", &Self::mediaGroupList).notRecorded()}; }

// The group is nested under mediaGroup, as in {"mediaGroup": {"guid": "g1", "sequence": 1, "name":
// "A"}}, and not spread over the top level.
PROTOCOL_REPLY_SCHEMA(MediaGroupAddData) { return {key("mediaGroup", &Self::mediaGroup)}; }

PROTOCOL_REPLY_SCHEMA(MediaElementData) { return {key("mediaElement", &Self::mediaElement)}; }

PROTOCOL_REPLY_SCHEMA(QueryMediaElementsResult) {
    // mediaElementType describes the result as a whole, while each entry of the list has its own
    // type key.
    return {
        key("mediaElementType", &Self::mediaElementType),
        key("mediaElementList", &Self::mediaElementList).notRecorded(),
    };
}

PROTOCOL_REPLY_SCHEMA(QueryMediaElementsResultData) {
    return {key("queryMediaElementsResult", &Self::queryMediaElementsResult)};
}

PROTOCOL_REPLY_SCHEMA(MediaGroupDeleteResultListData) {
    return {key("mediaGroupDeleteResultList", &Self::mediaGroupDeleteResultList).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(MediaElementDeleteResultListData) {
    return {key("mediaElementDeleteResultList", &Self::mediaElementDeleteResultList).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(MediaGroupImportResult) {
    return {key("mediaElementResultList", &Self::mediaElementResultList).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(MediaGroupImportResultData) {
    // Together with the record above this gives {"mediaGroupImportResult":
    // {"mediaElementResultList": [...]}}, so the outcomes are found two levels down.
    return {key("mediaGroupImportResult", &Self::mediaGroupImportResult)};
}

// The name text begins with a capital M, unlike the other inbound names in this file. Text
// comparison is case-sensitive, so a search for modifyGroupCondition would not match it.
PROTOCOL_INBOUND_SCHEMA(ModifyGroupCondition, "ModifyGroupCondition") {
    return {key("allSmartRule", &Self::allSmartRule)};
}

PROTOCOL_INBOUND_SCHEMA(QueryMediaGroupCondition, "queryMediaGroupCondition") {
    return {
        key("containElements", &Self::containElements),
        key("additionalFieldList", &Self::additionalFieldList).notRecorded(),
    };
}

PROTOCOL_INBOUND_SCHEMA(MediaGroupAdd, "mediaGroupAdd") { return {key("name", &Self::name_)}; }

PROTOCOL_INBOUND_SCHEMA(MediaGroupModify, "mediaGroupModify") {
    // Contains no guid, so the group to change has to be known from outside the body. Both keys
    // are recorded, which allows a change of name alone to be told from one that also gives
    // position 0.
    return {
        key("name", &Self::name_),
        key("insertSequence", &Self::insertSequence),
    };
}

PROTOCOL_INBOUND_SCHEMA(MediaGroupDelete, "mediaGroupDelete") {
    // Deletion differs from modification in that the body names its targets, and it can name
    // several at once.
    return {key("mediaGroupGuidList", &Self::mediaGroupGuidList).notRecorded()};
}

PROTOCOL_INBOUND_SCHEMA(QueryMediaElementsCondition, "queryMediaElementsCondition") {
    return {
        key("mediaElementType", &Self::mediaElementType),
        key("additionalFieldList", &Self::additionalFieldList).notRecorded(),
    };
}

PROTOCOL_INBOUND_SCHEMA(QuerySingleMediaElementCondition, "querySingleMediaElementCondition") {
    // A record for one element with no guid among its keys: it only says which additional fields
    // are wanted.
    return {key("additionalFieldList", &Self::additionalFieldList)};
}

PROTOCOL_INBOUND_SCHEMA(MediaElementModify, "mediaElementModify") {
    return {
        key("name", &Self::name_),
        key("insertSequence", &Self::insertSequence),
    };
}

PROTOCOL_INBOUND_SCHEMA(MediaElementDelete, "mediaElementDelete") {
    return {key("mediaElementGuidList", &Self::mediaElementGuidList).notRecorded()};
}

PROTOCOL_INBOUND_SCHEMA(MediaGroupImport, "mediaGroupImport") {
    // name maps to the field name_, as in the other requests, while the nested elements use name
    // for both key and field.
    return {
        key("guid", &Self::guid),
        key("name", &Self::name_),
        key("mediaElementList", &Self::mediaElementList),
    };
}

}  // namespace protocol
