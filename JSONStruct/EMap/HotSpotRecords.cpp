/*
 * Builds the JSON key lists of the hot spot requests and replies. Two templates hold the keys that
 * the full hot spot records have in common, and those schemas join them with their own keys; the
 * others list a guid with a code, or a single nested list or record. The full records must
 * therefore keep the member names the templates refer to.
 */
#include "JSONStruct/EMap/HotSpotRecords.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// The settings of a hot spot up to its radius; the floating-point position follows. The name is `name_` in
// the request records (beside name()) and `name` in the replies.
template <class R>
std::vector<schema::Field> spotKeys(std::string R::*name) {
    using D = schema::Def<R>;
    // Only the name member comes in as a parameter; the rest are taken by fixed name, so a record
    // without one of them does not compile.
    return {D::key("name", name),              D::key("mapGuid", &R::mapGuid),   D::key("entityGuid", &R::entityGuid),
            D::key("xPos", &R::xPos),          D::key("yPos", &R::yPos),         D::key("color", &R::color),
            D::key("picIndex", &R::picIndex),  D::key("type", &R::type),         D::key("startAngle", &R::startAngle),
            D::key("spanAngle", &R::spanAngle), D::key("sectorRadius", &R::sectorRadius)};
}

// Separate from spotKeys because HotSpotGet has its code key between the two runs.
template <class R>
std::vector<schema::Field> spotPositionKeys() {
    using D = schema::Def<R>;
    return {D::key("dXPos", &R::dXPos), D::key("dYPos", &R::dYPos)};
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(HotSpot, "hotSpot") {
    std::vector<Field> keys;
    // The vector returned by spotKeys lives until the loop ends, so the reference stays valid
    // while push_back copies each field.
    for (Field& f : spotKeys<Self>(&Self::name_)) keys.push_back(f);
    for (Field& f : spotPositionKeys<Self>()) keys.push_back(f);
    return Schema(std::move(keys));
}

PROTOCOL_INBOUND_SCHEMA(HotSpotAdd, "hotSpotAdd") {
    return {
        key("hotSpotList", &Self::hotSpotList),
    };
}

PROTOCOL_REPLY_SCHEMA(HotSpotAdded) {
    return {
        key("hotSpotGuid", &Self::hotSpotGuid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(HotSpotAddedListData) {
    return {
        key("hotSpotAddedList", &Self::hotSpotAddedList),
    };
}

PROTOCOL_INBOUND_SCHEMA(HotSpotDelete, "hotSpotDelete") {
    return {
        key("hotSpotGuidList", &Self::hotSpotGuidList),
    };
}

PROTOCOL_REPLY_SCHEMA(HotSpotDeleted) {
    return {
        key("hotSpotGuid", &Self::hotSpotGuid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(HotSpotDeletedListData) {
    return {
        key("hotSpotDeletedList", &Self::hotSpotDeletedList),
    };
}

PROTOCOL_REPLY_SCHEMA(HotSpotGet) {
    std::vector<Field> keys;
    keys.push_back(key("hotSpotGuid", &Self::hotSpotGuid));
    for (Field& f : spotKeys<Self>(&Self::name)) keys.push_back(f);
    // Placed before the floating-point position, this key brings the list to 15: the guid, 11
    // settings, code and 2 positions.
    keys.push_back(key("code", &Self::code));
    for (Field& f : spotPositionKeys<Self>()) keys.push_back(f);
    return Schema(std::move(keys));
}

PROTOCOL_REPLY_SCHEMA(HotSpotGetListData) {
    return {
        key("hotSpotGetList", &Self::hotSpotGetList),
    };
}

// The same keys in the same order as HotSpotGet but without code, so 14.
PROTOCOL_REPLY_SCHEMA(HotSpotGetSingle) {
    std::vector<Field> keys;
    keys.push_back(key("hotSpotGuid", &Self::hotSpotGuid));
    for (Field& f : spotKeys<Self>(&Self::name)) keys.push_back(f);
    for (Field& f : spotPositionKeys<Self>()) keys.push_back(f);
    return Schema(std::move(keys));
}

PROTOCOL_REPLY_SCHEMA(HotSpotGetSingleData) {
    return {
        key("hotSpotGetSingle", &Self::hotSpotGetSingle),
    };
}

// Has the same 13 keys as HotSpot, 11 settings and 2 positions, under another root key.
PROTOCOL_INBOUND_SCHEMA(HotSpotModify, "hotSpotModify") {
    std::vector<Field> keys;
    for (Field& f : spotKeys<Self>(&Self::name_)) keys.push_back(f);
    for (Field& f : spotPositionKeys<Self>()) keys.push_back(f);
    return Schema(std::move(keys));
}

}  // namespace protocol
