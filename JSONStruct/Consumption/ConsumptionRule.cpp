/*
 * Maps charging rules, holidays and schedule templates to JSON keys. Each shape has one templated
 * key table, used by both the request record and its Result twin, so a key changed there changes
 * in both directions. The ResultList schemas wrap the Result records in a list under the name of
 * the request document.
 */
#include "JSONStruct/Consumption/ConsumptionRule.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
template <class R>
schema::Schema ruleKeys() {
    using D = schema::Def<R>;
    // AmountInfos is bound as a plain text, so any structure inside it passes through this table
    // unparsed.
    return {
        D::key("RuleGuid", &R::RuleGuid),
        D::key("RuleName", &R::RuleName),
        D::key("Index", &R::Index),
        D::key("ChargingType", &R::ChargingType),
        D::key("AmountMode", &R::AmountMode),
        D::key("AmountInfos", &R::AmountInfos),
    };
}

template <class R>
schema::Schema holidayKeys() {
    using D = schema::Def<R>;
    return {D::key("HolidayGuid", &R::HolidayGuid), D::key("DataGroup", &R::DataGroup)};
}

template <class R>
schema::Schema templateKeys() {
    using D = schema::Def<R>;
    // Each weekday has its own key instead of an indexed list, so a day is added or renamed here
    // and in both template structs together. HolidayData is the one nested list; its elements are
    // HolidayData in the request and HolidayDataResult in the reply.
    return {
        D::key("Guid", &R::Guid),
        D::key("Name", &R::Name),
        D::key("Index", &R::Index),
        D::key("MondayDatas", &R::MondayDatas),
        D::key("TuesdayDatas", &R::TuesdayDatas),
        D::key("WednessdayDatas", &R::WednessdayDatas),
        D::key("ThursdayDatas", &R::ThursdayDatas),
        D::key("FridayDatas", &R::FridayDatas),
        D::key("SaturdayDatas", &R::SaturdayDatas),
        D::key("SundayDatas", &R::SundayDatas),
        D::key("HolidayData", &R::HolidayData),
    };
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(ConsumptionRule, "ConsumptionRule") { return ruleKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(ConsumptionRuleResult) { return ruleKeys<Self>(); }
// The key is "ConsumptionRule" although the elements are ConsumptionRuleResult records.
PROTOCOL_REPLY_SCHEMA(ConsumptionRuleResultList) { return {key("ConsumptionRule", &Self::ConsumptionRule)}; }

PROTOCOL_INBOUND_SCHEMA(HolidayData, "HolidayData") { return holidayKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(HolidayDataResult) { return holidayKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(ScheduleTemplate, "ScheduleTemplate") { return templateKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(ScheduleTemplateResult) { return templateKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(ScheduleTemplateResultList) { return {key("ScheduleTemplate", &Self::ScheduleTemplate)}; }

}  // namespace protocol
