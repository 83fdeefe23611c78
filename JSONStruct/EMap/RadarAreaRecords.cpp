/*
 * Maps the radar area, landform, point-cloud and display-mode records to their JSON keys. Types
 * with equal members share a key list from a small template, and a schema either returns that list
 * as it is or adds rules on which values a read accepts. Settings and capability records reuse the
 * same key names with different shapes, so the member's type decides what a key holds.
 */
#include "JSONStruct/EMap/RadarAreaRecords.h"

#include "JSONStruct/Korva/NotificationKeyTables.h"

namespace protocol {

namespace {
// The request and the reply area are separate types with the same three members; one template
// keeps their keys in step.
template <class R>
std::vector<schema::Field> areaKeys() {
    using D = schema::Def<R>;
    return {D::key("x", &R::x), D::key("y", &R::y), D::key("radius", &R::radius)};
}

template <class R>
std::vector<schema::Field> limitKeys() {
    using D = schema::Def<R>;
    return {D::key("@min", &R::min), D::key("@max", &R::max)};
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(VirtualSceneryArea, "virtualSceneryArea") {
    return areaKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(VirtualSceneryAreaRe) {
    return areaKeys<Self>();
}

// The request restricts its list to arrays but, unlike its reply twin below, sets no rule for a
// value that is not an object.
PROTOCOL_INBOUND_SCHEMA(VirtualSceneryMarkCfg, "VirtualSceneryMarkCfg") {
    return {
        key("virtualSceneryAreaList", &Self::virtualSceneryAreaList).arrayOnly(),
    };
}

// The records nested in the radar's false-alarm and landform documents: a value that is no object
// changes nothing in them (their lists are emptied only by a read of an object).
PROTOCOL_REPLY_SCHEMA(VirtualSceneryMarkCfgRe) {
    return Schema{
        key("virtualSceneryAreaList", &Self::virtualSceneryAreaList).arrayOnly(),
    }.unchangedByNonObject();
}

PROTOCOL_REPLY_SCHEMA(VirtualSceneryMarkCfgData) {
    return {
        key("VirtualSceneryMarkCfg", &Self::VirtualSceneryMarkCfg),
    };
}

PROTOCOL_REPLY_SCHEMA(X) {
    return Schema(limitKeys<Self>()).unchangedByNonObject();
}

PROTOCOL_REPLY_SCHEMA(Y) {
    return Schema(limitKeys<Self>()).unchangedByNonObject();
}

PROTOCOL_REPLY_SCHEMA(Radius) {
    return Schema(limitKeys<Self>()).unchangedByNonObject();
}

// Describes the limits of a list and is not a list itself: "@size" sits beside one range each for
// x, y and radius, as in {"@size": 8, "radius": {"@min": 1, "@max": 5}}.
PROTOCOL_REPLY_SCHEMA(VirtualSceneryAreaList) {
    return Schema{
        key("@size", &Self::size),
        key("x", &Self::x),
        key("y", &Self::y),
        key("radius", &Self::radius),
    }.unchangedByNonObject();
}

// The list key holds a single object here, so it does without the arrayOnly() that the same key
// carries in the settings records.
PROTOCOL_REPLY_SCHEMA(VirtualSceneryMarkCfgCap) {
    return Schema{
        key("virtualSceneryAreaList", &Self::virtualSceneryAreaList),
    }.unchangedByNonObject();
}

PROTOCOL_REPLY_SCHEMA(VirtualSceneryMarkCfgDataCap) {
    return {
        key("VirtualSceneryMarkCfgCap", &Self::VirtualSceneryMarkCfgCap).readAs("VirtualSceneryMarkCfg"),
    };
}

PROTOCOL_REPLY_SCHEMA(LandformsLearning) {
    return Schema{
        key("@opt", &Self::opt).arrayOnly(),
    }.unchangedByNonObject();
}

PROTOCOL_REPLY_SCHEMA(ClearHistoricLandformInfoEnabled) {
    return Schema{
        key("@opt", &Self::opt).arrayOnly(),
    }.unchangedByNonObject();
}

PROTOCOL_REPLY_SCHEMA(LandformsLearningDataCap) {
    return {
        key("landformsLearning", &Self::landformsLearning),
        key("clearHistoricLandformInfoEnabled", &Self::clearHistoricLandformInfoEnabled),
    };
}

// The same two keys as in the capability above, but with plain values: a string and a bool here,
// objects holding "@opt" there.
PROTOCOL_REPLY_SCHEMA(LandformsLearningDataRe) {
    return {
        key("landformsLearning", &Self::landformsLearning),
        key("clearHistoricLandformInfoEnabled", &Self::clearHistoricLandformInfoEnabled),
    };
}

PROTOCOL_REPLY_SCHEMA(PointCloudEvent) {
    return Schema{
        key("info", &Self::info),
    }.unchangedByNonObject();
}

// The common notification keys come first and the event's own object last. The common part is
// built for the record itself, so its values are direct members and not a nested record.
PROTOCOL_REPLY_SCHEMA(PointCloudStruct) {
    return Schema(schema::join({notificationkeys::head<Self>(), {key("PointCloudEvent", &Self::PointCloudEvent)}}));
}

PROTOCOL_INBOUND_SCHEMA(DisplayMode, "DisplayMode") {
    return {
        key("mode", &Self::mode_),
    };
}

}  // namespace protocol
