#pragma once
// Persons on the platform: add, modify, delete, find and query them, their organisation, the person of
// a card and the card-number check, with the service-internal variants that send and receive the
// sensitive fields unchanged.
#include <string>

#include "JSONStruct/Personnel/CardQuery.h"
#include "JSONStruct/Personnel/CredentialInfo.h"
#include "JSONStruct/Personnel/GuidLists.h"
#include "JSONStruct/Personnel/Organization.h"
#include "JSONStruct/Personnel/PersonPassword.h"
#include "JSONStruct/Personnel/PersonQueryReplies.h"
#include "JSONStruct/Personnel/PersonRecord.h"
#include "JSONStruct/Personnel/QueryConditions.h"

namespace svcbridge {

namespace pc = protocol::personnelcommon;


class GetDefaultSNComm {
public:
    static bool request(pc::DefaultSnData& out);
};

class AddPersonComm {
public:
    // The reply is read whenever it has a body; true only when the exchange succeeded and that body parsed.
    static bool request(pc::PersonnelResultListData& out, const pc::AddPersonnel& in, std::string unused = std::string());
};

class DelPersonComm {
public:
    static bool request(pc::PersonnelResultListData& out, const pc::DeletePersonnelInfo& in, std::string unused = std::string());
};

class FindMultiPersonComm {
public:
    static bool request(pc::TotalData& out, const pc::QueryMultiPersons& in, std::string unused = std::string());
    static bool request(pc::NumberPersonnelData& out);
};

class FindPersonComm {
public:
    static bool request(pc::PersonnelResp& out, const pc::QueryPerson& in, std::string id, std::string unused = std::string());
};

class ModifyPersonComm {
public:
    static bool request(const pc::PersonnelInfo& in, std::string id, std::string unused = std::string());
};

class FindPersonByOtherComm {
public:
    static bool request(pc::TotalData& out, const pc::QueryPerson& in, std::string unused = std::string());
};

class GetOrgOfPersonnelComm {
public:
    // A reply that does not parse leaves an empty organisation in `out`.
    static bool request(pc::OrganizationInfo& out, const pc::QueryCondition& in, std::string id,
                        std::string unused = std::string());
};

class ModifyOrgOfPersonnelComm {
public:
    static bool request(pc::OrganizationInfo& out, const pc::ParentModification& in, std::string orgId);
};

class FindPersonsComm {
public:
    static bool request(pc::TotalData& out, const pc::QueryMultiPersons& in, std::string unused = std::string());
};

class FindPersonsOfOrgComm {
public:
    // Card numbers are always deciphered; the other sensitive fields only when `decipherAll` is true.
    static bool request(pc::TotalData& out, const pc::QueryMultiPersons& in, const std::string& orgId, std::string unused,
                        bool decipherAll);
};

class FindPersonsOfOrgExComm {
public:
    static bool request(pc::TotalPersonBasicData& out, const pc::QueryMultiPersons& in, const std::string& orgId);
};

class FindPersonbyCardNoComm {
public:
    static bool request(pc::CardInfowithPguidData& out, const pc::CardQueryCondition& in, const std::string& cardNo);
};

class CardNoCheckComm {
public:
    static bool request(pc::CardNoResListData& out, const pc::CardNoList& in);
};

class InternalFindPersonComm {
public:
    static bool request(pc::PersonnelResp& out, const pc::QueryPerson& in, std::string id);
};

class InternalFindPersonByOtherComm {
public:
    static bool request(pc::TotalData& out, const pc::QueryPerson& in);
};

class InternalFindPersonbyCardNoComm {
public:
    static bool request(pc::CardInfowithPguidData& out, const pc::CardQueryCondition& in);
};

class InternalFindPersonsOfOrgComm {
public:
    static bool request(pc::TotalData& out, const pc::QueryMultiPersons& in, const std::string& orgId);
};

class InternalFindMultiPersonComm {
public:
    static bool request(pc::TotalData& out, const pc::QueryMultiPersons& in);
};

class CInternalModifyPersonComm {
public:
    static bool request(const pc::PersonnelInfo& in, const std::string& id);
};

class CInternalModifyCardComm {
public:
    // Always the person's card "1", whatever card `in` holds.
    static bool request(const pc::CardInfo& in, const std::string& id);
};

class CInternalModifyDeviceComm {
public:
    static bool request(const std::string& deviceGuid);
};

}  // namespace svcbridge
