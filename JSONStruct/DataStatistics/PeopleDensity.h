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
    int duplicatePeople = 0;
    int expressionUnknown = 0;
    int pokerFace = 0;
    int happy = 0;
    int surprised = 0;
    int disgusted = 0;
    int sad = 0;
    int angry = 0;
    int contemptuous = 0;
    int panic = 0;
    int genderUnknown = 0;
    int female = 0;
    int male = 0;
    int maskUnknown = 0;
    int maskYes = 0;
    int maskNo = 0;
    int glassUnknown = 0;
    int glassYes = 0;
    int glassNo = 0;
    int sunglasses = 0;
    int ageGroupUnknown = 0;
    int child = 0;
    int young = 0;
    int middle = 0;
    int old = 0;
    int infant = 0;
    int kid = 0;
    int teenager = 0;
    int prime = 0;
    int middleAged = 0;
    PROTOCOL_INBOUND_RECORD(PdcResultData)
};

struct SearchCha : IInboundData {
    int channel = 0;
    PROTOCOL_INBOUND_RECORD(SearchCha)
};

struct PdcQueryCond : IInboundData {
    int reportType = 0;
    int multiChannelSearch = 0;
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
