/*
 * Holds the counts for one period and the condition that selects them. Counters start at 0, so a
 * new result reads as no people in any category. Each attribute has its own run of counters with
 * an unknown bucket, and nothing in the struct checks that a run adds up to a total.
 */
#pragma once
// People-density statistics of a device: the counts of one period by expression, gender,
// mask, glasses and age group, and the query condition.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct PdcResultData : IInboundData {
    std::string startTime;
    std::string endTime;
    int enterNumber = 0;
    int leaveNumber = 0;
    int peoplePassing = 0;
    int DuplicatePeople = 0;
    int ExpressionUnknown = 0;
    int PokerFace = 0;
    int Happy = 0;
    int Surprised = 0;
    int Disgusted = 0;
    int Sad = 0;
    int Angry = 0;
    int Contemptuous = 0;
    int Panic = 0;
    int GenderUnknown = 0;
    int Female = 0;
    int Male = 0;
    int MaskUnknown = 0;
    int MaskYes = 0;
    int MaskNo = 0;
    int GlassUnknown = 0;
    int GlassYes = 0;
    int GlassNo = 0;
    int Sunglasses = 0;
    // Starts the age counters. Middle and MiddleAged are separate fields, as are Child, Kid and
    // Infant, so none may stand in for another.
    int AgeGroupUnknown = 0;
    int Child = 0;
    int Young = 0;
    int Middle = 0;
    int Old = 0;
    int Infant = 0;
    int Kid = 0;
    int Teenager = 0;
    int Prime = 0;
    int MiddleAged = 0;
    PROTOCOL_INBOUND_RECORD(PdcResultData)
};

struct SearchCha : IInboundData {
    int channel = 0;
    PROTOCOL_INBOUND_RECORD(SearchCha)
};

struct PdcQueryCond : IInboundData {
    int reportType = 0;
    int multiChannelSearch = 0;
    // Sits beside the multiChannelSearch number; the struct does not tie that number to the length
    // of this list.
    std::vector<SearchCha> searchChannel;
    std::string startTime;
    std::string endTime;
    int child = 0;
    int timeInterval = 0;
    int statisticType = 0;
    int faceExpression = 0;
    int gender = 0;
    int mask = 0;
    int ageGroup = 0;
    int glasses = 0;
    PROTOCOL_INBOUND_RECORD(PdcQueryCond)
};

}  // namespace protocol
