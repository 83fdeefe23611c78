/*
 * Defines the JSON keys of a radar's detection settings, their capability ranges, its zones, its
 * support flags and its subsystems. Templates hold the key lists shared by several types, above
 * all the long zone list, which serves both the zone that is read back and the zone that is set.
 * Many replies consist of an inner record and an outer one that adds a single key around it, and
 * lists may repeat that wrapping in every entry. The start angle is the special case: one JSON
 * item feeds two members, its value and its presence.
 */
#include "JSONStruct/EMap/RadarDetectionRecords.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// A value range of a capability document.
template <class R>
std::vector<schema::Field> rangeKeys() {
    using D = schema::Def<R>;
    // Seven range types below use this list, so a key added here needs a member in each of them.
    return {D::key("@min", &R::min), D::key("@max", &R::max)};
}

// Serves Coordinate and its request twin CoordinateIn; both give a point as angle and distance,
// unlike DetectCoordinate, which uses positionX and positionY.
template <class R>
std::vector<schema::Field> coordinateKeys() {
    using D = schema::Def<R>;
    return {D::key("angle", &R::angle), D::key("distance", &R::distance)};
}

template <class R>
std::vector<schema::Field> relatedChanKeys() {
    using D = schema::Def<R>;
    return {D::key("cameraSeq", &R::cameraSeq), D::key("relatedChan", &R::relatedChan)};
}

// The settings of one zone, as the radar gives them and as a zone is set; the zone that is set
// takes its lists from arrays only.
template <class R>
std::vector<schema::Field> zoneKeys(bool listsFromArraysOnly) {
    using D = schema::Def<R>;
    // RadarZone and ZoneIn must both declare these eighteen members. Their list entries differ in
    // type, so the same key line leads to reply records in one and request records in the other.
    std::vector<schema::Field> keys = {D::key("id", &R::id),
            D::key("enable", &R::enable),
            D::key("zoneName", &R::zoneName),
            D::key("zoneType", &R::zoneType),
            D::key("detectorType", &R::detectorType),
            D::key("subSystemNo", &R::subSystemNo),
            D::key("delayTime", &R::delayTime),
            D::key("stayAwayEnabled", &R::stayAwayEnabled),
            D::key("chimeEnabled", &R::chimeEnabled),
            D::key("silentEnabled", &R::silentEnabled),
            D::key("timeoutLimit", &R::timeoutLimit),
            D::key("timeout", &R::timeout),
            D::key("relateDetector", &R::relateDetector),
            D::key("detectorSeq", &R::detectorSeq),
            D::key("RelatedChanList", &R::RelatedChanList),
            D::key("relay", &R::relay),
            D::key("CoordinateList", &R::CoordinateList),
            D::key("coordinateDistance", &R::coordinateDistance)};
    if (listsFromArraysOnly) {
        for (schema::Field& f : keys) {
            // Lists are recognised by a handler that has a clear function, not by key, so
            // RelatedChanList, CoordinateList and coordinateDistance need no names here. The loop
            // variable must stay a reference, or the mark would land on a copy and be lost.
            if (f.handler->clear != nullptr) f.arrayOnly();  // the three lists
        }
    }
    return keys;
}

// Ignores the item, so a "startAngle" of whatever value counts as present. It can turn the flag on
// but not off; the reset for a document without the key is left to the customEmptied registration.
void readStartAnglePresence(bool& present, const cJSON*) { present = true; }
// Fills the writer's place in the registration. It creates no cJSON node, so there is nothing to
// own or free.
cJSON* writeNothing(const bool&) { return nullptr; }
}  // namespace

PROTOCOL_REPLY_SCHEMA(DetectCoordinate) {
    return {
        key("positionX", &Self::positionX),
        key("positionY", &Self::positionY),
    };
}

// With {"startAngle": 0} a read gives startAngle 0.0 and hasStartAngle true; with {} the angle is
// 0.0 as well, but the flag is false. The flag's entry is read-only, so writing yields one
// "startAngle" and not two. Among the numbers here, pitchangle alone is marked fromInt() although
// its member is a double.
PROTOCOL_REPLY_SCHEMA(DetectInfoRe) {
    return {
        key("angle", &Self::angle),
        key("distance", &Self::distance),
        key("towards", &Self::towards),
        key("direction", &Self::direction),
        key("startAngle", &Self::startAngle),
        customEmptied("startAngle", &Self::hasStartAngle, &readStartAnglePresence, &writeNothing)
            .readOnly()
            .notRecorded()
            .sharedKey(),  // the same item read a second time, for its presence
        key("stopAngle", &Self::stopAngle),
        key("pitchangle", &Self::pitchangle).fromInt(),
        key("CoordinateList", &Self::CoordinateList),
    };
}

PROTOCOL_REPLY_SCHEMA(DetectInfoData) {
    return {
        key("DetectInfo", &Self::DetectInfo),
    };
}

