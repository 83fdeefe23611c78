/*
 * Declares the group and element requests as classes with a single static call, so no object is
 * created and no state links one call to the next. Each call returns false on failure. Where there
 * is an `out` parameter it receives the reply, while the condition, change or deletion record is
 * sent as the request body.
 */
#pragma once
// Requests on the framework service's resource groups and their elements.
#include <string>

#include "JSONStruct/Framework/Group.h"

namespace svcbridge {

class CGetAllGroupsComm {
public:
    static bool request(protocol::GroupListData& out, const protocol::QueryGroupCondition& condition);
};

class CGetSingleGroupComm {
public:
    static bool request(protocol::Group& out, const std::string& groupGuid, const protocol::QueryGroupCondition& condition);
};

class CAddGroupComm {
public:
    static bool request(protocol::GroupAddData& out, const protocol::GroupAdd& group);
};

class CModifyGroupComm {
public:
    static bool request(const std::string& groupGuid, const protocol::GroupModify& modify);
};

// Takes no guid: the request goes to the path of the whole collection, and the record alone tells
// which groups are meant.
class CDeleteGroupsComm {
public:
    static bool request(const protocol::GroupDelete& groups);
};

class CGetGroupElementsComm {
public:
    static bool request(protocol::QueryElementsResult& out, const std::string& groupGuid,
                        const protocol::QueryElementsCondition& condition);
};

class CGetGroupSingleElementComm {
public:
    static bool request(protocol::Element& out, const std::string& groupGuid, const std::string& elementGuid,
                        const protocol::QuerySingleElementCondition& condition);
};

class CModifyGroupSingleElementComm {
public:
    static bool request(const std::string& groupGuid, const std::string& elementGuid,
                        const protocol::ElementModify& modify);
};

// Gives back a result list in `out`, whereas deleting groups reports just success or failure.
class CDeleteGroupElementsComm {
public:
    static bool request(protocol::ElementDeleteResultListData& out, const std::string& groupGuid,
                        const protocol::ElementDelete& elements);
};

}  // namespace svcbridge
