/*
 * Declares stateless static calls that share one pattern: the caller owns the result record,
 * passed first, and the bool tells the outcome.
 */
#pragma once
// Visitor access-point groups: list, read one, create, modify and remove several.
#include <string>

#include "JSONStruct/Visitor/AccessPointGroup.h"

namespace svcbridge {

class AccessGroupPointComm {
public:
    static bool getAccessGroups(protocol::VisitAccessGroupQueryResponseData& result);
    static bool getAccessGroup(protocol::VisitAccessGroupQueryResp& result, const std::string& id);
    static bool createAccessGroup(protocol::VisitAccessGroupAddedResult& result,
                                  const protocol::VisitAaccessGroupAddParam& group);
    // The id picks the group through the path; `group` is sent as the body.
    static bool modifyAccessGroup(protocol::VisitAccessGroupModifyResultData& result,
                                  const protocol::VisitAccessGroupModifyParam& group, const std::string& id);
    // Takes no single id: the groups to remove are named in the body.
    static bool removeAccessGroup(protocol::DeleteAccessPointGroupResultData& result,
                                  const protocol::DeleteAccessPointGroupCondition& ids);
};

}  // namespace svcbridge