PROTOCOL_REPLY_SCHEMA(Angle) {
    return rangeKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(Distance) {
    return rangeKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(Towards) {
    return rangeKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(StartAngle) {
    return rangeKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(StopAngle) {
    return rangeKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(PositionX) {
    return rangeKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(PositionY) {
    return rangeKeys<Self>();
}

// A direction is a word and not a number, so its capability is a list of options where the other
// settings have a minimum and a maximum.
PROTOCOL_REPLY_SCHEMA(Direction) {
    return {
        key("@opt", &Self::opt),
    };
}

// Despite the key it is stored under, this is one object: a range for positionX and one for
// positionY, which apply to the points of the settings' list.
PROTOCOL_REPLY_SCHEMA(CoordinateList) {
    return {
        key("positionX", &Self::positionX),
        key("positionY", &Self::positionY),
    };
}

// Follows the order of the settings in DetectInfoRe but has no entry for "pitchangle", so no range
// for it is read.
PROTOCOL_REPLY_SCHEMA(DetectInfoCap) {
    return {
        key("angle", &Self::angle),
        key("distance", &Self::distance),
        key("towards", &Self::towards),
        key("direction", &Self::direction),
        key("startAngle", &Self::startAngle),
        key("stopAngle", &Self::stopAngle),
        key("CoordinateList", &Self::CoordinateList),
    };
}

PROTOCOL_REPLY_SCHEMA(DetectInfoCapData) {
    return {
        key("DetectInfoCap", &Self::DetectInfoCap),
    };
}

PROTOCOL_INBOUND_SCHEMA(ZoneDrawingMode, "ZoneDrawingMode") {
    return {
        key("mode", &Self::mode_),
    };
}

PROTOCOL_REPLY_SCHEMA(Coordinate) {
    return coordinateKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(RelatedChan) {
    return relatedChanKeys<Self>();
}

// Wraps one channel under its own key, so a zone's RelatedChanList reads [{"RelatedChan":
// {"cameraSeq": "a", "relatedChan": 1}}], while the entries of its CoordinateList carry no such
// wrapper.
PROTOCOL_REPLY_SCHEMA(RelatedChanDate) {
    return {
        key("RelatedChan", &Self::RelatedChan),
    };
}

// Passes false, so the lists of a zone that is read back stay without the arrayOnly() mark that
// ZoneIn gets.
PROTOCOL_REPLY_SCHEMA(RadarZone) {
    return zoneKeys<Self>(false);
}

PROTOCOL_REPLY_SCHEMA(ZoneData) {
    return {
        key("Zone", &Self::Zone),
    };
}

// Two layers lie above a zone: {"List": [{"Zone": {"id": 1}}]} gives one ZoneData whose Zone has
// id 1.
PROTOCOL_REPLY_SCHEMA(ZoneListData) {
    return {
        key("List", &Self::List),
    };
}

// Key and member names agree for all eighteen flags; a new flag needs a line here as well as the
// member, or it keeps its false default.
PROTOCOL_REPLY_SCHEMA(RadarCap) {
    return {
        key("isSupportSensitivity", &Self::isSupportSensitivity),
        key("isSupportDetectInfo", &Self::isSupportDetectInfo),
        key("isSupportEnvironmentManualLearning", &Self::isSupportEnvironmentManualLearning),
        key("isSupportZoneDrawingMode", &Self::isSupportZoneDrawingMode),
        key("isSupportZonesCoordinateInfo", &Self::isSupportZonesCoordinateInfo),
        key("isSupportCalibratingMode", &Self::isSupportCalibratingMode),
        key("isSupportManualCalibrating", &Self::isSupportManualCalibrating),
        key("isSupportMasterSlaveTracking", &Self::isSupportMasterSlaveTracking),
        key("isSupportTrailInfoSearch", &Self::isSupportTrailInfoSearch),
        key("isSupportFrequencyRange", &Self::isSupportFrequencyRange),
        key("isSupportAlarmLine", &Self::isSupportAlarmLine),
        key("isSupportAlarmLineRule", &Self::isSupportAlarmLineRule),
        key("isSupportMasterSlaveCfg", &Self::isSupportMasterSlaveCfg),
        key("isSupportSlaveRadar", &Self::isSupportSlaveRadar),
        key("isSupportRadarList", &Self::isSupportRadarList),
        key("isSupportTrailInfoBriefSearch", &Self::isSupportTrailInfoBriefSearch),
        key("isSupportTrailDetailInfo", &Self::isSupportTrailDetailInfo),
        key("isSupportDisplayMode", &Self::isSupportDisplayMode),
    };
}

PROTOCOL_REPLY_SCHEMA(RadarCapData) {
    return {
        key("RadarCap", &Self::RadarCap),
    };
}

// The C++ type needs its own name because Coordinate is already the reply record; the schema name
// stays "Coordinate".
PROTOCOL_INBOUND_SCHEMA(CoordinateIn, "Coordinate") {
    return coordinateKeys<Self>();
}

PROTOCOL_INBOUND_SCHEMA(RelatedChanIn, "RelatedChan") {
    return relatedChanKeys<Self>();
}

PROTOCOL_INBOUND_SCHEMA(RelatedChanInData, "RelatedChan") {
    return {
        key("RelatedChan", &Self::RelatedChan),
    };
}

PROTOCOL_INBOUND_SCHEMA(ZoneIn, "Zone") {
    return zoneKeys<Self>(true);
}

// The strict bool rule applies to "alarm" alone: a value of 1 there leaves the alarm false.
PROTOCOL_REPLY_SCHEMA(StruSubSys) {
    return {
        key("id", &Self::id),
        key("arming", &Self::arming),
        key("alarm", &Self::alarm).bools(BoolRead::JsonTrue),
    };
}

PROTOCOL_REPLY_SCHEMA(SubSys) {
    return {
        key("SubSys", &Self::SubSys_),
    };
}

// Entries are wrapped once more, as in {"SubSysList": [{"SubSys": {"id": 1, "alarm": true}}]}, and
// the list is taken from an array only.
PROTOCOL_REPLY_SCHEMA(SubSysListData) {
    return {
        key("SubSysList", &Self::SubSysList).arrayOnly(),
    };
}

}  // namespace protocol
