/*
 * Holds the client's alarm-log query as one tree of inbound records. AlarmLogCondition is the
 * root: it pairs the search criteria in AlarmQueryCondition with the paging and sorting in
 * AlarmLogFilterCondition. AlarmQueryCondition in turn holds one nested record per event category
 * beside the criteria they have in common. The nested records are held by value, so a type has to
 * be defined above the one that contains it.
 */
#pragma once
// The alarm-log query: what to look for, per event category, and how the rows are paged and sorted.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct AlarmHostQueryCondition : IInboundData {
    std::vector<int> alarmHostEventTypeList;
    PROTOCOL_INBOUND_RECORD(AlarmHostQueryCondition)
};

struct UnlockingCondition : IInboundData {
    std::vector<int> unlockingTypeList;
    std::vector<int> unlockingDeviceTypeList;
    PROTOCOL_INBOUND_RECORD(UnlockingCondition)
};

struct VisualIntercomeQueryCondition : IInboundData {
    int searchScope = 0;
    UnlockingCondition unlockingCondition;
    PROTOCOL_INBOUND_RECORD(VisualIntercomeQueryCondition)
};

struct AccessQueryCondition : IInboundData {
    std::vector<int> accessEventTypeList;
    std::vector<int> cardReaderTypeList;
    std::string peopleName;
    std::string employeeNo;
    std::string cardNumber;
    std::vector<std::string> organizationList;
    bool abnormalTempture = false;
    bool noMask = false;
    PROTOCOL_INBOUND_RECORD(AccessQueryCondition)
};

struct AlarmQueryCondition : IInboundData {
    std::string beginTime;
    std::string endTime;
    int deviceType = 0;
    std::vector<int> alarmPriorityList;
    std::vector<int> isProcessedList;
    std::vector<int> eventTypeList;
    std::vector<std::string> fuzzyCharList;
    std::vector<std::string> objectGuidList;
    AlarmHostQueryCondition alarmHostQueryCondition;
    VisualIntercomeQueryCondition visualIntercomeQueryCondition;
    AccessQueryCondition accessQueryCondition;
    PROTOCOL_INBOUND_RECORD(AlarmQueryCondition)
};

struct AlarmLogFilterCondition : IInboundData {
    // A record nobody filled has a page size of 0, which has to be ruled out before a page count
    // is divided by it.
    int pageSize = 0;
    int pageNo = 0;
    bool pageChangeOnly = false;
    std::string sortRole;
    bool descending = false;
    PROTOCOL_INBOUND_RECORD(AlarmLogFilterCondition)
};

// The three flags are independent members, so the type itself allows isCancel and isQuery to be
// true together; the consumer settles which one wins.
struct AlarmLogCondition : IInboundData {
    std::string queryGuid;
    bool isCancel = false;
    bool isQuery = false;
    bool isFreshLog = false;
    AlarmQueryCondition alarmQueryCondition;
    AlarmLogFilterCondition alarmLogFilterCondition;
    PROTOCOL_INBOUND_RECORD(AlarmLogCondition)
};

}  // namespace protocol
