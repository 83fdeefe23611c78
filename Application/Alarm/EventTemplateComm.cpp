/*
 * Handles alarm event templates and data attached to alarm messages. Template calls parse a reply
 * into a result record; message calls place the encoded message id in the path, send a record as
 * the body and return success only. The calls do not depend on one another.
 */
#include "Application/Alarm/EventTemplateComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool CGetAlarmAllTemplates::request(protocol::TemplateEventResponseListData& result,
                                    const protocol::QueryEventCondition& condition) {
    return ServiceRequest("/vireo/v1/alarm/templates", kMethodGet).body(condition).fetch(result);
}

bool CModifyAlarmTemplates::request(protocol::TemplateEventResultListData& result,
                                    const protocol::ModifyEventTemplates& templates) {
    // Shares the path of the list query, but takes a set of templates and parses a result list.
    return ServiceRequest("/vireo/v1/alarm/templates", kMethodSet).body(templates).fetch(result);
}

bool CGetAlarmSingleTemplate::request(protocol::TemplateEventInfoData& result, const std::string& templateId) {
    // The id in the path replaces the condition record, so no body is set.
    return ServiceRequest("/vireo/v1/alarm/templates/" + encodePathSegment(templateId), kMethodGet).fetch(result);
}

bool CAlarmComments::request(const std::string& messageId, const protocol::Comment& comment) {
    // The id sits between two fixed parts: message "42" gives
    // "/vireo/v1/alarm/messages/42/comments".
    return ServiceRequest("/vireo/v1/alarm/messages/" + encodePathSegment(messageId) + "/comments", kMethodGet)
        .body(comment)
        .send();
}

bool CAlarmMessage::request(const std::string& messageId, const protocol::AlarmMsg& message) {
    // Goes to the internal path, unlike comments, and ends at the message id.
    return ServiceRequest("/vireo/v1/internal/alarm/messages/" + encodePathSegment(messageId), kMethodGet)
        .body(message)
        .send();
}

bool CAlarmMessagePictures::request(const std::string& messageId, const protocol::AlarmPicture& pictures) {
    // Extends the internal message path by "/pictures", so both calls must be changed together if
    // that path moves.
    return ServiceRequest("/vireo/v1/internal/alarm/messages/" + encodePathSegment(messageId) + "/pictures", kMethodGet)
        .body(pictures)
        .send();
}

}  // namespace svcbridge
