/*
 * Defines the JSON keys that tie a radar's zones and alarm lines to camera positions, and those of
 * the related learning, rule and capability replies. The linkage records come as request and reply
 * pairs, and one template per shape supplies the keys to both, so the two directions cannot drift
 * apart. The whole linkage extends a short head list, which also serves alone as the enable
 * request. Zone and alarm-line types run in parallel and differ in the key that holds the number.
 */
#include "JSONStruct/EMap/RadarLinkageRecords.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// Each of the three position values is followed by its own enable flag; the plain position below
// has the values without flags.
template <class R>
std::vector<schema::Field> assistHighKeys() {
    using D = schema::Def<R>;
    return {D::key("elevation", &R::elevation),       D::key("elevationEnabled", &R::elevationEnabled),
            D::key("azimuth", &R::azimuth),           D::key("azimuthEnabled", &R::azimuthEnabled),
            D::key("absoluteZoom", &R::absoluteZoom), D::key("absoluteZoomEnabled", &R::absoluteZoomEnabled)};
}

// Kept apart from assistHighKeys because its record types need no flag members; a type without
// them would not compile with the longer list.
template <class R>
std::vector<schema::Field> highKeys() {
    using D = schema::Def<R>;
    return {D::key("elevation", &R::elevation), D::key("azimuth", &R::azimuth),
            D::key("absoluteZoom", &R::absoluteZoom)};
}

// An entry names an alarm line or a zone, then its position values under "AbsoluteHigh".
template <class R>
std::vector<schema::Field> lineEntryKeys() {
    using D = schema::Def<R>;
    // Used by the preset and the assist entries alike. What "AbsoluteHigh" holds follows from the
    // member's type in R, so the same line can lead to positions with or without flags.
    return {D::key("alarmLineNo", &R::alarmLineNo), D::key("AbsoluteHigh", &R::AbsoluteHigh)};
}

template <class R>
std::vector<schema::Field> zoneEntryKeys() {
    using D = schema::Def<R>;
    // The zone counterpart of lineEntryKeys; a change to the shape of an entry normally belongs in
    // both.
    return {D::key("zoneNo", &R::zoneNo), D::key("AbsoluteHigh", &R::AbsoluteHigh)};
}

template <class R>
std::vector<schema::Field> lineAnalysisKeys() {
    using D = schema::Def<R>;
    // Here a line number is paired with a single switch and no position.
    return {D::key("alarmLineNo", &R::alarmLineNo), D::key("enabled", &R::enabled)};
}

template <class R>
std::vector<schema::Field> zoneAnalysisKeys() {
    using D = schema::Def<R>;
    return {D::key("zoneNo", &R::zoneNo), D::key("enabled", &R::enabled)};
}

// The first three keys of the linkage document; the enable request sends these alone.
template <class R>
std::vector<schema::Field> linkageHeadKeys() {
    using D = schema::Def<R>;
    // A key added here reaches three records at once: the linkage request, its reply and the
    // enable request. Each of them needs the member.
    return {D::key("linkage", &R::linkage), D::key("alarmLine", &R::alarmLine),
            D::key("presetEnabled", &R::presetEnabled)};
}

template <class R>
std::vector<schema::Field> linkageKeys() {
    using D = schema::Def<R>;
    // Starts from the head list and appends, so the head keys keep their place in front and are
    // spelled in one place.
    std::vector<schema::Field> keys = linkageHeadKeys<R>();
    keys.push_back(D::key("ZonePreset", &R::ZonePreset));
    keys.push_back(D::key("AlarmLinePreset", &R::AlarmLinePreset));
    keys.push_back(D::key("ZoneAssistLinkage", &R::ZoneAssistLinkage));
    keys.push_back(D::key("AlarmLineAssistLinkage", &R::AlarmLineAssistLinkage));
    // Seven keys in all: three from the head and four for presets and assist linkage, zones before
    // alarm lines in both pairs.
    return keys;
}

// Serves the number ranges of alarm lines and of alarm-line rules, both given as "@min" and
// "@max".
template <class R>
std::vector<schema::Field> numberRangeKeys() {
    using D = schema::Def<R>;
    return {D::key("@min", &R::min), D::key("@max", &R::max)};
}
}  // namespace

// The four position requests share the schema name "AbsoluteHigh"; their C++ types differ by zone
// or alarm line and by whether flags are present.
PROTOCOL_INBOUND_SCHEMA(AlarmLineAssistAbsoluteHigh, "AbsoluteHigh") {
    return assistHighKeys<Self>();
}

PROTOCOL_INBOUND_SCHEMA(ZoneAssistAbsoluteHigh, "AbsoluteHigh") {
    return assistHighKeys<Self>();
}

PROTOCOL_INBOUND_SCHEMA(AlarmLineAbsoluteHigh, "AbsoluteHigh") {
    return highKeys<Self>();
}

PROTOCOL_INBOUND_SCHEMA(ZoneAbsoluteHigh, "AbsoluteHigh") {
    return highKeys<Self>();
}

// An assist entry, as in {"alarmLineNo": 2, "AbsoluteHigh": {...}}; the preset entry AlarmLinePr
// has the same keys.
PROTOCOL_INBOUND_SCHEMA(AlarmLineAssistLin, "AlarmLineAssistLin") {
    return lineEntryKeys<Self>();
}

