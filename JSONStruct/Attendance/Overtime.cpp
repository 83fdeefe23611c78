/*
 * Maps the overtime setting to JSON for both directions. The request and the reply share the run
 * of weekday and multiplier keys and differ in the keys placed around it, which join puts together
 * in order.
 */
#include "JSONStruct/Attendance/Overtime.h"

#include "Protocol/JSONStruct/KeyRuns.h"

namespace protocol {

namespace {
// The period values of each weekday and the multipliers of the three levels.
template <class R>
std::vector<schema::Field> dayPeriodKeys() {
    using D = schema::Def<R>;
    // R must have every one of these members under the same name, or the call does not compile; a
    // key added here therefore needs a member in both records.
    return {
        D::key("day1Period", &R::day1Period),
        D::key("day2Period", &R::day2Period),
        D::key("day3Period", &R::day3Period),
        D::key("day4Period", &R::day4Period),
        D::key("day5Period", &R::day5Period),
        D::key("day6Period", &R::day6Period),
        D::key("day7Period", &R::day7Period),
        D::key("level1Multiplier", &R::level1Multiplier),
        D::key("level2Multiplier", &R::level2Multiplier),
        D::key("level3Multiplier", &R::level3Multiplier),
    };
}

using schema::join;
}  // namespace

PROTOCOL_INBOUND_SCHEMA(OvertimeConfig, "overtimeConfig") {
    return Schema(join({
        {key("levelsEnable", &Self::levelsEnable)},
        dayPeriodKeys<Self>(),
        {key("weekendWorkEnable", &Self::weekendWorkEnable), key("weekendWorkAs", &Self::weekendWorkAs)},
    }));
}

// Adds "defaultPeriod" after "levelsEnable". "weekendWorkEnable" is a double here, and fromInt()
// makes it take the integer value, so 1 is held as 1.0.
PROTOCOL_REPLY_SCHEMA(OvertimeConfigResult) {
    return Schema(join({
        {key("levelsEnable", &Self::levelsEnable), key("defaultPeriod", &Self::defaultPeriod)},
        dayPeriodKeys<Self>(),
        {
            key("weekendWorkEnable", &Self::weekendWorkEnable).fromInt(),
            key("weekendWorkAs", &Self::weekendWorkAs),
        },
    }));
}

PROTOCOL_REPLY_SCHEMA(OvertimeConfigResultData) {
    return {key("overtimeConfigResult", &Self::overtimeConfigResult)};
}

}  // namespace protocol
