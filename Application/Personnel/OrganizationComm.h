#pragma once
// Organisations: create, delete, list, read and rename them, the service-internal lookup, and a raw
// request that hands back the reply text unparsed. The public requests carry the session id.
#include <string>

#include "JSONStruct/Personnel/Organization.h"
#include "JSONStruct/Personnel/QueryConditions.h"

namespace svcbridge {

namespace pc = protocol::personnelcommon;


class CreateOrganizationComm {
public:
    static bool request(pc::OrganizationInfoListData& out, const pc::OrganizationsAddList& in, std::string sessionId);
};

class DeleteOrganizationComm {
public:
    static bool request(pc::OrganizationInfoListData& out, const pc::OrganizationsDelList& in, const std::string& sessionId);
};

class GetOrganizationComm {
public:
    static bool request(pc::OrganizationInfoListData& out, const pc::QueryCondition& in, std::string sessionId);
};

class GetSingleOrganizationComm {
public:
    static bool request(pc::OrganizationInfo& out, const pc::QueryCondition& in, std::string id, std::string sessionId);
};

class ModifySingleOrganizationComm {
public:
    static bool request(const pc::Organization& in, const std::string& id, const std::string& sessionId);
};

class GetSingleOrganizationNyNameComm {
public:
    // The service has no lookup of one organisation by name: always false, nothing is sent.
    static bool request(pc::OrganizationInfoData& out, const pc::QueryCondition& in, std::string name, std::string sessionId);
};

class InternalFindOrgComm {
public:
    static bool request(pc::OrganizationInfoListData& out, const pc::QueryCondition& in, const std::string& id);
};

class DemoComm {
public:
    // Path, body and method code go out as given; on success `reply` takes the reply body unparsed.
    static bool request(std::string& reply, const std::string& path, const std::string& body, int method,
                        const std::string& sessionId);
};

}  // namespace svcbridge
