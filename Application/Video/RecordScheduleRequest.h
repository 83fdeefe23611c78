#pragma once
// Recording schedule week templates: list by type, read one, create or modify several.
#include <string>

#include "JSONStruct/Video/RecordSchedule.h"

namespace svcbridge {

class CRecordScheduleRequest {
public:
    static bool getAllPlanTemplate(protocol::TemplateResponseListData& result,
                                   const protocol::TemplateQueryCondition& filter);
    static bool getPlanTemplate(protocol::TemplateInfoData& result, const std::string& guid);
    static bool setTemplate(protocol::TemplateResultListData& result, const protocol::ModifyTemplates& templates);
};

}  // namespace svcbridge
