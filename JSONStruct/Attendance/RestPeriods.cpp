/*
 * Maps the members of the rest-period records to their keys. Two templates hold the key runs that
 * several records share, and each schema either wraps such a run alone or joins it with the keys
 * that belong only to its record. A key added to restPeriodKeys therefore appears in four records
 * at once, and all four need a member of that name.
 */
#include "JSONStruct/Attendance/RestPeriods.h"

#include "Protocol/JSONStruct/KeyRuns.h"

namespace protocol {

namespace {
// The keys every rest-period record has after its identifier, in writer order. The request record
// holds the name in name_ beside its name(); the reply records in name.
template <class R>
std::vector<schema::Field> restPeriodKeys(std::string R::*name) {
    using D = schema::Def<R>;
    // Only the name member is passed in; the other thirteen are looked up by name in R, so a
    // record that lacks one fails to compile.
    return {
        D::key("name", name),
        D::key("startTime", &R::startTime),
        D::key("realStartTime", &R::realStartTime),
        D::key("stopTime", &R::stopTime),
        D::key("realSopTime", &R::realSopTime),
        D::key("duration", &R::duration),
        D::key("calculation", &R::calculation),
        D::key("restEarly", &R::restEarly),
        D::key("eralyType", &R::eralyType),
        D::key("restLate", &R::restLate),
        D::key("lateType", &R::lateType),
        D::key("statisticMode", &R::statisticMode),
        D::key("deviceAttendanceEnable", &R::deviceAttendanceEnable),
        D::key("validTime", &R::validTime),
    };
}

// Shared by the result of a configuration and by each element of a delete reply, which both pair
// an id with a flag.
template <class R>
std::vector<schema::Field> outcomeKeys() {
    using D = schema::Def<R>;
    return {
        D::key("id", &R::id),
        D::key("result", &R::result),
    };
}

using schema::join;
}  // namespace

PROTOCOL_REPLY_SCHEMA(RestPeriod) {
    return Schema(join({{key("id", &Self::id)}, restPeriodKeys<Self>(&Self::name)}));
}

// Sixteen keys: id first, the fourteen shared ones, then RestRecord at the end.
PROTOCOL_REPLY_SCHEMA(RestPeriodt) {
    return Schema(join({
        {key("id", &Self::id)},
        restPeriodKeys<Self>(&Self::name),
        {key("RestRecord", &Self::RestRecord)},
    }));
}

// No id key here, so the body alone does not tell which rest period is meant. The text from name_
// still goes under the key "name".
PROTOCOL_INBOUND_SCHEMA(AddRestPeriod, "addRestPeriod") {
    return Schema(restPeriodKeys<Self>(&Self::name_));
}

PROTOCOL_REPLY_SCHEMA(GetRestPeriodID) {
    return Schema(restPeriodKeys<Self>(&Self::name));
}

PROTOCOL_REPLY_SCHEMA(RestPeriodConfigResult) {
    return Schema(outcomeKeys<Self>());
}

PROTOCOL_REPLY_SCHEMA(RestPeriodConfigResultData) {
    return {key("restPeriodConfigResult", &Self::restPeriodConfigResult)};
}

// notRecorded() is set key by key: this list and both restPeriod lists below have it, the
// single-object wrappers do not.
PROTOCOL_REPLY_SCHEMA(RestPeriodListData) {
    return {key("restPeriodList", &Self::restPeriodList).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(GetRestPeriodIDData) {
    return {key("getRestPeriodID", &Self::getRestPeriodID)};
}

PROTOCOL_INBOUND_SCHEMA(RestPeriodConfigDelete, "restPeriodConfigDelete") {
    return {key("restPeriod", &Self::restPeriod).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(RestPe) {
    return Schema(outcomeKeys<Self>());
}

PROTOCOL_REPLY_SCHEMA(RestPeriodConfigDeleteResult) {
    return {key("restPeriod", &Self::restPeriod).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(RestPeriodConfigDeleteResultData) {
    return {key("restPeriodConfigDeleteResult", &Self::restPeriodConfigDeleteResult)};
}

}  // namespace protocol
