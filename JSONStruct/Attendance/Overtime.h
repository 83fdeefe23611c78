/*
 * Holds the overtime setting as it arrives and as it is returned. The two structs are separate
 * types without a shared base, so a value is carried from one to the other member by member, and
 * the schemas in Overtime.cpp give both the same weekday and multiplier keys.
 */
#pragma once
// Overtime setting: enabled levels, period values per weekday, level multipliers and weekend work.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct OvertimeConfig : IInboundData {
    // The list has no fixed length and need not match the three multipliers, so check its size
    // before indexing. Elements of a vector of bool are packed, and no bool pointer or reference
    // to one can be taken.
    std::vector<bool> levelsEnable;
    std::vector<double> day1Period;
    std::vector<double> day2Period;
    std::vector<double> day3Period;
    std::vector<double> day4Period;
    std::vector<double> day5Period;
    std::vector<double> day6Period;
    std::vector<double> day7Period;
    double level1Multiplier = 0.0;
    double level2Multiplier = 0.0;
    double level3Multiplier = 0.0;
    bool weekendWorkEnable = false;
    int weekendWorkAs = 0;
    PROTOCOL_INBOUND_RECORD(OvertimeConfig)
};

struct OvertimeConfigResult : IReturnData {
    std::vector<bool> levelsEnable;
    std::vector<double> defaultPeriod;
    std::vector<double> day1Period;
    std::vector<double> day2Period;
    std::vector<double> day3Period;
    std::vector<double> day4Period;
    std::vector<double> day5Period;
    std::vector<double> day6Period;
    std::vector<double> day7Period;
    double level1Multiplier = 0.0;
    double level2Multiplier = 0.0;
    double level3Multiplier = 0.0;
    double weekendWorkEnable = 0.0;  // the integer value, held as a number
    int weekendWorkAs = 0;
    PROTOCOL_RECORD(OvertimeConfigResult)
};

struct OvertimeConfigResultData : IReturnData {
    OvertimeConfigResult overtimeConfigResult;
    PROTOCOL_RECORD(OvertimeConfigResultData)
};

}  // namespace protocol
