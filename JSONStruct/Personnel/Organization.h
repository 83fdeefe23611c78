#pragma once
// Organisations of the person tree: create, change, delete and move requests and their replies.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

struct Organization : IInboundData {
    std::string name_;
    std::string orgParentGUID;
    PROTOCOL_INBOUND_RECORD(Organization)
};

struct OrganizationsAddList : IInboundData {
    std::vector<Organization> organizationList;
    PROTOCOL_INBOUND_RECORD(OrganizationsAddList)
};

struct OrganizationsDelList : IInboundData {
    std::vector<std::string> guidList;
    PROTOCOL_INBOUND_RECORD(OrganizationsDelList)
};

// Moves the listed persons under another organisation.
struct ParentModification : IInboundData {
    std::vector<std::string> guidList;
    std::string orgParentGUID;
    PROTOCOL_INBOUND_RECORD(ParentModification)
};

struct OrganizationInfo : IReturnData {
    std::string guid;
    std::string orgParentGUID;
    std::string name;
    int orgLevel = 0;
    int orgIndex = 0;
    std::string code;  // result code as the service gives it, kept as text
    std::string msg;
    PROTOCOL_RECORD(OrganizationInfo)
};

struct OrganizationInfoData : IReturnData {
    OrganizationInfo organizationInfo;
    PROTOCOL_RECORD(OrganizationInfoData)
};

struct OrganizationInfoListData : IReturnData {
    std::vector<OrganizationInfo> organizationInfoList;
    PROTOCOL_RECORD(OrganizationInfoListData)
};

}  // namespace personnelcommon
}  // namespace protocol
