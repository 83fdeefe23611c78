/*
 * Holds weekly plans as three nested levels: a template has a list of days, and a day has a list
 * of periods. The request side and the reply side each have their own types for these levels. A
 * listing returns templates without their days, while TemplateEventInfo returns one template in
 * full.
 */
#pragma once
// Event templates (weekly time plans): the records sent to change or query them and the replies.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// ---- requests ----

struct TemplatePeriodEvent : IInboundData {
    int periodType = 0;
    std::string beginTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(TemplatePeriodEvent)
};

// The type itself neither keeps weekDay unique within a template nor orders or limits the periods;
// whoever fills the lists must see to that.
struct TemplateDayEvent : IInboundData {
    int weekDay = 0;
    std::vector<TemplatePeriodEvent> templatePeriodEventList;
    PROTOCOL_INBOUND_RECORD(TemplateDayEvent)
};

struct TemplateEvent : IInboundData {
    std::string guid;
    int type = 0;
    // The reply records call the same value name, so code that handles both sides needs both
    // spellings.
    std::string name_;  // "name"
    bool custom = false;
    std::vector<TemplateDayEvent> templateDayEventList;
    PROTOCOL_INBOUND_RECORD(TemplateEvent)
};

struct ModifyEventTemplates : IInboundData {
    std::vector<TemplateEvent> templateEventList;
    PROTOCOL_INBOUND_RECORD(ModifyEventTemplates)
};

struct QueryEventCondition : IInboundData {
    int type = 0;
    PROTOCOL_INBOUND_RECORD(QueryEventCondition)
};

// ---- replies ----

struct TemplateEventResponse : IReturnData {
    std::string guid;
    int type = 0;
    std::string name;
    bool custom = false;
    PROTOCOL_RECORD(TemplateEventResponse)
};

// Entries carry no day plans; those are found in TemplateEventInfo.
struct TemplateEventResponseListData : IReturnData {
    std::vector<TemplateEventResponse> templateEventResponseList;
    PROTOCOL_RECORD(TemplateEventResponseListData)
};

// Each entry has its own code, so the outcome of a change to several templates has to be judged
// entry by entry.
struct TemplateEventResult : IReturnData {
    std::string guid;
    std::string name;
    bool custom = false;
    std::string coverGuid;
    std::string code;  // a text: a numeric code reads as empty text
    PROTOCOL_RECORD(TemplateEventResult)
};

struct TemplateEventResultListData : IReturnData {
    std::vector<TemplateEventResult> templateEventResultList;
    PROTOCOL_RECORD(TemplateEventResultListData)
};

struct TemplatePeriodEventRsp : IReturnData {
    int periodType = 0;
    std::string beginTime;
    std::string endTime;
    PROTOCOL_RECORD(TemplatePeriodEventRsp)
};

// Parallel to TemplateDayEvent but an unrelated type, so sending back a plan that was read means
// converting each day and period.
struct TemplateDayEventRsp : IReturnData {
    int weekDay = 0;
    std::vector<TemplatePeriodEventRsp> templatePeriodEventRspList;
    PROTOCOL_RECORD(TemplateDayEventRsp)
};

struct TemplateEventInfo : IReturnData {
    std::string guid;
    int type = 0;
    std::string name;
    bool custom = false;
    std::vector<TemplateDayEventRsp> templateDayEventRspList;
    PROTOCOL_RECORD(TemplateEventInfo)
};

struct TemplateEventInfoData : IReturnData {
    TemplateEventInfo templateEventInfo;
    PROTOCOL_RECORD(TemplateEventInfoData)
};

}  // namespace protocol
