/*
 * Maps the requests that add, remove and query first-person entries, and their replies, to JSON
 * keys. Additions and removals arrive as lists and are answered with lists of result codes; a
 * query is answered with one page of the same entries that an addition sends. The keys that hold
 * lists of records are marked notRecorded, those of single nested records are not.
 */
#include "JSONStruct/AccessController/FirstPerson.h"

#include "JSONStruct/Framework/FilterKeyTables.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Serves both the addition and the query reply, so a key changed here changes both messages.
PROTOCOL_INBOUND_SCHEMA(FirstPersonParam, "firstPersonParam") {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("personnelGuid", &Self::personnelGuid),
        key("relatedInfo", &Self::relatedInfo),
        key("relatedIndex", &Self::relatedIndex),
        key("relatedType", &Self::relatedType),
        key("downStatus", &Self::downStatus),
        key("errorCode", &Self::errorCode),
    };
}

PROTOCOL_INBOUND_SCHEMA(FirstPersonAddParam, "firstPersonAddParam") {
    return {key("firstPersonParamList", &Self::firstPersonParamList).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(FirstPersonAddReturn) {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("personnelGuid", &Self::personnelGuid),
        key("relatedType", &Self::relatedType),
        key("code", &Self::code),
    };
}

// The person's key is "personGuid" here but "personnelGuid" in an addition, and the two do not
// stand in for each other.
PROTOCOL_INBOUND_SCHEMA(FirstPersonRemove, "firstPersonRemove") {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("personGuid", &Self::personGuid),
    };
}

// A list arrives as {"firstPersonRemove":{"firstPersonRemoveList":[...]}}, a single removal as
// {"firstPersonRemove":{"deviceGuid":...}}; the inner keys tell them apart, not the root.
PROTOCOL_INBOUND_SCHEMA(FirstPersonRemoveList, "firstPersonRemove") {
    return {key("firstPersonRemoveList", &Self::firstPersonRemoveList).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(FirstPersonRemoveResult) {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("personGuid", &Self::personGuid),
        key("code", &Self::code),
    };
}

PROTOCOL_INBOUND_SCHEMA(FirstPersonQueryCondition, "firstPersonQueryCondition") {
    return {key("downStatus", &Self::downStatus)};
}

PROTOCOL_INBOUND_SCHEMA(FirstPersonFilterCondition, "firstPersonFilterCondition") {
    return Schema(filterkeys::keyword<Self>());
}

PROTOCOL_INBOUND_SCHEMA(FirstPersonCondition, "firstPersonCondition") {
    return {
        key("isQuery", &Self::isQuery),
        key("firstPersonQueryCondition", &Self::firstPersonQueryCondition),
        key("firstPersonFilterCondition", &Self::firstPersonFilterCondition),
    };
}

// Written out by hand with pageSize ahead of pageNo, the reverse of the order in the download
// detail pages.
PROTOCOL_REPLY_SCHEMA(FirstPersonQueryResultRsp) {
    return {
        key("total", &Self::total),
        key("pageSize", &Self::pageSize),
        key("pageNo", &Self::pageNo),
        key("firstPersonParamList", &Self::firstPersonParamList).notRecorded(),
    };
}

PROTOCOL_REPLY_SCHEMA(FirstPersonAddReturnListData) {
    return {key("firstPersonAddReturnList", &Self::firstPersonAddReturnList).notRecorded()};
}
PROTOCOL_REPLY_SCHEMA(FirstPersonRemoveResultListData) {
    return {key("firstPersonRemoveResultList", &Self::firstPersonRemoveResultList).notRecorded()};
}
PROTOCOL_REPLY_SCHEMA(FirstPersonQueryResultRspData) {
    return {key("firstPersonQueryResultRsp", &Self::firstPersonQueryResultRsp)};
}

}  // namespace protocol
