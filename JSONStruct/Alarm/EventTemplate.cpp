/*
 * Binds the members of the event template records to their keys. Key runs shared by several
 * records come from templatekeys, instantiated for the record at hand, and a record's own day list
 * is added after its run. Requests and replies both nest template, day and period, but use
 * different list keys.
 */
#include "JSONStruct/Alarm/EventTemplate.h"

#include "JSONStruct/Video/TimeTemplateKeyTables.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(TemplatePeriodEvent, "templatePeriodEvent") { return templatekeys::period<Self>(); }

PROTOCOL_INBOUND_SCHEMA(TemplateDayEvent, "templateDayEvent") {
    return {key("weekDay", &Self::weekDay), key("templatePeriodEventList", &Self::templatePeriodEventList)};
}

PROTOCOL_INBOUND_SCHEMA(TemplateEvent, "templateEvent") {
    return Schema(schema::join({templatekeys::sent<Self>(),
                               {key("templateDayEventList", &Self::templateDayEventList)}}));
}

PROTOCOL_INBOUND_SCHEMA(ModifyEventTemplates, "modifyEventTemplates") {
    return {key("templateEventList", &Self::templateEventList)};
}

PROTOCOL_INBOUND_SCHEMA(QueryEventCondition, "queryEventCondition") { return {key("type", &Self::type)}; }

// The returned run serves reply records whose member is called name; TemplateEvent, whose member
// is name_, uses the sent run instead.
PROTOCOL_REPLY_SCHEMA(TemplateEventResponse) { return Schema(templatekeys::returned<Self>()); }

PROTOCOL_REPLY_SCHEMA(TemplateEventResponseListData) {
    return {key("templateEventResponseList", &Self::templateEventResponseList)};
}

PROTOCOL_REPLY_SCHEMA(TemplateEventResult) { return templatekeys::result<Self>(); }

PROTOCOL_REPLY_SCHEMA(TemplateEventResultListData) {
    return {key("templateEventResultList", &Self::templateEventResultList)};
}

// Same run as TemplatePeriodEvent, so a change to the period keys reaches request and reply
// together.
PROTOCOL_REPLY_SCHEMA(TemplatePeriodEventRsp) { return templatekeys::period<Self>(); }

PROTOCOL_REPLY_SCHEMA(TemplateDayEventRsp) {
    return {key("weekDay", &Self::weekDay), key("templatePeriodEventRspList", &Self::templatePeriodEventRspList)};
}

// Starts from the run that TemplateEventResponse uses by itself, then appends the day list as the
// last key.
PROTOCOL_REPLY_SCHEMA(TemplateEventInfo) {
    std::vector<Field> fields = templatekeys::returned<Self>();
    fields.push_back(key("templateDayEventRspList", &Self::templateDayEventRspList));
    return Schema(std::move(fields));
}

PROTOCOL_REPLY_SCHEMA(TemplateEventInfoData) { return {key("templateEventInfo", &Self::templateEventInfo)}; }

}  // namespace protocol
