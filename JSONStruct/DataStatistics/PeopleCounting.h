/*
 * Declares the people-counting query and its reply. A query lists groups, each with its own
 * channels, and adds a search type and a pair of times. In the reply groupId appears both in the
 * counts and in the errors, so either can be matched to a requested group. One count is reached
 * from the wrapper by way of the data, the group and then the time slot.
 */
#pragma once
// People counting of the alarm centre: the query over channel groups and its reply.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct PeoCountChannelGuid : IInboundData {
    std::string channelGuid;
    std::string deviceGuid;
    std::string monitChannelGuid;
    PROTOCOL_INBOUND_RECORD(PeoCountChannelGuid)
};

struct GroupListPeoC : IInboundData {
    std::string groupId;
    std::vector<PeoCountChannelGuid> PeoCountChannelGuidList;
    PROTOCOL_INBOUND_RECORD(GroupListPeoC)
};

struct PeoCountSearchType : IInboundData {
    int timeType = 0;
    int channelTimeSlotType = 0;
    int enterLeaveType = 0;
    PROTOCOL_INBOUND_RECORD(PeoCountSearchType)
};

struct PeoCountTimes : IInboundData {
    std::string time1;
    std::string time2;
    PROTOCOL_INBOUND_RECORD(PeoCountTimes)
};

struct PeopleCountingQueryData : IInboundData {
    std::string queryGuid;
    int isCancel = 0;
    std::vector<GroupListPeoC> groupListPeoCount;
    // protocol:: keeps the type apart from the member of the same name; the next member needs it
    // for the same reason.
    protocol::PeoCountSearchType PeoCountSearchType;
    protocol::PeoCountTimes PeoCountTimes;
    PROTOCOL_INBOUND_RECORD(PeopleCountingQueryData)
};

// The counters of one time slot.
struct PeopleCountingItem : IReturnData {
    // The slot is given by this number and not by a time; the time text sits once in the enclosing
    // PeopleCounting.
    int timeSequenceNum = 0;
    int enterNum = 0;
    int leaveNum = 0;
    int peoplePassing = 0;
    PROTOCOL_RECORD(PeopleCountingItem)
};

// The counts of one group.
struct PeopleCounting : IReturnData {
    std::string groupId;
    std::string time;
    std::vector<PeopleCountingItem> peopleCountingItemData;
    PROTOCOL_RECORD(PeopleCounting)
};

// One group that could not be counted.
struct PeopleCountingErro : IReturnData {
    std::string groupId;
    std::string monitChannelGuid;
    std::string errorCode;
    PROTOCOL_RECORD(PeopleCountingErro)
};

struct PeopleCountingData : IReturnData {
    std::string queryId;
    int queryState = 0;
    std::vector<PeopleCounting> peopleCountingList;
    // Kept apart from the counts, so one reply can report some groups with numbers and others with
    // an error code.
    std::vector<PeopleCountingErro> peopleCountingErrorRst;
    PROTOCOL_RECORD(PeopleCountingData)
};

struct PeopleCountingDataData : IReturnData {
    PeopleCountingData peopleCountingData;
    PROTOCOL_RECORD(PeopleCountingDataData)
};

}  // namespace protocol
