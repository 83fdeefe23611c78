/*
 * Lays out weekly templates as JSON in both directions. The keys below the day level and the
 * template's own head come from shared tables in templatekeys, and this code adds the day lists
 * that tie them together. Requests nest as template, day, period; replies follow the same shape
 * with separate Rsp types.
 */
#include "JSONStruct/Video/RecordSchedule.h"

#include "JSONStruct/Video/TimeTemplateKeyTables.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(TemplateQueryCondition, "templateQueryCondition") { return {key("type", &Self::type)}; }
PROTOCOL_INBOUND_SCHEMA(TemplatePeriod, "templatePeriod") { return templatekeys::period<Self>(); }
PROTOCOL_REPLY_SCHEMA(TemplatePeriodRsp) { return templatekeys::period<Self>(); }

PROTOCOL_INBOUND_SCHEMA(TemplateDay, "templateDay") {
    return {key("weekDay", &Self::weekDay), key("templatePeriodList", &Self::templatePeriodList)};
}
// The list key is "templatePeriodRspList" here but "templatePeriodList" in a request, so a day
// read back cannot be sent again unchanged.
PROTOCOL_REPLY_SCHEMA(TemplateDayRsp) {
    return {key("weekDay", &Self::weekDay), key("templatePeriodRspList", &Self::templatePeriodRspList)};
}

// Guid, type, name and custom come first, then the days.
PROTOCOL_INBOUND_SCHEMA(Template, "template") {
    return Schema(schema::join({templatekeys::sent<Self>(),
                               {key("templateDayList", &Self::templateDayList)}}));
}

PROTOCOL_INBOUND_SCHEMA(ModifyTemplates, "modifyTemplates") { return {key("templateList", &Self::templateList)}; }

PROTOCOL_REPLY_SCHEMA(TemplateResponse) { return templatekeys::returned<Self>(); }
PROTOCOL_REPLY_SCHEMA(TemplateResponseListData) {
    return {key("templateResponseList", &Self::templateResponseList)};
}

// Starts from the same four keys as TemplateResponse and appends the days, so a listing entry and
// a full template differ by that one key.
PROTOCOL_REPLY_SCHEMA(TemplateInfo) {
    std::vector<Field> fields = templatekeys::returned<Self>();
    fields.push_back(key("templateDayRspList", &Self::templateDayRspList));
    return fields;
}
PROTOCOL_REPLY_SCHEMA(TemplateInfoData) { return {key("templateInfo", &Self::templateInfo)}; }

PROTOCOL_REPLY_SCHEMA(TemplateResult) { return templatekeys::result<Self>(); }
PROTOCOL_REPLY_SCHEMA(TemplateResultListData) { return {key("templateResultList", &Self::templateResultList)}; }

}  // namespace protocol
