/*
 * Maps the black-name entries to their JSON keys. Two helpers hold the shared keys: one lists an
 * entry's four values, the other puts the GUID in front of them. Adding uses the first, while
 * query answers and modification use the second.
 */
#include "JSONStruct/AccessController/BlackName.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// An entry's values after its GUID.
template <class R, class N>
std::vector<schema::Field> entryKeys(N R::*name) {
    using D = schema::Def<R>;
    // The name member is passed in because it is name_ in the requests and name in the query
    // answer; the other three members are spelled alike and are reached through R.
    return {
        D::key("name", name),
        D::key("gender", &R::gender),
        D::key("virtualcode", &R::virtualcode),
        D::key("photoPath", &R::photoPath),
    };
}

template <class R, class N>
std::vector<schema::Field> guidAndEntryKeys(N R::*name) {
    std::vector<schema::Field> fields{schema::Def<R>::key("guid", &R::guid)};
    // Appending after the GUID keeps the order guid, name, gender, virtualcode, photoPath, five
    // keys in all.
    for (const schema::Field& f : entryKeys<R>(name)) fields.push_back(f);
    return fields;
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(BlackNameAdd, "blackNameAdd") { return entryKeys<Self>(&Self::name_); }

PROTOCOL_INBOUND_SCHEMA(BlackNameAddParam, "blackNameAddParam") {
    return {key("blackNameAddList", &Self::blackNameAddList)};
}

PROTOCOL_REPLY_SCHEMA(BlackNameQueryResult) { return guidAndEntryKeys<Self>(&Self::name); }

PROTOCOL_REPLY_SCHEMA(BlackNameQueryResultListData) {
    return {key("blackNameQueryResultList", &Self::blackNameQueryResultList)};
}

PROTOCOL_INBOUND_SCHEMA(RemoveBlackName, "removeBlackName") { return {key("guidList", &Self::guidList)}; }

PROTOCOL_INBOUND_SCHEMA(BlackNameModifyParam, "blackNameModifyParam") {
    return guidAndEntryKeys<Self>(&Self::name_);
}

}  // namespace protocol
