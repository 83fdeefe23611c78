/*
 * Binds the attendance rule, its reply and the basic report data to their keys. The rule's
 * settings sit in one shared run, so the request and the reply cannot drift apart in their
 * spelling.
 */
#include "JSONStruct/Attendance/BasicRule.h"

#include "Protocol/JSONStruct/KeyRuns.h"

namespace protocol {

namespace {
// R must have all twelve members under these names. A new setting therefore goes into this run and
// into both BasicRule and BasicRuleResult.
template <class R>
std::vector<schema::Field> basicRuleKeys() {
    using D = schema::Def<R>;
    return {
        D::key("weekBegin", &R::weekBegin),
        D::key("monthBegin", &R::monthBegin),
        D::key("weekSetting", &R::weekSetting),
        D::key("checkedInLateDuration", &R::checkedInLateDuration),
        D::key("checkedOutEarlyDuration", &R::checkedOutEarlyDuration),
        D::key("noCheckedInAs", &R::noCheckedInAs),
        D::key("noCheckedOutAs", &R::noCheckedOutAs),
        D::key("noCheckedInLateDuration", &R::noCheckedInLateDuration),
        D::key("noCheckedOutEarlyDuration", &R::noCheckedOutEarlyDuration),
        D::key("sysTime", &R::sysTime),
        D::key("isAllReaderAsCheckPoint", &R::isAllReaderAsCheckPoint),
        D::key("authenticationType", &R::authenticationType),
    };
}

using schema::join;
}  // namespace

PROTOCOL_INBOUND_SCHEMA(BasicRule, "basicRule") {
    return Schema(basicRuleKeys<Self>());
}

// Joins the shared run of twelve with two date keys, fourteen in all, on one level.
PROTOCOL_REPLY_SCHEMA(BasicRuleResult) {
    return Schema(join({
        basicRuleKeys<Self>(),
        {key("startDateTime", &Self::startDateTime), key("endDateTime", &Self::endDateTime)},
    }));
}

PROTOCOL_REPLY_SCHEMA(BasicRuleResultData) {
    return {key("basicRuleResult", &Self::basicRuleResult)};
}

// The report configuration is a nested object; the dates and the name lie beside it.
PROTOCOL_REPLY_SCHEMA(ReportBasicResult) {
    return {
        key("reportConfigResultData", &Self::reportConfigResultData),
        key("startDateTime", &Self::startDateTime),
        key("endDateTime", &Self::endDateTime),
        key("reportName", &Self::reportName),
    };
}

}  // namespace protocol
