/*
 * Builds the JSON key lists of the hot zone requests and replies. The full zone records take their
 * common settings and their floating-point position from two templates and add the map guids
 * themselves, while the small records list their keys directly. Requests name a root key and
 * replies do not. A key added to a template needs a member of the same name in HotZone,
 * HotZoneGet, HotZoneGetSingle and HotZoneModify alike.
 */
#include "JSONStruct/EMap/HotZoneRecords.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// The settings of a hot zone before its associated map. The name is `name_` in the request records (beside
// name()) and `name` in the replies.
template <class R>
std::vector<schema::Field> zoneKeys(std::string R::*name) {
    using D = schema::Def<R>;
    // The caller passes &R::name_ or &R::name for the first key; the other four members must have
    // the same names in each record.
    return {D::key("name", name), D::key("xPos", &R::xPos), D::key("yPos", &R::yPos),
            D::key("color", &R::color), D::key("picIndex", &R::picIndex)};
}

// Separate from zoneKeys because associatedMapGuid, and in HotZoneGet also code, stands between
// the two runs.
template <class R>
std::vector<schema::Field> zonePositionKeys() {
    using D = schema::Def<R>;
    return {D::key("dXPos", &R::dXPos), D::key("dYPos", &R::dYPos)};
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(HotZone, "hotZone") {
    std::vector<Field> keys;
    for (Field& f : zoneKeys<Self>(&Self::name_)) keys.push_back(f);
    // Neither template has this key, so it is added by hand, which makes 8 keys: 5 settings, this
    // guid and 2 positions.
    keys.push_back(key("associatedMapGuid", &Self::associatedMapGuid));
    for (Field& f : zonePositionKeys<Self>()) keys.push_back(f);
    return Schema(std::move(keys));
}

// The blank at the start of the root key is part of the key, so trimming it would change the name
// the record travels under.
PROTOCOL_INBOUND_SCHEMA(hotZoneAdd, " hotZoneAdd") {
    return {
        key("locationMapGuid", &Self::locationMapGuid),
        key("hotZoneList", &Self::hotZoneList),
    };
}

PROTOCOL_REPLY_SCHEMA(HotZoneAdded) {
    return {
        key("hotZoneGuid", &Self::hotZoneGuid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(HotZoneAddedListData) {
    return {
        key("hotZoneAddedList", &Self::hotZoneAddedList),
    };
}

PROTOCOL_INBOUND_SCHEMA(HotZoneDelete, "hotZoneDelete") {
    return {
        key("hotZoneGuidList", &Self::hotZoneGuidList),
    };
}

PROTOCOL_REPLY_SCHEMA(HotZoneDeleted) {
    return {
        key("hotZoneGuid", &Self::hotZoneGuid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(HotZoneDeletedListData) {
    return {
        key("hotZoneDeletedList", &Self::hotZoneDeletedList),
    };
}

// Has 11 keys: the guid, 5 settings, 2 map guids, code and 2 positions.
PROTOCOL_REPLY_SCHEMA(HotZoneGet) {
    std::vector<Field> keys;
    keys.push_back(key("hotZoneGuid", &Self::hotZoneGuid));
    for (Field& f : zoneKeys<Self>(&Self::name)) keys.push_back(f);
    keys.push_back(key("locationMapGuid", &Self::locationMapGuid));
    keys.push_back(key("associatedMapGuid", &Self::associatedMapGuid));
    keys.push_back(key("code", &Self::code));
    for (Field& f : zonePositionKeys<Self>()) keys.push_back(f);
    return Schema(std::move(keys));
}

PROTOCOL_REPLY_SCHEMA(HotZoneGetListData) {
    return {
        key("hotZoneGetList", &Self::hotZoneGetList),
    };
}

// The same keys in the same order as HotZoneGet but without code, so 10.
PROTOCOL_REPLY_SCHEMA(HotZoneGetSingle) {
    std::vector<Field> keys;
    keys.push_back(key("hotZoneGuid", &Self::hotZoneGuid));
    for (Field& f : zoneKeys<Self>(&Self::name)) keys.push_back(f);
    keys.push_back(key("locationMapGuid", &Self::locationMapGuid));
    keys.push_back(key("associatedMapGuid", &Self::associatedMapGuid));
    for (Field& f : zonePositionKeys<Self>()) keys.push_back(f);
    return Schema(std::move(keys));
}

PROTOCOL_REPLY_SCHEMA(HotZoneGetSingleData) {
    return {
        key("hotZoneGetSingle", &Self::hotZoneGetSingle),
    };
}

PROTOCOL_INBOUND_SCHEMA(HotZoneModify, "hotZoneModify") {
    std::vector<Field> keys;
    // Comes first here, whereas the replies have it after the settings, next to associatedMapGuid.
    keys.push_back(key("locationMapGuid", &Self::locationMapGuid));
    for (Field& f : zoneKeys<Self>(&Self::name_)) keys.push_back(f);
    keys.push_back(key("associatedMapGuid", &Self::associatedMapGuid));
    for (Field& f : zonePositionKeys<Self>()) keys.push_back(f);
    return Schema(std::move(keys));
}

}  // namespace protocol
