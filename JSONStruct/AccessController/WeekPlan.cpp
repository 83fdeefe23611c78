/*
 * Binds the key names of week plans, holidays, holiday groups and plan templates, for the reply
 * documents and for their request twins. The key lists are templates over the record type, so both
 * sides share one list; the schemas at the end choose the type and pass what differs, namely
 * whether the list key is recorded and how the applyResType key is spelled. Members are taken by
 * name, so one renamed in a single twin stops the shared template from compiling for it.
 */
#include "JSONStruct/AccessController/WeekPlan.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
using schema::Field;

// The reply documents leave their list keys out of the present keys; the request twins record them.
Field recordedIf(bool recorded, Field list) { return recorded ? list : list.notRecorded(); }

// Self and the bare key() belong to the schema macros, so the templates here bind members through
// schema::Def<R> instead.
template <class R>
schema::Schema timeGroupKeys() {
    using D = schema::Def<R>;
    return {
        D::key("timeSegements", &R::timeSegements),
        D::key("authenticationTimesEnabled", &R::authenticationTimesEnabled),
        D::key("authenticationTimes", &R::authenticationTimes),
    };
}

// The applyResType key is a parameter because the twins spell it differently: ACWeekPlanInfo
// passes it plain, WeekPlanInfoDetail with a blank at the end. The member behind it has the same
// name in both.
template <class R>
schema::Schema weekPlanKeys(const char* applyResTypeKey, bool listRecorded) {
    using D = schema::Def<R>;
    return {
        D::key("weekPlanGuid", &R::weekPlanGuid),
        D::key("weekPlanName", &R::weekPlanName),
        D::key("weekPlanIndex", &R::weekPlanIndex),
        D::key(applyResTypeKey, &R::applyResType),
        recordedIf(listRecorded, D::key("weekPlanTimeGroup", &R::weekPlanTimeGroup)),
        D::key("remark", &R::remark),
    };
}

// A holiday's keys before its authentication-times settings.
template <class R>
std::vector<Field> holidayKeys(const char* applyResTypeKey) {
    using D = schema::Def<R>;
    // Returned as a vector and not as a Schema, so that holidayWithAuthenticationKeys can append
    // to it.
    return {
        D::key("holidayGuid", &R::holidayGuid),
        D::key("holidayGroupGuid", &R::holidayGroupGuid),
        D::key("holidayIndex", &R::holidayIndex),
        D::key(applyResTypeKey, &R::applyResType),
        D::key("timeSegements", &R::timeSegements),
        D::key("startDate", &R::startDate),
        D::key("endDate", &R::endDate),
    };
}

// Gives the seven keys of holidayKeys plus two, nine in all. R must have both authentication
// members; HolidayInfoDetail has neither, so its schema calls holidayKeys directly.
template <class R>
std::vector<Field> holidayWithAuthenticationKeys(const char* applyResTypeKey) {
    using D = schema::Def<R>;
    std::vector<Field> fields = holidayKeys<R>(applyResTypeKey);
    fields.push_back(D::key("authenticationTimesEnabled", &R::authenticationTimesEnabled));
    fields.push_back(D::key("authenticationTimes", &R::authenticationTimes));
    return fields;
}

// Both twins use the plain "applyResType" for the group itself. In a request the group therefore
// has the key without the blank, while each HolidayDetail in its holidayList has the key with it.
template <class R>
schema::Schema holidayGroupKeys(bool listRecorded) {
    using D = schema::Def<R>;
    return {
        D::key("holidayGroupGuid", &R::holidayGroupGuid),
        D::key("HolidayGroupName", &R::HolidayGroupName),
        D::key("holidayGroupIndex", &R::holidayGroupIndex),
        D::key("applyResType", &R::applyResType),
        recordedIf(listRecorded, D::key("holidayList", &R::holidayList)),
        D::key("remark", &R::remark),
    };
}

template <class R>
schema::Schema holidayGroupGuidKeys() {
    using D = schema::Def<R>;
    return {D::key("holidayGroupGuid", &R::holidayGroupGuid)};
}

// "ApplyResType" starts with a capital here, in key and member alike, so it is a different key
// from the one used by plans and holidays.
template <class R>
schema::Schema planTemplateKeys(bool listRecorded) {
    using D = schema::Def<R>;
    return {
        D::key("planTemplateGuid", &R::planTemplateGuid),
        D::key("planTemplateName", &R::planTemplateName),
        D::key("planIndex", &R::planIndex),
        D::key("ApplyResType", &R::ApplyResType),
        D::key("weekPlanGuid", &R::weekPlanGuid),
        recordedIf(listRecorded, D::key("holidayGroupGuidList", &R::holidayGroupGuidList)),
        D::key("remark", &R::remark),
    };
}
}  // namespace

// ---- reply documents ----

PROTOCOL_REPLY_SCHEMA(ACWeekPlanTimeGroup) { return timeGroupKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(ACWeekPlanInfo) { return weekPlanKeys<Self>("applyResType", false); }
PROTOCOL_REPLY_SCHEMA(ACHolidayInfo) { return holidayWithAuthenticationKeys<Self>("applyResType"); }
PROTOCOL_REPLY_SCHEMA(ACHolidayGroupInfo) { return holidayGroupKeys<Self>(false); }
PROTOCOL_REPLY_SCHEMA(ACHolidayGroupGuid) { return holidayGroupGuidKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(ACPlanTemplateInfo) { return planTemplateKeys<Self>(false); }

PROTOCOL_REPLY_SCHEMA(ACWeekPlanInfoData) { return {key("weekPlanInfo", &Self::weekPlanInfo)}; }
PROTOCOL_REPLY_SCHEMA(ACHolidayInfoData) { return {key("holidayInfo", &Self::holidayInfo)}; }
PROTOCOL_REPLY_SCHEMA(ACHolidayGroupInfoData) { return {key("holidayGroupInfo", &Self::holidayGroupInfo)}; }
PROTOCOL_REPLY_SCHEMA(ACPlanTemplateInfoData) { return {key("planTemplateInfo", &Self::planTemplateInfo)}; }

// ---- request twins ----

PROTOCOL_INBOUND_SCHEMA(WeekPlanTimeGroupDetail, "weekPlanTimeG") { return timeGroupKeys<Self>(); }
// The blank inside the quotes is part of the key in this schema and the next two; trimming it
// would bind the member to another key.
PROTOCOL_INBOUND_SCHEMA(WeekPlanInfoDetail, "weekPlanInfo") { return weekPlanKeys<Self>("applyResType ", true); }
PROTOCOL_INBOUND_SCHEMA(HolidayDetail, "holiday") { return holidayWithAuthenticationKeys<Self>("applyResType "); }
PROTOCOL_INBOUND_SCHEMA(HolidayInfoDetail, "holidayInfo") { return holidayKeys<Self>("applyResType "); }
PROTOCOL_INBOUND_SCHEMA(HolidayGroupInfoDetail, "holidayGroupInfo") { return holidayGroupKeys<Self>(true); }
PROTOCOL_INBOUND_SCHEMA(HolidayGroupGuidDetail, "holidayGroupGuid") { return holidayGroupGuidKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(PlanTemplateInfoDetail, "planTemplateInfo") { return planTemplateKeys<Self>(true); }

}  // namespace protocol
