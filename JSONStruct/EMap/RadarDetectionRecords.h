/*
 * Declares value types without logic of their own: members with defaults, and a macro that ties
 * each struct to its schema. Small records are nested by value in larger ones, so the order of
 * declaration matters and an inner type has to come first. Replies and requests derive from
 * different bases, which is why the zone, its coordinates and its channels appear twice. For a
 * setting and its capability the same key leads to a plain value in one record and to a range or
 * option list in the other.
 */
#pragma once
// A radar's detection settings and their capability ranges, the zone drawing mode, the radar's
// zones and their zone-setting twins, its capability flags and the arming state of its subsystems.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// A point of the detection settings in x and y; the zones use Coordinate, which holds an angle and
// a distance.
struct DetectCoordinate : IReturnData {
    double positionX = 0.0;
    double positionY = 0.0;
    PROTOCOL_RECORD(DetectCoordinate)
};

// The detection settings; `hasStartAngle` tells whether the last read found "startAngle".
struct DetectInfoRe : IReturnData {
    double angle = 0.0;
    double distance = 0.0;
    double towards = 0.0;
    std::string direction;
    double startAngle = 0.0;
    // Needed because 0.0 is both the default of startAngle and a value a document can carry, so
    // the number alone cannot show that the key was missing.
    bool hasStartAngle = false;
    double stopAngle = 0.0;
    double pitchangle = 0.0;
    // In this struct the name means the list of points. The type of the same name further down is
    // the capability's pair of ranges.
    std::vector<DetectCoordinate> CoordinateList;
    PROTOCOL_RECORD(DetectInfoRe)
};

struct DetectInfoData : IReturnData {
    DetectInfoRe DetectInfo;
    PROTOCOL_RECORD(DetectInfoData)
};

// The range types from here to PositionY have equal members but remain distinct, each with its own
// schema.
struct Angle : IReturnData {
    double min = 0.0;
    double max = 0.0;
    PROTOCOL_RECORD(Angle)
};

struct Distance : IReturnData {
    double min = 0.0;
    double max = 0.0;
    PROTOCOL_RECORD(Distance)
};

struct Towards : IReturnData {
    double min = 0.0;
    double max = 0.0;
    PROTOCOL_RECORD(Towards)
};

struct StartAngle : IReturnData {
    double min = 0.0;
    double max = 0.0;
    PROTOCOL_RECORD(StartAngle)
};

struct StopAngle : IReturnData {
    double min = 0.0;
    double max = 0.0;
    PROTOCOL_RECORD(StopAngle)
};

struct PositionX : IReturnData {
    double min = 0.0;
    double max = 0.0;
    PROTOCOL_RECORD(PositionX)
};

struct PositionY : IReturnData {
    double min = 0.0;
    double max = 0.0;
    PROTOCOL_RECORD(PositionY)
};

// Holds the option words; an empty list is also the state before a read.
struct Direction : IReturnData {
    std::vector<std::string> opt;
    PROTOCOL_RECORD(Direction)
};

struct CoordinateList : IReturnData {
    PositionX positionX;
    PositionY positionY;
    PROTOCOL_RECORD(CoordinateList)
};

struct DetectInfoCap : IReturnData {
    Angle angle;
    Distance distance;
    Towards towards;
    Direction direction;
    StartAngle startAngle;
    StopAngle stopAngle;
    // Type and member share a name, so the type is written with its namespace; this keeps the name
    // from changing meaning inside the struct.
    protocol::CoordinateList CoordinateList;
    PROTOCOL_RECORD(DetectInfoCap)
};

struct DetectInfoCapData : IReturnData {
    protocol::DetectInfoCap DetectInfoCap;
    PROTOCOL_RECORD(DetectInfoCapData)
};

// The member ends in an underscore while its JSON key is plain "mode".
struct ZoneDrawingMode : IInboundData {
    std::string mode_;
    PROTOCOL_INBOUND_RECORD(ZoneDrawingMode)
};

struct Coordinate : IReturnData {
    double angle = 0.0;
    double distance = 0.0;
    PROTOCOL_RECORD(Coordinate)
};

struct RelatedChan : IReturnData {
    std::string cameraSeq;
    int relatedChan = 0;
    PROTOCOL_RECORD(RelatedChan)
};

// Exists to add one JSON level around a channel; RelatedChanList holds these wrappers and not bare
// channels.
struct RelatedChanDate : IReturnData {
    protocol::RelatedChan RelatedChan;
    PROTOCOL_RECORD(RelatedChanDate)
};

