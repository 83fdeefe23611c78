/*
 * Binds the JSON keys of people counting to struct members. The inbound side goes from the query
 * down to groups and then to the channels of a group. The reply side goes from a wrapper to the
 * data, which splits into a list of counts and a list of errors. The letter case of keys varies
 * between records, for example groupId beside PeoCountChannelGuidList, and each key string has to
 * be kept exactly as written.
 */
#include "JSONStruct/DataStatistics/PeopleCounting.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(PeoCountChannelGuid, "PeoCountChannelGuid") {
    return {
        key("channelGuid", &Self::channelGuid),
        key("deviceGuid", &Self::deviceGuid),
        key("monitChannelGuid", &Self::monitChannelGuid),
    };
}

// The record name is groupListPeoC, but the query holds its list of groups under the key
// groupListPeoCount. The two strings are set in different schemas and are not interchangeable.
PROTOCOL_INBOUND_SCHEMA(GroupListPeoC, "groupListPeoC") {
    return {
        key("groupId", &Self::groupId),
        key("PeoCountChannelGuidList", &Self::PeoCountChannelGuidList),
    };
}

PROTOCOL_INBOUND_SCHEMA(PeoCountSearchType, "PeoCountSearchType") {
    return {
        key("timeType", &Self::timeType),
        key("channelTimeSlotType", &Self::channelTimeSlotType),
        key("enterLeaveType", &Self::enterLeaveType),
    };
}

PROTOCOL_INBOUND_SCHEMA(PeoCountTimes, "PeoCountTimes") {
    return {
        key("time1", &Self::time1),
        key("time2", &Self::time2),
    };
}

// The last two keys begin with a capital and equal the record names given in the schemas of
// PeoCountSearchType and PeoCountTimes.
PROTOCOL_INBOUND_SCHEMA(PeopleCountingQueryData, "peopleCountingQueryData") {
    return {
        key("queryGuid", &Self::queryGuid),
        key("isCancel", &Self::isCancel),
        key("groupListPeoCount", &Self::groupListPeoCount),
        key("PeoCountSearchType", &Self::PeoCountSearchType),
        key("PeoCountTimes", &Self::PeoCountTimes),
    };
}

PROTOCOL_REPLY_SCHEMA(PeopleCountingItem) {
    return {
        key("timeSequenceNum", &Self::timeSequenceNum),
        key("enterNum", &Self::enterNum),
        key("leaveNum", &Self::leaveNum),
        key("peoplePassing", &Self::peoplePassing),
    };
}

PROTOCOL_REPLY_SCHEMA(PeopleCounting) {
    return {
        key("groupId", &Self::groupId),
        key("time", &Self::time),
        key("peopleCountingItemData", &Self::peopleCountingItemData),
    };
}

PROTOCOL_REPLY_SCHEMA(PeopleCountingErro) {
    return {
        key("groupId", &Self::groupId),
        key("monitChannelGuid", &Self::monitChannelGuid),
        key("errorCode", &Self::errorCode),
    };
}

// The reply names its identifier queryId, whereas the query uses queryGuid, so code that handles
// both must not expect one key for the two.
PROTOCOL_REPLY_SCHEMA(PeopleCountingData) {
    return {
        key("queryId", &Self::queryId),
        key("queryState", &Self::queryState),
        key("peopleCountingList", &Self::peopleCountingList),
        key("peopleCountingErrorRst", &Self::peopleCountingErrorRst),
    };
}

PROTOCOL_REPLY_SCHEMA(PeopleCountingDataData) {
    return {
        key("peopleCountingData", &Self::peopleCountingData),
    };
}

}  // namespace protocol
