/*
 * Declares the records for querying, setting and counting the verify modes of persons. The query
 * splits into what to select and how to page, sort and filter it, and the reply repeats the page
 * fields beside the rows. Setting takes one operateType for a list of persons and answers with one
 * code for the whole request, not one for each person. The records ending in Data wrap a single
 * reply as a named member.
 */
#pragma once
// Verify modes per device and person: listed page by page, set and counted. No list key of these
// records is recorded among the present keys.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct PersonnelVerifyModeQueryCondition : IInboundData {
    // Despite its name this is a string and not a vector, so its key is bound without
    // notRecorded(), unlike the vector keys.
    std::string verifyModeList;  // one text
    std::string downStatus;
    PROTOCOL_INBOUND_RECORD(PersonnelVerifyModeQueryCondition)
};

struct PersonnelVerifyModeFilterCondition : IInboundData {
    int pageSize = 0;
    int pageNo = 0;
    bool pageChangeOnly = false;
    std::string filterKeyWord;
    std::string sortRole;
    bool descending = false;
    PROTOCOL_INBOUND_RECORD(PersonnelVerifyModeFilterCondition)
};

struct PersonnelVerifyModeCondition : IInboundData {
    bool isQuery = false;
    PersonnelVerifyModeQueryCondition personnelVerifyModeQueryCondition;
    PersonnelVerifyModeFilterCondition personnelVerifyModeFilterCondition;
    PROTOCOL_INBOUND_RECORD(PersonnelVerifyModeCondition)
};

struct PersonnelVerifyMode : IReturnData {
    std::string name;
    std::string personnelGuid;
    std::string userVerifyMode;
    std::string downStatus;
    std::string errorCode;
    PROTOCOL_RECORD(PersonnelVerifyMode)
};

// Nothing in the record ties total or pageSize to the length of the list; whoever fills it has to
// set them separately.
struct PersonnelVerifyModeRsp : IReturnData {
    int total = 0;
    int pageSize = 0;
    int pageNo = 0;
    std::vector<PersonnelVerifyMode> personnelVerifyModeList;
    PROTOCOL_RECORD(PersonnelVerifyModeRsp)
};

struct PersonnelVerifyModeSet : IInboundData {
    std::string personGuid;
    std::string userVerifyMode;
    bool sendToDevice = false;
    PROTOCOL_INBOUND_RECORD(PersonnelVerifyModeSet)
};

struct SetVerifyModeReq : IInboundData {
    int operateType = 0;
    std::vector<PersonnelVerifyModeSet> personnelVerifyModeSetList;
    PROTOCOL_INBOUND_RECORD(SetVerifyModeReq)
};

struct SetVerifyModeRsp : IReturnData {
    int operateType = 0;
    std::string code;
    PROTOCOL_RECORD(SetVerifyModeRsp)
};

struct PersonnelVerifyValues : IReturnData {
    int count = 0;
    PROTOCOL_RECORD(PersonnelVerifyValues)
};

struct PersonnelVerifyModeRspData : IReturnData {
    PersonnelVerifyModeRsp personnelVerifyModeRsp;
    PROTOCOL_RECORD(PersonnelVerifyModeRspData)
};

struct SetVerifyModeRspData : IReturnData {
    SetVerifyModeRsp setVerifyModeRsp;
    PROTOCOL_RECORD(SetVerifyModeRspData)
};

struct PersonnelVerifyValuesData : IReturnData {
    // Qualified for the same reason as any member named like its type: the plain name would mean
    // the type first and the member afterwards, which is ill-formed.
    protocol::PersonnelVerifyValues PersonnelVerifyValues;
    PROTOCOL_RECORD(PersonnelVerifyValuesData)
};

}  // namespace protocol
