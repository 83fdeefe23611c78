#pragma once
// Conditions of organisation and person queries.
#include "JSONStruct/Personnel/PersonSubRecords.h"

namespace protocol {
namespace personnelcommon {

// Selects organisations. "name" is read and kept but never sent.
struct QueryCondition : IInboundData {
    bool personnelInfo = false;  // a flag here
    int orgType = 0;
    int queryType = 0;
    std::string name_;
    bool componentId = false;  // a flag, in spite of its name
    std::string parOrgGuid;
    PROTOCOL_INBOUND_RECORD(QueryCondition)
};

struct QueryOrg : IInboundData {
    int queryType = 0;
    int orgType = 0;
    PROTOCOL_INBOUND_RECORD(QueryOrg)
};

// Selects one or a few persons; "sensitive" travels fifth.
struct QueryPerson : IInboundData {
    bool sensitive = false;
    std::string queryType;  // a text here
    std::string sn;
    std::string bindDeviceGuid;
    std::string name_;
    PersonnelList personnelList;
    PROTOCOL_INBOUND_RECORD(QueryPerson)
};

struct FuzzySearch : IInboundData {
    std::string sn;
    std::string name_;
    std::string cardNo;
    std::string validDate;
    std::vector<PrivateData> privateDataList;
    PROTOCOL_INBOUND_RECORD(FuzzySearch)
};

// A sorted page of persons with a fuzzy filter.
struct QueryMultiPersons : IInboundData {
    std::string queryType;
    int pageNo = 0;
    int pageSize = 0;
    std::string sortby;
    std::string order;
    bool recursion = false;
    bool sensitive = false;
    FuzzySearch fuzzySearch;
    PROTOCOL_INBOUND_RECORD(QueryMultiPersons)
};

}  // namespace personnelcommon
}  // namespace protocol
