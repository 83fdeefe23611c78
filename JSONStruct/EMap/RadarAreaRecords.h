/*
 * Declares plain data records whose defaults stand until a read fills them; the macro at the end
 * of each struct ties it to the schema defined under the same type name. Inner records come before
 * the ones that hold them by value, because a member's type must be complete. Settings exist as
 * request and reply twins, while capability records replace a plain value by a range or a list of
 * options.
 */
#pragma once
// A radar's false-alarm areas and their capability, landform learning, the point-cloud event and the
// display mode.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One false-alarm area: a circle of the detection field.
struct VirtualSceneryArea : IInboundData {
    double x = 0.0;
    double y = 0.0;
    double radius = 0.0;
    PROTOCOL_INBOUND_RECORD(VirtualSceneryArea)
};

// Reply twin of VirtualSceneryArea: same members, different base, so a new member has to be added
// to both for the shared key template to compile.
struct VirtualSceneryAreaRe : IReturnData {
    double x = 0.0;
    double y = 0.0;
    double radius = 0.0;
    PROTOCOL_RECORD(VirtualSceneryAreaRe)
};

struct VirtualSceneryMarkCfg : IInboundData {
    std::vector<VirtualSceneryArea> virtualSceneryAreaList;
    PROTOCOL_INBOUND_RECORD(VirtualSceneryMarkCfg)
};

struct VirtualSceneryMarkCfgRe : IReturnData {
    std::vector<VirtualSceneryAreaRe> virtualSceneryAreaList;
    PROTOCOL_RECORD(VirtualSceneryMarkCfgRe)
};

struct VirtualSceneryMarkCfgData : IReturnData {
    // Inside this struct the member's name hides the request record of the same name; its type is
    // the reply twin.
    VirtualSceneryMarkCfgRe VirtualSceneryMarkCfg;
    PROTOCOL_RECORD(VirtualSceneryMarkCfgData)
};

// X, Y and Radius have equal members but stay separate types, since a schema is defined per type.
struct X : IReturnData {
    double min = 0.0;
    double max = 0.0;
    PROTOCOL_RECORD(X)
};

struct Y : IReturnData {
    double min = 0.0;
    double max = 0.0;
    PROTOCOL_RECORD(Y)
};

struct Radius : IReturnData {
    double min = 0.0;
    double max = 0.0;
    PROTOCOL_RECORD(Radius)
};

struct VirtualSceneryAreaList : IReturnData {
    // Filled from "@size", a number given beside the ranges; it is not the length of a container
    // in this record.
    int size = 0;
    X x;
    Y y;
    Radius radius;
    PROTOCOL_RECORD(VirtualSceneryAreaList)
};

struct VirtualSceneryMarkCfgCap : IReturnData {
    VirtualSceneryAreaList virtualSceneryAreaList;
    PROTOCOL_RECORD(VirtualSceneryMarkCfgCap)
};

// Read from "VirtualSceneryMarkCfg", written under "VirtualSceneryMarkCfgCap".
struct VirtualSceneryMarkCfgDataCap : IReturnData {
    // The qualified type name is needed because the member has the same name as its type;
    // unqualified, the name would change its meaning within the class.
    protocol::VirtualSceneryMarkCfgCap VirtualSceneryMarkCfgCap;
    PROTOCOL_RECORD(VirtualSceneryMarkCfgDataCap)
};

struct LandformsLearning : IReturnData {
    std::vector<std::string> opt;
    PROTOCOL_RECORD(LandformsLearning)
};

struct ClearHistoricLandformInfoEnabled : IReturnData {
    // std::vector<bool> packs its elements, so indexing a non-const one yields a proxy object and
    // not a bool&.
    std::vector<bool> opt;
    PROTOCOL_RECORD(ClearHistoricLandformInfoEnabled)
};

struct LandformsLearningDataCap : IReturnData {
    LandformsLearning landformsLearning;
    ClearHistoricLandformInfoEnabled clearHistoricLandformInfoEnabled;
    PROTOCOL_RECORD(LandformsLearningDataCap)
};

// Current values for the keys whose options LandformsLearningDataCap lists. A false flag can mean
// either a false in the document or no key at all.
struct LandformsLearningDataRe : IReturnData {
    std::string landformsLearning;
    bool clearHistoricLandformInfoEnabled = false;
    PROTOCOL_RECORD(LandformsLearningDataRe)
};

struct PointCloudEvent : IReturnData {
    std::string info;
    PROTOCOL_RECORD(PointCloudEvent)
};

// A radar's point-cloud event notification, read from the top of the event document.
struct PointCloudStruct : IReturnData {
    std::string ipAddress;
    std::string ipv6Address;
    int portNo = 0;
    std::string protocol;
    std::string macAddress;
    int channelID = 0;
    std::string dateTime;
    int activePostCount = 0;
    std::string eventType;
    std::string eventState;
    std::string eventDescription;
    std::string deviceID;
    // The string member named protocol does not disturb this line, because the lookup of a name
    // before "::" ignores data members and finds the namespace.
    protocol::PointCloudEvent PointCloudEvent;
    PROTOCOL_RECORD(PointCloudStruct)
};

struct DisplayMode : IInboundData {
    std::string mode_;
    PROTOCOL_INBOUND_RECORD(DisplayMode)
};

}  // namespace protocol
