#include "JSONStruct/Video/RecordSchedule.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
template <class R>
schema::Schema periodKeys() {
    using D = schema::Def<R>;
    return {D::key("periodType", &R::periodType), D::key("beginTime", &R::beginTime), D::key("endTime", &R::endTime)};
}

// "guid", "type", "name", "custom" of a returned template.
template <class R>
std::vector<schema::Field> returnedTemplateKeys() {
    using D = schema::Def<R>;
    return {D::key("guid", &R::guid), D::key("type", &R::type), D::key("name", &R::name),
            D::key("custom", &R::custom)};
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(TemplateQueryCondition, "templateQueryCondition") { return {key("type", &Self::type)}; }
PROTOCOL_INBOUND_SCHEMA(TemplatePeriod, "templatePeriod") { return periodKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(TemplatePeriodRsp) { return periodKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(TemplateDay, "templateDay") {
    return {key("weekDay", &Self::weekDay), key("templatePeriodList", &Self::templatePeriodList)};
}
PROTOCOL_REPLY_SCHEMA(TemplateDayRsp) {
    return {key("weekDay", &Self::weekDay), key("templatePeriodRspList", &Self::templatePeriodRspList)};
}

PROTOCOL_INBOUND_SCHEMA(Template, "template") {
    return {
        key("guid", &Self::guid),
        key("type", &Self::type),
        key("name", &Self::name_),
        key("custom", &Self::custom),
        key("templateDayList", &Self::templateDayList),
    };
}

PROTOCOL_INBOUND_SCHEMA(ModifyTemplates, "modifyTemplates") { return {key("templateList", &Self::templateList)}; }

PROTOCOL_REPLY_SCHEMA(TemplateResponse) { return returnedTemplateKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(TemplateResponseListData) {
    return {key("templateResponseList", &Self::templateResponseList)};
}

PROTOCOL_REPLY_SCHEMA(TemplateInfo) {
    std::vector<Field> fields = returnedTemplateKeys<Self>();
    fields.push_back(key("templateDayRspList", &Self::templateDayRspList));
    return fields;
}
PROTOCOL_REPLY_SCHEMA(TemplateInfoData) { return {key("templateInfo", &Self::templateInfo)}; }

PROTOCOL_REPLY_SCHEMA(TemplateResult) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("custom", &Self::custom),
        key("coverGuid", &Self::coverGuid),
        key("code", &Self::code),
    };
}
PROTOCOL_REPLY_SCHEMA(TemplateResultListData) { return {key("templateResultList", &Self::templateResultList)}; }

}  // namespace protocol
