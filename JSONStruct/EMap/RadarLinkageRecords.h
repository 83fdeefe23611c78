/*
 * Holds plain value records for a radar's video linkage, split by direction: types built on
 * IInboundData are requests, types built on IReturnData are replies. The linkage document is a
 * tree with VideoLinkage at the root, lists of numbered zone and alarm-line entries below it, and
 * a position block inside each entry. The Re types mirror that tree member by member, so a change
 * to the request shape usually has to be made twice. Nested records are held by value, which is
 * why inner types are declared before the outer ones.
 */
#pragma once
// A radar's preset-point video linkage with its zone and alarm-line entries, the learning
// environment, the alarm-line capabilities and the learning status.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Keeps a switch beside each of the three values, so zero stays a usable position: elevation 0
// with elevationEnabled true is distinct from elevation 0 with the flag false. Value and flag are
// independent members, so setting a number does not turn its flag on.
struct AlarmLineAssistAbsoluteHigh : IInboundData {
    int elevation = 0;
    bool elevationEnabled = false;
    int azimuth = 0;
    bool azimuthEnabled = false;
    int absoluteZoom = 0;
    bool absoluteZoomEnabled = false;
    PROTOCOL_INBOUND_RECORD(AlarmLineAssistAbsoluteHigh)
};

// Repeats the alarm-line block as a type of its own, so a member added to one does not appear in
// the other.
struct ZoneAssistAbsoluteHigh : IInboundData {
    int elevation = 0;
    bool elevationEnabled = false;
    int azimuth = 0;
    bool azimuthEnabled = false;
    int absoluteZoom = 0;
    bool absoluteZoomEnabled = false;
    PROTOCOL_INBOUND_RECORD(ZoneAssistAbsoluteHigh)
};

// Has no switches, unlike the assist block: a position left at its defaults looks the same as one
// deliberately set to 0, 0, 0.
struct AlarmLineAbsoluteHigh : IInboundData {
    int elevation = 0;
    int azimuth = 0;
    int absoluteZoom = 0;
    PROTOCOL_INBOUND_RECORD(AlarmLineAbsoluteHigh)
};

struct ZoneAbsoluteHigh : IInboundData {
    int elevation = 0;
    int azimuth = 0;
    int absoluteZoom = 0;
    PROTOCOL_INBOUND_RECORD(ZoneAbsoluteHigh)
};

struct AlarmLineAssistLin : IInboundData {
    int alarmLineNo = 0;
    AlarmLineAssistAbsoluteHigh AbsoluteHigh;
    PROTOCOL_INBOUND_RECORD(AlarmLineAssistLin)
};

struct ZoneAssistLin : IInboundData {
    int zoneNo = 0;
    ZoneAssistAbsoluteHigh AbsoluteHigh;
    PROTOCOL_INBOUND_RECORD(ZoneAssistLin)
};

struct AlarmLinePr : IInboundData {
    int alarmLineNo = 0;
    AlarmLineAbsoluteHigh AbsoluteHigh;
    PROTOCOL_INBOUND_RECORD(AlarmLinePr)
};

struct ZonePr : IInboundData {
    int zoneNo = 0;
    ZoneAbsoluteHigh AbsoluteHigh;
    PROTOCOL_INBOUND_RECORD(ZonePr)
};

// Pairs a line number with a switch only. VideoLinkage has no list of this type, so filling it
// does not alter the linkage document.
struct AlarmLineIntelligentAnal : IInboundData {
    int alarmLineNo = 0;
    bool enabled = false;
    PROTOCOL_INBOUND_RECORD(AlarmLineIntelligentAnal)
};

struct ZoneIntelligentAnal : IInboundData {
    int zoneNo = 0;
    bool enabled = false;
    PROTOCOL_INBOUND_RECORD(ZoneIntelligentAnal)
};

// The preset-point video linkage document.
struct VideoLinkage : IInboundData {
    std::string linkage;
    // Bare line numbers, separate from AlarmLinePreset below, whose entries carry a number and a
    // position. Filling one list does not fill the other.
    std::vector<int> alarmLine;
    bool presetEnabled = false;
    std::vector<ZonePr> ZonePreset;
    std::vector<AlarmLinePr> AlarmLinePreset;
    std::vector<ZoneAssistLin> ZoneAssistLinkage;
    std::vector<AlarmLineAssistLin> AlarmLineAssistLinkage;
    PROTOCOL_INBOUND_RECORD(VideoLinkage)
};

// Must keep the switches of its request twin; without them a reply could not tell a disabled axis
// from one at zero.
struct AlarmLineAssistAbsoluteHighRe : IReturnData {
    int elevation = 0;
    bool elevationEnabled = false;
    int azimuth = 0;
    bool azimuthEnabled = false;
    int absoluteZoom = 0;
    bool absoluteZoomEnabled = false;
    PROTOCOL_RECORD(AlarmLineAssistAbsoluteHighRe)
};

struct ZoneAssistAbsoluteHighRe : IReturnData {
    int elevation = 0;
    bool elevationEnabled = false;
    int azimuth = 0;
    bool azimuthEnabled = false;
    int absoluteZoom = 0;
    bool absoluteZoomEnabled = false;
    PROTOCOL_RECORD(ZoneAssistAbsoluteHighRe)
};

struct AlarmLineAbsoluteHighRe : IReturnData {
    int elevation = 0;
    int azimuth = 0;
    int absoluteZoom = 0;
    PROTOCOL_RECORD(AlarmLineAbsoluteHighRe)
};

