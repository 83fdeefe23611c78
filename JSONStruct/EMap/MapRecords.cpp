/*
 * Binds the members of the map records to JSON keys and sets, record by record, which keys are
 * read, which are written and in what order. The two records built step by step take their closing
 * keys from a shared helper and then narrow reading with readOrder, so a key added to the written
 * list must join the read list too before it is read. Results for lists and for a single map wrap
 * the inner records in a further object.
 */
#include "JSONStruct/EMap/MapRecords.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// The ten floating-point members that close every map record: position, then two calibration points.
template <class R>
std::vector<schema::Field> positionKeys() {
    using D = schema::Def<R>;
    // R must declare these ten members under exactly these names, or the template does not compile
    // for it. The calibration keys are grouped by quantity and not by point: both latitudes, both
    // longitudes, both x, then both y.
    return {D::key("dXPos", &R::dXPos),       D::key("dYPos", &R::dYPos),       D::key("dLatOne", &R::dLatOne),
            D::key("dLatTwo", &R::dLatTwo),   D::key("dLonOne", &R::dLonOne),   D::key("dLonTwo", &R::dLonTwo),
            D::key("dXPosOne", &R::dXPosOne), D::key("dXPosTwo", &R::dXPosTwo), D::key("dYPosOne", &R::dYPosOne),
            D::key("dYPosTwo", &R::dYPosTwo)};
}

// The keys a reader of a map record looks up: the first `count` written keys, in writer order.
const std::initializer_list<const char*> kMapModifyRead = {"mapGuid", "mapName", "mapFilePath", "groupGuid",
    "xPos", "yPos", "dScale", "parentEmapguid", "dProportionalScale", "mapTimestamp", "dXPos", "dYPos"};
}  // namespace

// Nineteen keys are read and the first twelve are written; dLatOne still belongs to the written
// ones. The proportional scale is read from "dDProportionalScale" and written as
// "dProportionalScale".
PROTOCOL_INBOUND_SCHEMA(MapAdd, "mapAdd") {
    return {
        key("mapName", &Self::mapName),
        key("mapFilePath", &Self::mapFilePath),
        key("groupGuid", &Self::groupGuid),
        key("xPos", &Self::xPos),
        key("yPos", &Self::yPos),
        key("dScale", &Self::dScale),
        key("parentEmapGuid", &Self::parentEmapGuid),
        key("mapTimestamp", &Self::mapTimestamp),
        key("dProportionalScale", &Self::dProportionalScale).readAs("dDProportionalScale"),
        key("dXPos", &Self::dXPos),
        key("dYPos", &Self::dYPos),
        key("dLatOne", &Self::dLatOne),
        key("dLatTwo", &Self::dLatTwo).readOnly(),
        key("dLonOne", &Self::dLonOne).readOnly(),
        key("dLonTwo", &Self::dLonTwo).readOnly(),
        key("dXPosOne", &Self::dXPosOne).readOnly(),
        key("dXPosTwo", &Self::dXPosTwo).readOnly(),
        key("dYPosOne", &Self::dYPosOne).readOnly(),
        key("dYPosTwo", &Self::dYPosTwo).readOnly(),
    };
}

PROTOCOL_REPLY_SCHEMA(MapAddResultData) {
    return {
        key("mapAddResult", &Self::mapAddResult),
    };
}

PROTOCOL_INBOUND_SCHEMA(MapGuid, "mapGuid") {
    return {
        key("mapGuid", &Self::mapGuid),
    };
}

// The list holds MapGuid records, so its entries are objects and not bare strings, as in
// {"mapGuidList": [{"mapGuid": "a"}]}.
PROTOCOL_INBOUND_SCHEMA(MapDelete, "mapDelete") {
    return {
        key("mapGuidList", &Self::mapGuidList),
    };
}

