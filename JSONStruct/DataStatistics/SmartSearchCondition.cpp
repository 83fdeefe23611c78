/*
 * Binds JSON keys to the members of the smart-search condition. SmartPicPara is the root, and its
 * last four keys lead to one record each for vehicle, human features, face picture and behaviour.
 * The face picture nests one level more, with a rectangle under vcaRect. Numbers, strings and
 * nested records all go through the same key call.
 */
#include "JSONStruct/DataStatistics/SmartSearchCondition.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(VehiclePara, "vehiclePara") {
    return {
        key("license", &Self::license),
        key("country", &Self::country),
    };
}

PROTOCOL_INBOUND_SCHEMA(HumanFeature, "humanFeature") {
    return {
        key("ageGroup", &Self::ageGroup),
        key("sex", &Self::sex),
        key("eyeGlass", &Self::eyeGlass),
        key("age", &Self::age),
        key("ageDeviation", &Self::ageDeviation),
        key("mask", &Self::mask),
        key("smile", &Self::smile),
    };
}

PROTOCOL_INBOUND_SCHEMA(FacePIcDataInfo, "facePIcDataInfo") {
    return {
        key("picture", &Self::picture),
        key("faceScore", &Self::faceScore),
        key("vcaRecOnly", &Self::vcaRecOnly),
        key("pId", &Self::pId),
        key("faceSearchNum", &Self::faceSearchNum),
        key("similarity", &Self::similarity),
        key("vcaRect", &Self::vcaRect),
    };
}

PROTOCOL_INBOUND_SCHEMA(BehaviourCond, "behaviourCond") {
    return {
        key("searchType", &Self::searchType),
        key("humanMisInfo", &Self::humanMisInfo),
    };
}

// Each of the four nested keys is also the record name in that part's own schema, so both strings
// change together. The searchType here is separate from the one inside behaviourCond.
PROTOCOL_INBOUND_SCHEMA(SmartPicPara, "smartPicPara") {
    return {
        key("channel", &Self::channel),
        key("searchType", &Self::searchType),
        key("statisticalModel", &Self::statisticalModel),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
        key("vehiclePara", &Self::vehiclePara),
        key("humanFeature", &Self::humanFeature),
        key("facePIcDataInfo", &Self::facePIcDataInfo),
        key("behaviourCond", &Self::behaviourCond),
    };
}

}  // namespace protocol