struct ZoneAbsoluteHighRe : IReturnData {
    int elevation = 0;
    int azimuth = 0;
    int absoluteZoom = 0;
    PROTOCOL_RECORD(ZoneAbsoluteHighRe)
};

struct AlarmLineAssistLinRe : IReturnData {
    int alarmLineNo = 0;
    AlarmLineAssistAbsoluteHighRe AbsoluteHigh;
    PROTOCOL_RECORD(AlarmLineAssistLinRe)
};

struct ZoneAssistLinRe : IReturnData {
    int zoneNo = 0;
    ZoneAssistAbsoluteHighRe AbsoluteHigh;
    PROTOCOL_RECORD(ZoneAssistLinRe)
};

struct AlarmLinePrRe : IReturnData {
    int alarmLineNo = 0;
    AlarmLineAbsoluteHighRe AbsoluteHigh;
    PROTOCOL_RECORD(AlarmLinePrRe)
};

struct ZonePrRe : IReturnData {
    int zoneNo = 0;
    ZoneAbsoluteHighRe AbsoluteHigh;
    PROTOCOL_RECORD(ZonePrRe)
};

struct AlarmLineIntelligentAnalRe : IReturnData {
    int alarmLineNo = 0;
    bool enabled = false;
    PROTOCOL_RECORD(AlarmLineIntelligentAnalRe)
};

struct ZoneIntelligentAnalRe : IReturnData {
    int zoneNo = 0;
    bool enabled = false;
    PROTOCOL_RECORD(ZoneIntelligentAnalRe)
};

struct VideoLinkageRe : IReturnData {
    std::string linkage;
    std::vector<int> alarmLine;
    bool presetEnabled = false;
    // These four lists hold the Re element types, so a reply's lists are of a different type from
    // those in VideoLinkage. Code that reads, edits and sends back the linkage has to convert
    // entry by entry.
    std::vector<ZonePrRe> ZonePreset;
    std::vector<AlarmLinePrRe> AlarmLinePreset;
    std::vector<ZoneAssistLinRe> ZoneAssistLinkage;
    std::vector<AlarmLineAssistLinRe> AlarmLineAssistLinkage;
    PROTOCOL_RECORD(VideoLinkageRe)
};

struct VideoLinkageDataRe : IReturnData {
    // The member shares its name with the request type, but its type is the reply record. Inside
    // this struct the plain name VideoLinkage means the member.
    VideoLinkageRe VideoLinkage;
    PROTOCOL_RECORD(VideoLinkageDataRe)
};

struct EnvironmentLearningDataRe : IReturnData {
    bool enabled = false;
    std::string learningMode;
    int learningTime = 0;
    int boundaryWidth = 0;
    PROTOCOL_RECORD(EnvironmentLearningDataRe)
};

struct EnvironmentManualLearningCap : IReturnData {
    bool isSupport = false;
    bool isSupportLearningStatus = false;
    PROTOCOL_RECORD(EnvironmentManualLearningCap)
};

struct EnvironmentManualLearningCapData : IReturnData {
    // The type is qualified because the member has the same name: once declared, the member hides
    // the type in this scope, and an unqualified use would change meaning within the class.
    protocol::EnvironmentManualLearningCap EnvironmentManualLearningCap;
    PROTOCOL_RECORD(EnvironmentManualLearningCapData)
};

struct AlarmLineRuleNo : IReturnData {
    // Both bounds start at 0, so a default-constructed range is 0 to 0 and not an open one.
    int min = 0;
    int max = 0;
    PROTOCOL_RECORD(AlarmLineRuleNo)
};

struct AlarmRuleCap : IReturnData {
    AlarmLineRuleNo alarmLineRuleNo;
    bool isSptDistance = false;
    PROTOCOL_RECORD(AlarmRuleCap)
};

struct AlarmRuleCapData : IReturnData {
    // Qualified for the same reason as the learning capability: member and type share one name.
    protocol::AlarmRuleCap AlarmRuleCap;
    PROTOCOL_RECORD(AlarmRuleCapData)
};

struct AlarmLineNo : IReturnData {
    int min = 0;
    int max = 0;
    PROTOCOL_RECORD(AlarmLineNo)
};

struct AlarmLineCap : IReturnData {
    // Type and member differ in the case of the first letter, so no qualification is needed here.
    AlarmLineNo alarmLineNo;
    bool isSptCoordinateDistance = false;
    PROTOCOL_RECORD(AlarmLineCap)
};

struct AlarmLineCapData : IReturnData {
    protocol::AlarmLineCap AlarmLineCap;
    PROTOCOL_RECORD(AlarmLineCapData)
};

// The preset switch: the first three keys of the linkage document.
struct VideoLinkageEnable : IInboundData {
    // Holds none of the zone or alarm-line entry lists, so a request built from it has no place
    // for positions. Names and types match the start of VideoLinkage and should change together
    // with it.
    std::string linkage;
    std::vector<int> alarmLine;
    bool presetEnabled = false;
    PROTOCOL_INBOUND_RECORD(VideoLinkageEnable)
};

struct LearningStatus : IReturnData {
    int time = 0;
    std::string status;
    PROTOCOL_RECORD(LearningStatus)
};

struct LearningStatusData : IReturnData {
    protocol::LearningStatus LearningStatus;
    PROTOCOL_RECORD(LearningStatusData)
};

}  // namespace protocol
