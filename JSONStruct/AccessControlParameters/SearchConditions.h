/*
 * Holds the conditions for searching users, cards and faces, and the condition and reply for
 * counting access events. The searches share a paging pair, searchResultPosition and maxResults,
 * and the user and card searches also carry a searchID and lists of one-field records to narrow
 * the result. The count reply is a number wrapped in an outer record.
 */
#pragma once
// User, card and face search conditions, and the access-event counts.
#include <vector>

#include "JSONStruct/DeviceNative/SmallAccessRecords.h"

namespace protocol {

struct EmployeeNoInfo : IInboundData {
    std::string employeeNo;
    PROTOCOL_INBOUND_RECORD(EmployeeNoInfo)
};

struct CardNoInfo : IInboundData {
    std::string cardNo;
    PROTOCOL_INBOUND_RECORD(CardNoInfo)
};

struct UserInfoSearchCond : IInboundData {
    std::string searchID;
    int searchResultPosition = 0;
    int maxResults = 0;
    // The elements are EmployeeNo here but EmployeeNoInfo in the card search, although both lists
    // use the key "EmployeeNoList".
    std::vector<EmployeeNo> EmployeeNoList;
    PROTOCOL_INBOUND_RECORD(UserInfoSearchCond)
};

struct CardInfoSearchCond : IInboundData {
    std::string searchID;
    int searchResultPosition = 0;
    int maxResults = 0;
    std::vector<EmployeeNoInfo> EmployeeNoList;
    std::vector<CardNoInfo> CardNoList;
    PROTOCOL_INBOUND_RECORD(CardInfoSearchCond)
};

// "EnabledGDPR" is not recorded among the present keys.
struct SearchFaceByPer : IInboundData {
    int searchResultPosition = 0;
    int maxResults = 0;
    std::string faceLibType;
    std::string FDID;
    std::string FPID;
    bool EnabledGDPR = false;
    PROTOCOL_INBOUND_RECORD(SearchFaceByPer)
};

// The access-event count condition; no key is recorded among the present keys.
struct AcsEventTotalNumCond : IInboundData {
    int major = 0;
    int minor = 0;
    std::string startTime;
    std::string endTime;
    std::string cardNo;
    std::string name_;
    bool picEnable = false;
    int beginSerialNo = 0;
    int endSerialNo = 0;
    std::string employeeNoString;
    PROTOCOL_INBOUND_RECORD(AcsEventTotalNumCond)
};

struct AcsEventTotalNum : IReturnData {
    int totalNum = 0;
    PROTOCOL_RECORD(AcsEventTotalNum)
};

// Wraps the count, so a total of 5 is found at AcsEventTotalNum.totalNum and not at the top level.
struct AcsEventTotalNumData : IReturnData {
    protocol::AcsEventTotalNum AcsEventTotalNum;
    PROTOCOL_RECORD(AcsEventTotalNumData)
};

}  // namespace protocol
