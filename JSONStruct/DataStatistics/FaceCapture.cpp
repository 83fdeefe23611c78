/*
 * Maps JSON keys to the members of the face-capture condition and result. The result is a small
 * tree: its ageGroupParam and sexGroupParam keys bind members that are records with schemas of
 * their own.
 */
#include "JSONStruct/DataStatistics/FaceCapture.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(FaceCaptureCond, "faceCaptureCond") {
    return {
        key("channel", &Self::channel),
        key("reportType", &Self::reportType),
        key("startTime", &Self::startTime),
    };
}

PROTOCOL_INBOUND_SCHEMA(AgeGroupParam, "ageGroupParam") {
    return {
        key("teenage", &Self::teenage),
        key("youth", &Self::youth),
        key("elderly", &Self::elderly),
        key("child", &Self::child),
        key("adolescent", &Self::adolescent),
        key("prime", &Self::prime),
        key("midage", &Self::midage),
    };
}

PROTOCOL_INBOUND_SCHEMA(SexGroupParam, "sexGroupParam") {
    return {
        key("male", &Self::male),
        key("female", &Self::female),
    };
}

// The two group keys spell the same names that AgeGroupParam and SexGroupParam give as their
// record names, so a rename has to cover both places.
PROTOCOL_INBOUND_SCHEMA(FaceCaptureResultData, "faceCaptureResult") {
    return {
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
        key("statType", &Self::statType),
        key("peopleNum", &Self::peopleNum),
        key("ageGroupParam", &Self::ageGroupParam),
        key("sexGroupParam", &Self::sexGroupParam),
    };
}

}  // namespace protocol
