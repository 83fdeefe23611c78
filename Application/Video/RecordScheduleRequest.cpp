/*
 * Queries and changes plan templates over one collection path; the list call sends its filter as a
 * body, and the single read appends the GUID to the path.
 */
#include "Application/Video/RecordScheduleRequest.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {
const char* const kTemplates = "/vireo/v1/video/templates";
}

bool CRecordScheduleRequest::getAllPlanTemplate(protocol::TemplateResponseListData& result,
                                                const protocol::TemplateQueryCondition& filter) {
    return ServiceRequest(kTemplates, kMethodGet).body(filter).fetch(result);
}

bool CRecordScheduleRequest::getPlanTemplate(protocol::TemplateInfoData& result, const std::string& guid) {
    return ServiceRequest(std::string(kTemplates) + "/" + encodePathSegment(guid), kMethodGet).fetch(result);
}

bool CRecordScheduleRequest::setTemplate(protocol::TemplateResultListData& result,
                                         const protocol::ModifyTemplates& templates) {
    // The path carries no GUID, so the body alone tells the service which templates are meant, and
    // the result is a list.
    return ServiceRequest(kTemplates, kMethodSet).body(templates).fetch(result);
}

}  // namespace svcbridge
