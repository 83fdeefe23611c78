/*
 * Builds one search condition out of four parts that are always present as members. Since they are
 * held by value and not by pointer, a part that was not filled in still exists with zeros and
 * empty strings, and the struct has no flag to tell the difference.
 */
#pragma once
// The condition of a device's smart search: vehicle, human features, face picture and behaviour.
#include <string>

#include "Protocol/JSONStruct/Record.h"
#include "JSONStruct/DataStatistics/SmartSearchResult.h"

namespace protocol {

struct VehiclePara : IInboundData {
    std::string license;
    int country = 0;
    PROTOCOL_INBOUND_RECORD(VehiclePara)
};

struct HumanFeature : IInboundData {
    int ageGroup = 0;
    int sex = 0;
    int eyeGlass = 0;
    int age = 0;
    int ageDeviation = 0;
    int mask = 0;
    int smile = 0;
    PROTOCOL_INBOUND_RECORD(HumanFeature)
};

struct FacePIcDataInfo : IInboundData {
    std::string picture;
    int faceScore = 0;
    int vcaRecOnly = 0;
    int pId = 0;
    int faceSearchNum = 0;
    int similarity = 0;
    // VcaRect is not defined in this header but comes in through the includes, and must be
    // complete here because it is held by value.
    VcaRect vcaRect;
    PROTOCOL_INBOUND_RECORD(FacePIcDataInfo)
};

struct BehaviourCond : IInboundData {
    int searchType = 0;
    int humanMisInfo = 0;
    PROTOCOL_INBOUND_RECORD(BehaviourCond)
};

struct SmartPicPara : IInboundData {
    int channel = 0;
    int searchType = 0;
    int statisticalModel = 0;
    std::string startTime;
    std::string endTime;
    VehiclePara vehiclePara;
    HumanFeature humanFeature;
    FacePIcDataInfo facePIcDataInfo;
    BehaviourCond behaviourCond;
    PROTOCOL_INBOUND_RECORD(SmartPicPara)
};

}  // namespace protocol