PROTOCOL_REPLY_SCHEMA(mapDeleted) {
    return {
        key("mapGuid", &Self::mapGuid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(MapDeletedListData) {
    return {
        key("mapDeletedList", &Self::mapDeletedList),
    };
}

PROTOCOL_REPLY_SCHEMA(MapQueryAll) {
    std::vector<Field> keys;
    keys.push_back(key("mapGuid", &Self::mapGuid));
    keys.push_back(key("mapName", &Self::mapName));
    keys.push_back(key("mapFilePath", &Self::mapFilePath));
    // The key ends in a space, and the read order below spells it the same way; changing one
    // without the other would part what is written from what is read.
    keys.push_back(key("groupGuid ", &Self::groupGuid));
    keys.push_back(key("xPos", &Self::xPos));
    keys.push_back(key("yPos", &Self::yPos));
    keys.push_back(key("dScale", &Self::dScale));
    keys.push_back(key("parentEmapGuid", &Self::parentEmapGuid));
    keys.push_back(key("dProportionalScale", &Self::dProportionalScale));
    keys.push_back(key("mapTimestamp", &Self::mapTimestamp));
    keys.push_back(key("code", &Self::code));
    for (Field& f : positionKeys<Self>()) keys.push_back(f);
    // Fourteen of the twenty-one keys are read; the seven after dLatOne are left out. The
    // timestamp is read before the proportional scale although it is written after it.
    return Schema(std::move(keys)).readOrder({"mapGuid", "mapName", "mapFilePath", "groupGuid ", "xPos", "yPos", "dScale", "parentEmapGuid", "mapTimestamp", "dProportionalScale", "code", "dXPos", "dYPos", "dLatOne"});
}

PROTOCOL_REPLY_SCHEMA(MapQueryAllListData) {
    return {
        key("mapQueryAllList", &Self::mapQueryAllList),
    };
}

PROTOCOL_INBOUND_SCHEMA(MapModify, "mapModify") {
    std::vector<Field> keys;
    keys.push_back(key("mapGuid", &Self::mapGuid));
    keys.push_back(key("mapName", &Self::mapName));
    keys.push_back(key("mapFilePath", &Self::mapFilePath));
    keys.push_back(key("groupGuid", &Self::groupGuid));
    keys.push_back(key("xPos", &Self::xPos));
    keys.push_back(key("yPos", &Self::yPos));
    keys.push_back(key("dScale", &Self::dScale));
    // The key has a small g in "guid" here, unlike in the other map records, and kMapModifyRead
    // has to carry the same spelling.
    keys.push_back(key("parentEmapguid", &Self::parentEmapGuid));
    keys.push_back(key("dProportionalScale", &Self::dProportionalScale));
    keys.push_back(key("mapTimestamp", &Self::mapTimestamp));
    for (Field& f : positionKeys<Self>()) keys.push_back(f);
    // Twelve of the twenty keys are read, ending at dYPos; the eight calibration keys are written
    // but not read.
    return Schema(std::move(keys)).readOrder(kMapModifyRead);
}

// Twelve keys cover the record up to dYPos, so a read leaves the eight calibration members as they
// were.
PROTOCOL_REPLY_SCHEMA(MapQuery) {
    return {
        key("mapGuid", &Self::mapGuid),
        key("mapName", &Self::mapName),
        key("mapFilePath", &Self::mapFilePath),
        key("groupGuid ", &Self::groupGuid),
        key("xPos", &Self::xPos),
        key("yPos", &Self::yPos),
        key("dScale", &Self::dScale),
        key("parentEmapGuid", &Self::parentEmapGuid),
        key("dProportionalScale", &Self::dProportionalScale),
        key("mapTimestamp", &Self::mapTimestamp),
        key("dXPos", &Self::dXPos),
        key("dYPos", &Self::dYPos),
    };
}

PROTOCOL_REPLY_SCHEMA(MapQueryData) {
    return {
        key("MapQuery", &Self::mapQuery),
    };
}

}  // namespace protocol
