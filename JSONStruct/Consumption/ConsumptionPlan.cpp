/*
 * Describes the JSON form of the consumption plans with one key table per document shape, written
 * as a template over the record type. A request record and its Return twin instantiate the same
 * template, so their keys cannot drift apart. Nesting follows the field types: a plan holds a list
 * of entries, an entry holds a time segment, and the request side nests request records while the
 * reply side nests reply records. The DataReturn schemas at the end add the outer object that
 * carries a reply under its document name.
 */
#include "JSONStruct/Consumption/ConsumptionPlan.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// R only has to offer members with these names; a field missing from one twin shows up as a
// compile error at that twin's schema.
template <class R>
schema::Schema segmentKeys() {
    using D = schema::Def<R>;
    return {D::key("beginTime", &R::beginTime), D::key("endTime", &R::endTime)};
}

// The entry keys a week plan entry and a holiday plan entry share (the week entry adds "week" first).
template <class R>
std::vector<schema::Field> entryKeys() {
    using D = schema::Def<R>;
    // A vector rather than a finished Schema is returned, so that a caller can still put keys in
    // front of these. TimeSegment takes its type from R: TimeSegmentConsu in the requests,
    // TimeSegmentReturn in the replies.
    return {
        D::key("id", &R::id),
        D::key("enabled", &R::enabled),
        D::key("mode", &R::mode_),
        D::key("maximumAmount", &R::maximumAmount),
        D::key("specifiedAmount", &R::specifiedAmount),
        D::key("times", &R::times),
        D::key("TimeSegment", &R::TimeSegment),
    };
}

template <class R>
schema::Schema weekEntryKeys() {
    // The list starts with "week" alone and the shared keys are appended, giving "week", "id",
    // "enabled" and so on up to "TimeSegment". Inserting at the end keeps the shared order intact.
    std::vector<schema::Field> fields{schema::Def<R>::key("week", &R::week)};
    std::vector<schema::Field> rest = entryKeys<R>();
    fields.insert(fields.end(), rest.begin(), rest.end());
    // The move hands over the finished vector, so fields must not be used after this line.
    return schema::Schema(std::move(fields));
}

template <class R>
schema::Schema weekPlanKeys() {
    using D = schema::Def<R>;
    return {D::key("enabled", &R::enabled), D::key("WeekPlanCfg", &R::WeekPlanCfg)};
}

template <class R>
schema::Schema templateKeys() {
    using D = schema::Def<R>;
    // weekPlanNo is a single number, while holidayGroupNo is a list of numbers; both refer to
    // other plans by number instead of nesting them.
    return {
        D::key("enabled", &R::enabled),
        D::key("templateName", &R::templateName),
        D::key("weekPlanNo", &R::weekPlanNo),
        D::key("holidayGroupNo", &R::holidayGroupNo),
    };
}

template <class R>
schema::Schema planKeys() {
    return {schema::Def<R>::key("templateNo", &R::templateNo)};
}

template <class R>
schema::Schema holidayPlanKeys() {
    using D = schema::Def<R>;
    return {
        D::key("enabled", &R::enabled),
        D::key("beginDate", &R::beginDate),
        D::key("endDate", &R::endDate),
        D::key("HolidayPlanCfg", &R::HolidayPlanCfg),
    };
}

template <class R>
schema::Schema holidayGroupKeys() {
    using D = schema::Def<R>;
    return {
        D::key("enabled", &R::enabled),
        D::key("groupName", &R::groupName),
        D::key("holidayPlanNo", &R::holidayPlanNo),
    };
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(TimeSegmentConsu, "TimeSegment") { return segmentKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(TimeSegmentReturn) { return segmentKeys<Self>(); }
// The document name given here is "WeekPlanCfg", the same text as the list key in weekPlanKeys.
PROTOCOL_INBOUND_SCHEMA(WeekPlaConsu, "WeekPlanCfg") { return weekEntryKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(WeekPlaReturn) { return weekEntryKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(ModeWeekPlan, "ModeWeekPlan") { return weekPlanKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(ModeWeekPlanReturn) { return weekPlanKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(ModePlanTemplate, "ModePlanTemplate") { return templateKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(ModePlanTemplateReturn) { return templateKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(ModePlan, "ModePlan") { return planKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(ModePlanReturn) { return planKeys<Self>(); }
// The wrapper has one key whose value is the whole reply document, so its fields are reached
// through the ModeWeekPlan member.
PROTOCOL_REPLY_SCHEMA(ModeWeekPlanDataReturn) { return {key("ModeWeekPlan", &Self::ModeWeekPlan)}; }
PROTOCOL_REPLY_SCHEMA(ModePlanTemplateDataReturn) { return {key("ModePlanTemplate", &Self::ModePlanTemplate)}; }
PROTOCOL_REPLY_SCHEMA(ModePlanDataReturn) { return {key("ModePlan", &Self::ModePlan)}; }

// Holiday entries have no "week", so the shared keys are the complete schema and are wrapped
// directly.
PROTOCOL_INBOUND_SCHEMA(HolidayPla, "HolidayPla") { return schema::Schema(entryKeys<Self>()); }
PROTOCOL_REPLY_SCHEMA(HolidayPlaReturn) { return schema::Schema(entryKeys<Self>()); }
PROTOCOL_INBOUND_SCHEMA(ModeHolidayPlan, "ModeHolidayPlan") { return holidayPlanKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(ModeHolidayPlanReturn) { return holidayPlanKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(ModeHolidayGroup, "ModeHolidayGroup") { return holidayGroupKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(ModeHolidayGroupReturn) { return holidayGroupKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(ModeHolidayPlanDataReturn) { return {key("ModeHolidayPlan", &Self::ModeHolidayPlan)}; }
PROTOCOL_REPLY_SCHEMA(ModeHolidayGroupDataReturn) { return {key("ModeHolidayGroup", &Self::ModeHolidayGroup)}; }

}  // namespace protocol