// Has the same member names as ZoneIn, which the shared key template relies on: a member added or
// renamed here must change there too, together with the key list.
struct RadarZone : IReturnData {
    int id = 0;
    bool enable = false;
    std::string zoneName;
    std::string zoneType;
    std::string detectorType;
    int subSystemNo = 0;
    int delayTime = 0;
    bool stayAwayEnabled = false;
    bool chimeEnabled = false;
    bool silentEnabled = false;
    int timeoutLimit = 0;
    int timeout = 0;
    std::string relateDetector;
    std::string detectorSeq;
    // The channel itself lies one step further in, as RelatedChanList[0].RelatedChan.relatedChan.
    std::vector<RelatedChanDate> RelatedChanList;
    std::string relay;
    std::vector<Coordinate> CoordinateList;
    // Whole numbers, whereas the distance inside a Coordinate is a double.
    std::vector<int> coordinateDistance;
    PROTOCOL_RECORD(RadarZone)
};

struct ZoneData : IReturnData {
    RadarZone Zone;
    PROTOCOL_RECORD(ZoneData)
};

// The entries are ZoneData wrappers, so the first zone's id is List[0].Zone.id.
struct ZoneListData : IReturnData {
    std::vector<ZoneData> List;
    PROTOCOL_RECORD(ZoneListData)
};

// Which optional radar functions the device supports.
struct RadarCap : IReturnData {
    // All flags start as false, so a function the document does not mention counts as unsupported.
    bool isSupportSensitivity = false;
    bool isSupportDetectInfo = false;
    bool isSupportEnvironmentManualLearning = false;
    bool isSupportZoneDrawingMode = false;
    bool isSupportZonesCoordinateInfo = false;
    bool isSupportCalibratingMode = false;
    bool isSupportManualCalibrating = false;
    bool isSupportMasterSlaveTracking = false;
    bool isSupportTrailInfoSearch = false;
    bool isSupportFrequencyRange = false;
    bool isSupportAlarmLine = false;
    bool isSupportAlarmLineRule = false;
    bool isSupportMasterSlaveCfg = false;
    bool isSupportSlaveRadar = false;
    bool isSupportRadarList = false;
    bool isSupportTrailInfoBriefSearch = false;
    bool isSupportTrailDetailInfo = false;
    bool isSupportDisplayMode = false;
    PROTOCOL_RECORD(RadarCap)
};

struct RadarCapData : IReturnData {
    protocol::RadarCap RadarCap;
    PROTOCOL_RECORD(RadarCapData)
};

// Request twin of Coordinate; the base class differs, the members must stay the same for the
// shared keys.
struct CoordinateIn : IInboundData {
    double angle = 0.0;
    double distance = 0.0;
    PROTOCOL_INBOUND_RECORD(CoordinateIn)
};

struct RelatedChanIn : IInboundData {
    std::string cameraSeq;
    int relatedChan = 0;
    PROTOCOL_INBOUND_RECORD(RelatedChanIn)
};

// Request twin of RelatedChanDate, adding the same single level around the channel.
struct RelatedChanInData : IInboundData {
    RelatedChanIn RelatedChan;
    PROTOCOL_INBOUND_RECORD(RelatedChanInData)
};

// The settings of one zone, as a zone is set.
struct ZoneIn : IInboundData {
    // These defaults are ordinary values, so a member left unset cannot be told from one set to 0,
    // false or an empty string. Code that changes one setting of a zone has to fill in the others
    // too if they are to keep their values.
    int id = 0;
    bool enable = false;
    std::string zoneName;
    std::string zoneType;
    std::string detectorType;
    int subSystemNo = 0;
    int delayTime = 0;
    bool stayAwayEnabled = false;
    bool chimeEnabled = false;
    bool silentEnabled = false;
    int timeoutLimit = 0;
    int timeout = 0;
    std::string relateDetector;
    std::string detectorSeq;
    // Uses the request wrapper, so a RadarZone's list cannot be assigned to it directly; the
    // entries have to be converted one by one.
    std::vector<RelatedChanInData> RelatedChanList;
    std::string relay;
    std::vector<CoordinateIn> CoordinateList;
    std::vector<int> coordinateDistance;
    PROTOCOL_INBOUND_RECORD(ZoneIn)
};

// One subsystem's arming and alarm state; "alarm" is true only for JSON true.
struct StruSubSys : IReturnData {
    int id = 0;
    std::string arming;
    bool alarm = false;
    PROTOCOL_RECORD(StruSubSys)
};

struct SubSys : IReturnData {
    // The underscore keeps the member apart from the struct's own name, which C++ reserves for the
    // constructor; the JSON key has none.
    StruSubSys SubSys_;
    PROTOCOL_RECORD(SubSys)
};

// An entry's state is reached through the wrapper, as in SubSysList[0].SubSys_.arming.
struct SubSysListData : IReturnData {
    std::vector<SubSys> SubSysList;
    PROTOCOL_RECORD(SubSysListData)
};

}  // namespace protocol
