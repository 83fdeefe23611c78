#pragma once
// Event templates of the alarm component, and alarm messages with their pictures and comments.
// Ids are percent-encoded into the paths.
#include <string>

#include "JSONStruct/Alarm/AlarmMessage.h"
#include "JSONStruct/Alarm/EventTemplate.h"

namespace svcbridge {

class CGetAlarmAllTemplates {
public:
    static bool request(protocol::TemplateEventResponseListData& result, const protocol::QueryEventCondition& condition);
};

class CModifyAlarmTemplates {
public:
    static bool request(protocol::TemplateEventResultListData& result, const protocol::ModifyEventTemplates& templates);
};

class CGetAlarmSingleTemplate {
public:
    // Sent without a body.
    static bool request(protocol::TemplateEventInfoData& result, const std::string& templateId);
};

class CAlarmComments {
public:
    static bool request(const std::string& messageId, const protocol::Comment& comment);
};

class CAlarmMessage {
public:
    static bool request(const std::string& messageId, const protocol::AlarmMsg& message);
};

class CAlarmMessagePictures {
public:
    static bool request(const std::string& messageId, const protocol::AlarmPicture& pictures);
};

}  // namespace svcbridge
