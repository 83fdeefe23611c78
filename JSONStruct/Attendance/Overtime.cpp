#include "JSONStruct/Attendance/Overtime.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(OvertimeConfig, "overtimeConfig") {
    return {
        key("levelsEnable", &Self::levelsEnable),
        key("day1Period", &Self::day1Period),
        key("day2Period", &Self::day2Period),
        key("day3Period", &Self::day3Period),
        key("day4Period", &Self::day4Period),
        key("day5Period", &Self::day5Period),
        key("day6Period", &Self::day6Period),
        key("day7Period", &Self::day7Period),
        key("level1Multiplier", &Self::level1Multiplier),
        key("level2Multiplier", &Self::level2Multiplier),
        key("level3Multiplier", &Self::level3Multiplier),
        key("weekendWorkEnable", &Self::weekendWorkEnable),
        key("weekendWorkAs", &Self::weekendWorkAs),
    };
}

PROTOCOL_REPLY_SCHEMA(OvertimeConfigResult) {
    return {
        key("levelsEnable", &Self::levelsEnable),
        key("defaultPeriod", &Self::defaultPeriod),
        key("day1Period", &Self::day1Period),
        key("day2Period", &Self::day2Period),
        key("day3Period", &Self::day3Period),
        key("day4Period", &Self::day4Period),
        key("day5Period", &Self::day5Period),
        key("day6Period", &Self::day6Period),
        key("day7Period", &Self::day7Period),
        key("level1Multiplier", &Self::level1Multiplier),
        key("level2Multiplier", &Self::level2Multiplier),
        key("level3Multiplier", &Self::level3Multiplier),
        key("weekendWorkEnable", &Self::weekendWorkEnable).fromIntValue(),
        key("weekendWorkAs", &Self::weekendWorkAs),
    };
}

PROTOCOL_REPLY_SCHEMA(OvertimeConfigResultData) {
    return {key("overtimeConfigResult", &Self::overtimeConfigResult)};
}

}  // namespace protocol
