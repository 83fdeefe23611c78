/*
 * Lays out the conditions that select organisations and persons, from a simple type pair to a
 * sorted page with a nested filter. Keys with the same name can differ in type between these
 * records, so a value cannot be copied across blindly.
 */
#include "JSONStruct/Personnel/QueryConditions.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

// Setting name_ has no effect on the body sent, because readOnly() keeps that key on the reading
// side.
PROTOCOL_INBOUND_SCHEMA(QueryCondition, "QueryCondition") {
    return {
        key("personnelInfo", &Self::personnelInfo),
        key("orgType", &Self::orgType),
        key("queryType", &Self::queryType),
        key("name", &Self::name_).readOnly(),
        key("componentId", &Self::componentId),
        key("parOrgGuid", &Self::parOrgGuid),
    };
}

// Both values are numbers, whereas QueryPerson and QueryMultiPersons hold queryType as text.
PROTOCOL_INBOUND_SCHEMA(QueryOrg, "queryOrg") {
    return {
        key("queryType", &Self::queryType),
        key("orgType", &Self::orgType),
    };
}

// The flag is declared first in the struct but listed fifth here, and this list decides its place.
PROTOCOL_INBOUND_SCHEMA(QueryPerson, "queryPerson") {
    return {
        key("queryType", &Self::queryType),
        key("sn", &Self::sn),
        key("bindDeviceGuid", &Self::bindDeviceGuid),
        key("name", &Self::name_),
        key("sensitive", &Self::sensitive),
        key("personnelList", &Self::personnelList),
    };
}

PROTOCOL_INBOUND_SCHEMA(FuzzySearch, "fuzzySearch") {
    return {
        key("sn", &Self::sn),
        key("name", &Self::name_),
        key("cardNo", &Self::cardNo),
        key("validDate", &Self::validDate),
        key("privateDataList", &Self::privateDataList),
    };
}

// The filter is nested as an object of its own under "fuzzySearch", separate from the paging and
// sorting keys.
PROTOCOL_INBOUND_SCHEMA(QueryMultiPersons, "queryMultiPersons") {
    return {
        key("queryType", &Self::queryType),
        key("pageNo", &Self::pageNo),
        key("pageSize", &Self::pageSize),
        key("sortby", &Self::sortby),
        key("order", &Self::order),
        key("recursion", &Self::recursion),
        key("sensitive", &Self::sensitive),
        key("fuzzySearch", &Self::fuzzySearch),
    };
}

}  // namespace personnelcommon
}  // namespace protocol
