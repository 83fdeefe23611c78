/*
 * Declares the group and element requests as stateless classes with static request() methods. In
 * each of them the first parameter receives the reply and the bool tells whether the exchange
 * succeeded, so the record should be used only after true.
 */
#pragma once
// Putting resources into groups, name synchronisation, device import, smart-rule switch of all elements
// and element lookups over the internal paths.
#include <string>
#include <vector>

#include "JSONStruct/Framework/GroupAssignment.h"
#include "JSONStruct/Framework/MediaGroup.h"

namespace svcbridge {

class CResourceToGroupComm {
public:
    static bool request(protocol::ResourceToGroupResultListData& out, const std::string& groupGuid,
                        const protocol::ResourceToGroup& resources);
};

class CSyncGroupElementName {
public:
    // One element type applies to the whole guid list, so elements of different types need
    // separate calls.
    static bool request(protocol::SyncElementNameRspListData& out, const std::string& groupGuid, int elementType,
                        const std::vector<std::string>& guids);
};

class CDevice2GroupComm {
public:
    static bool request(protocol::GroupImportResultData& out, const protocol::GroupImport& group);
};

class CGetGroupInfo {
public:
    static bool request(protocol::GroupListData& out, const protocol::QueryGroupByResourceCondition& condition);
};

class CQueryElementInfoInternal {
public:
    static bool request(protocol::Element& out, const std::string& elementGuid);
    // The group comes before the element. Both are strings, so swapped arguments still compile and
    // simply ask for the wrong path; leaving the group out selects the overload above.
    static bool request(protocol::Element& out, const std::string& groupGuid, const std::string& elementGuid);
};

class CModifyAllGroupsComm {
public:
    static bool request(protocol::GroupListData& out, const protocol::ModifyGroupCondition& condition);
};

}  // namespace svcbridge
