#pragma once
// Access-control plans on the platform. Every reply is read into the caller's record, whatever its code.
#include <string>

#include "JSONStruct/AccessController/AccessPlan.h"

namespace svcbridge {

class ACPlanTemplate {
public:
    static bool getAllBasicPlans(protocol::ACBasicPlanInfoResponseListData& out,
                                 const protocol::ACBasicPlanQueryCondition& cond);
    static bool addPlans(protocol::ACPlanInfoAddedReturnData& out, const protocol::ACPlanInfoAddParam& param);
    static bool deletePlans(protocol::ACPlanInfoRemoveResultListData& out, const protocol::ACPlanInfoRemoveParam& param);
    static bool getPlan(protocol::ACSinglePlanQueryResultData& out, const protocol::ACSinglePlanQuery& query,
                        const std::string& planGuid);
    static bool modifyPlan(protocol::ACPlanInfoModifyResultData& out, const protocol::ACPlanInfoModifyParam& param,
                           const std::string& planGuid);
    // Method code 0, no body.
    static bool getAccessGroupGuids(protocol::AccessGroupGuidsListData& out, const std::string& planGuid);
};

}  // namespace svcbridge
