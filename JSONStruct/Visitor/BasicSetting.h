/*
 * Declares the visitor settings in a sent and a received form. Their fields are named like those
 * of an appointment but hold lists of integers instead of the visitor's values, so the types
 * cannot stand in for each other. Each form ends with its own list of visit reasons.
 */
#pragma once
// The visitor basic settings: integer settings per item of a visitor's information, the appointment-day
// setting and the visit reasons.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// The member and its key are both spelled Name with a capital, unlike the lower-case "name" of the
// settings.
struct VisitReason : IInboundData {
    std::string visitReasonGuid;
    std::string Name;
    PROTOCOL_INBOUND_RECORD(VisitReason)
};

struct VisitReasonResult : IReturnData {
    std::string visitReasonGuid;
    std::string Name;
    PROTOCOL_RECORD(VisitReasonResult)
};

// The settings as sent.
struct BasicSetting : IInboundData {
    // An empty vector is the initial state of each item setting; the record sets no length and no
    // range for the integers.
    std::vector<int> name_;
    std::vector<int> gender;
    std::vector<int> phone;
    std::vector<int> visitExpectTime;
    std::vector<int> leaveExpectTime;
    std::vector<int> visitReasonID;
    std::vector<int> receptionistID;
    std::vector<int> organization;
    std::vector<int> accessPointGroup;
    std::vector<int> accompanyingPersonnelNumber;
    std::vector<int> identityType;
    std::vector<int> identityCode;
    std::vector<int> plateCode;
    std::vector<int> company;
    std::vector<int> belongings;
    std::vector<int> address;
    std::vector<int> remark;
    // The one setting that is a single integer and not a vector.
    int appointmentDay = 0;
    std::vector<VisitReason> visitReasonList;
    PROTOCOL_INBOUND_RECORD(BasicSetting)
};

// The settings as received: the reasons come under "visitReasonResultList".
struct QueryBasicSettingResult : IReturnData {
    std::vector<int> name;
    std::vector<int> gender;
    std::vector<int> phone;
    std::vector<int> visitExpectTime;
    std::vector<int> leaveExpectTime;
    std::vector<int> visitReasonID;
    std::vector<int> receptionistID;
    std::vector<int> organization;
    std::vector<int> accessPointGroup;
    std::vector<int> accompanyingPersonnelNumber;
    std::vector<int> identityType;
    std::vector<int> identityCode;
    std::vector<int> plateCode;
    std::vector<int> company;
    std::vector<int> belongings;
    std::vector<int> address;
    std::vector<int> remark;
    int appointmentDay = 0;
    std::vector<VisitReasonResult> visitReasonResultList;
    PROTOCOL_RECORD(QueryBasicSettingResult)
};

// Adds the outer level, with the complete settings under one key.
struct QueryBasicSettingResultData : IReturnData {
    QueryBasicSettingResult queryBasicSettingResult;
    PROTOCOL_RECORD(QueryBasicSettingResultData)
};

}  // namespace protocol
