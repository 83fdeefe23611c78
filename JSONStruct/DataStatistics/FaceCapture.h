/*
 * Holds the face-capture condition and the counts that come back for a period. The condition
 * carries only a start time beside its report type, while the result states both start and end.
 * Counts by age and by sex sit in two nested records inside the result.
 */
#pragma once
// Face-capture statistics of a device: the condition and the result of one period.
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct FaceCaptureCond : IInboundData {
    int channel = 0;
    int reportType = 0;
    std::string startTime;
    PROTOCOL_INBOUND_RECORD(FaceCaptureCond)
};

struct AgeGroupParam : IInboundData {
    int teenage = 0;
    int youth = 0;
    int elderly = 0;
    int child = 0;
    int adolescent = 0;
    int prime = 0;
    int midage = 0;
    PROTOCOL_INBOUND_RECORD(AgeGroupParam)
};

struct SexGroupParam : IInboundData {
    int male = 0;
    int female = 0;
    PROTOCOL_INBOUND_RECORD(SexGroupParam)
};

struct FaceCaptureResultData : IInboundData {
    std::string startTime;
    std::string endTime;
    int statType = 0;
    int peopleNum = 0;
    // Both groups are held by value, so their types must be defined above this struct.
    AgeGroupParam ageGroupParam;
    SexGroupParam sexGroupParam;
    PROTOCOL_INBOUND_RECORD(FaceCaptureResultData)
};

}  // namespace protocol
