/*
 * Binds JSON keys to the members of the people-density result and its query condition. The result
 * is one flat record: categories are not nested but told apart by their key names alone. The
 * condition does nest, since searchChannel is a list of SearchCha records. Each key string must
 * match its counterpart outside letter for letter, because the compiler checks only the member
 * pointer beside it.
 */
#include "JSONStruct/DataStatistics/PeopleDensity.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// The keys from startTime to peoplePassing begin in lower case, and those from DuplicatePeople
// onwards with a capital. A new counter has to be added both here and in the struct, as the list
// is written by hand.
PROTOCOL_INBOUND_SCHEMA(PdcResultData, "pdcResult") {
    return {
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
        key("enterNumber", &Self::enterNumber),
        key("leaveNumber", &Self::leaveNumber),
        key("peoplePassing", &Self::peoplePassing),
        key("DuplicatePeople", &Self::DuplicatePeople),
        key("ExpressionUnknown", &Self::ExpressionUnknown),
        key("PokerFace", &Self::PokerFace),
        key("Happy", &Self::Happy),
        key("Surprised", &Self::Surprised),
        key("Disgusted", &Self::Disgusted),
        key("Sad", &Self::Sad),
        key("Angry", &Self::Angry),
        key("Contemptuous", &Self::Contemptuous),
        key("Panic", &Self::Panic),
        key("GenderUnknown", &Self::GenderUnknown),
        key("Female", &Self::Female),
        key("Male", &Self::Male),
        key("MaskUnknown", &Self::MaskUnknown),
        key("MaskYes", &Self::MaskYes),
        key("MaskNo", &Self::MaskNo),
        key("GlassUnknown", &Self::GlassUnknown),
        key("GlassYes", &Self::GlassYes),
        key("GlassNo", &Self::GlassNo),
        key("Sunglasses", &Self::Sunglasses),
        key("AgeGroupUnknown", &Self::AgeGroupUnknown),
        key("Child", &Self::Child),
        key("Young", &Self::Young),
        key("Middle", &Self::Middle),
        key("Old", &Self::Old),
        key("Infant", &Self::Infant),
        key("Kid", &Self::Kid),
        key("Teenager", &Self::Teenager),
        key("Prime", &Self::Prime),
        key("MiddleAged", &Self::MiddleAged),
    };
}

// Wraps a single channel number in an object, so a list of channels is a list of objects with a
// channel key, not a list of bare numbers.
PROTOCOL_INBOUND_SCHEMA(SearchCha, "searchCha") {
    return {
        key("channel", &Self::channel),
    };
}

// The key child belongs to the condition and differs from the capitalised Child in the result;
// they are bound in separate records.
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
