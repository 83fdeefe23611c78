#include "JSONStruct/Alarm/EventTemplate.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
template <class R>
schema::Schema periodKeys() {
    using D = schema::Def<R>;
    return {D::key("periodType", &R::periodType), D::key("beginTime", &R::beginTime), D::key("endTime", &R::endTime)};
}

// The keys of a template read back, before its days.
template <class R>
std::vector<schema::Field> replyTemplateKeys() {
    using D = schema::Def<R>;
    return {D::key("guid", &R::guid), D::key("type", &R::type), D::key("name", &R::name), D::key("custom", &R::custom)};
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(TemplatePeriodEvent, "templatePeriodEvent") { return periodKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(TemplateDayEvent, "templateDayEvent") {
    return {key("weekDay", &Self::weekDay), key("templatePeriodEventList", &Self::templatePeriodEventList)};
}

PROTOCOL_INBOUND_SCHEMA(TemplateEvent, "templateEvent") {
    return {
        key("guid", &Self::guid),
        key("type", &Self::type),
        key("name", &Self::name_),
        key("custom", &Self::custom),
        key("templateDayEventList", &Self::templateDayEventList),
    };
}

PROTOCOL_INBOUND_SCHEMA(ModifyEventTemplates, "modifyEventTemplates") {
    return {key("templateEventList", &Self::templateEventList)};
}

PROTOCOL_INBOUND_SCHEMA(QueryEventCondition, "queryEventCondition") { return {key("type", &Self::type)}; }

PROTOCOL_REPLY_SCHEMA(TemplateEventResponse) { return Schema(replyTemplateKeys<Self>()); }

PROTOCOL_REPLY_SCHEMA(TemplateEventResponseListData) {
    return {key("templateEventResponseList", &Self::templateEventResponseList)};
}

PROTOCOL_REPLY_SCHEMA(TemplateEventResult) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("custom", &Self::custom),
        key("coverGuid", &Self::coverGuid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(TemplateEventResultListData) {
    return {key("templateEventResultList", &Self::templateEventResultList)};
}

PROTOCOL_REPLY_SCHEMA(TemplatePeriodEventRsp) { return periodKeys<Self>(); }

PROTOCOL_REPLY_SCHEMA(TemplateDayEventRsp) {
    return {key("weekDay", &Self::weekDay), key("templatePeriodEventRspList", &Self::templatePeriodEventRspList)};
}

PROTOCOL_REPLY_SCHEMA(TemplateEventInfo) {
    std::vector<Field> fields = replyTemplateKeys<Self>();
    fields.push_back(key("templateDayEventRspList", &Self::templateDayEventRspList));
    return Schema(std::move(fields));
}

PROTOCOL_REPLY_SCHEMA(TemplateEventInfoData) { return {key("templateEventInfo", &Self::templateEventInfo)}; }

}  // namespace protocol
