#include "JSONStruct/DataStatistics/PeopleDensity.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(PdcResultData, "pdcResult") {
    return {
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
        key("enterNumber", &Self::enterNumber),
        key("leaveNumber", &Self::leaveNumber),
        key("peoplePassing", &Self::peoplePassing),
        key("DuplicatePeople", &Self::duplicatePeople),
        key("ExpressionUnknown", &Self::expressionUnknown),
        key("PokerFace", &Self::pokerFace),
        key("Happy", &Self::happy),
        key("Surprised", &Self::surprised),
        key("Disgusted", &Self::disgusted),
        key("Sad", &Self::sad),
        key("Angry", &Self::angry),
        key("Contemptuous", &Self::contemptuous),
        key("Panic", &Self::panic),
        key("GenderUnknown", &Self::genderUnknown),
        key("Female", &Self::female),
        key("Male", &Self::male),
        key("MaskUnknown", &Self::maskUnknown),
        key("MaskYes", &Self::maskYes),
        key("MaskNo", &Self::maskNo),
        key("GlassUnknown", &Self::glassUnknown),
        key("GlassYes", &Self::glassYes),
        key("GlassNo", &Self::glassNo),
        key("Sunglasses", &Self::sunglasses),
        key("AgeGroupUnknown", &Self::ageGroupUnknown),
        key("Child", &Self::child),
        key("Young", &Self::young),
        key("Middle", &Self::middle),
        key("Old", &Self::old),
        key("Infant", &Self::infant),
        key("Kid", &Self::kid),
        key("Teenager", &Self::teenager),
        key("Prime", &Self::prime),
        key("MiddleAged", &Self::middleAged),
    };
}

PROTOCOL_INBOUND_SCHEMA(SearchCha, "searchCha") {
    return {
        key("channel", &Self::channel),
    };
}

PROTOCOL_INBOUND_SCHEMA(PdcQueryCond, "pdcQueryCond") {
    return {
        key("reportType", &Self::reportType),
        key("multiChannelSearch", &Self::multiChannelSearch),
        key("searchChannel", &Self::searchChannel),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
        key("child", &Self::child),
        key("timeInterval", &Self::timeInterval),
        key("statisticType", &Self::statisticType),
        key("faceExpression", &Self::faceExpression),
        key("gender", &Self::gender),
        key("mask", &Self::mask),
        key("ageGroup", &Self::ageGroup),
        key("glasses", &Self::glasses),
    };
}

}  // namespace protocol