PROTOCOL_INBOUND_SCHEMA(ZoneAssistLin, "ZoneAssistLin") {
    return zoneEntryKeys<Self>();
}

PROTOCOL_INBOUND_SCHEMA(AlarmLinePr, "AlarmLinePr") {
    return lineEntryKeys<Self>();
}

PROTOCOL_INBOUND_SCHEMA(ZonePr, "ZonePr") {
    return zoneEntryKeys<Self>();
}

PROTOCOL_INBOUND_SCHEMA(AlarmLineIntelligentAnal, "AlarmLineIntelligentAnal") {
    return lineAnalysisKeys<Self>();
}

PROTOCOL_INBOUND_SCHEMA(ZoneIntelligentAnal, "ZoneIntelligentAnal") {
    return zoneAnalysisKeys<Self>();
}

// The full request writes the preset and assist keys along with the head. To send the three head
// settings alone, VideoLinkageEnable is the record to use.
PROTOCOL_INBOUND_SCHEMA(VideoLinkage, "VideoLinkage") {
    return linkageKeys<Self>();
}

// From here on the reply twins repeat the request types in the same order, with the same
// templates.
PROTOCOL_REPLY_SCHEMA(AlarmLineAssistAbsoluteHighRe) {
    return assistHighKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(ZoneAssistAbsoluteHighRe) {
    return assistHighKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(AlarmLineAbsoluteHighRe) {
    return highKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(ZoneAbsoluteHighRe) {
    return highKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(AlarmLineAssistLinRe) {
    return lineEntryKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(ZoneAssistLinRe) {
    return zoneEntryKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(AlarmLinePrRe) {
    return lineEntryKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(ZonePrRe) {
    return zoneEntryKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(AlarmLineIntelligentAnalRe) {
    return lineAnalysisKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(ZoneIntelligentAnalRe) {
    return zoneAnalysisKeys<Self>();
}

// Handed something other than an object (as {"VideoLinkage": 5}), the linkage keeps its lists.
PROTOCOL_REPLY_SCHEMA(VideoLinkageRe) {
    return Schema(linkageKeys<Self>()).unchangedByNonObject();
}

// The outer layer of the linkage reply; the rule for values that are no object sits on the inner
// record and not here.
PROTOCOL_REPLY_SCHEMA(VideoLinkageDataRe) {
    return {
        key("VideoLinkage", &Self::VideoLinkage),
    };
}

// These four keys lie at the top level of the reply, without the wrapping object that the linkage
// and the capabilities have.
PROTOCOL_REPLY_SCHEMA(EnvironmentLearningDataRe) {
    return {
        key("enabled", &Self::enabled),
        key("learningMode", &Self::learningMode),
        key("learningTime", &Self::learningTime),
        key("boundaryWidth", &Self::boundaryWidth),
    };
}

PROTOCOL_REPLY_SCHEMA(EnvironmentManualLearningCap) {
    return {
        key("isSupport", &Self::isSupport),
        key("isSupportLearningStatus", &Self::isSupportLearningStatus),
    };
}

// Adds the outer key, so the flag is found at {"EnvironmentManualLearningCap": {"isSupport":
// true}}.
PROTOCOL_REPLY_SCHEMA(EnvironmentManualLearningCapData) {
    return {
        key("EnvironmentManualLearningCap", &Self::EnvironmentManualLearningCap),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmLineRuleNo) {
    return numberRangeKeys<Self>();
}

// Mixes a nested range for the rule number with a plain support flag; {"alarmLineRuleNo": {"@min":
// 1, "@max": 4}} fills the range and leaves the flag out.
PROTOCOL_REPLY_SCHEMA(AlarmRuleCap) {
    return {
        key("alarmLineRuleNo", &Self::alarmLineRuleNo),
        key("isSptDistance", &Self::isSptDistance),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmRuleCapData) {
    return {
        key("AlarmRuleCap", &Self::AlarmRuleCap),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmLineNo) {
    return numberRangeKeys<Self>();
}

// Built like AlarmRuleCap, with a range for the line number itself and a flag for coordinate
// distances.
PROTOCOL_REPLY_SCHEMA(AlarmLineCap) {
    return {
        key("alarmLineNo", &Self::alarmLineNo),
        key("isSptCoordinateDistance", &Self::isSptCoordinateDistance),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmLineCapData) {
    return {
        key("AlarmLineCap", &Self::AlarmLineCap),
    };
}

// Bears the same schema name as the full linkage request but leaves out the four preset and assist
// keys, so they do not appear in what is written, not even as empty lists.
PROTOCOL_INBOUND_SCHEMA(VideoLinkageEnable, "VideoLinkage") {
    return linkageHeadKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(LearningStatus) {
    return {
        key("time", &Self::time),
        key("status", &Self::status),
    };
}

// Puts the time and status pair under "LearningStatus", the same one-key wrapping as in the
// capability replies above.
PROTOCOL_REPLY_SCHEMA(LearningStatusData) {
    return {
        key("LearningStatus", &Self::LearningStatus),
    };
}

}  // namespace protocol
