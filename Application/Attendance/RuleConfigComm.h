/*
 * Groups the rule settings into four stateless classes with the same small vocabulary of get, set,
 * add and remove. Single settings have a get and set pair, while collections have add, query and
 * remove. Results come first in the argument list and the return value tells whether the call
 * succeeded.
 */
#pragma once
// Attendance rule settings: the basic rule, checkpoints, holidays and overtime.
#include <string>

#include "JSONStruct/Attendance/BasicRule.h"
#include "JSONStruct/Attendance/Checkpoints.h"
#include "JSONStruct/Attendance/Holidays.h"
#include "JSONStruct/Attendance/Overtime.h"

namespace svcbridge {

class BasicConfigComm {
public:
    static bool getInfo(protocol::BasicRuleResult& result);
    static bool setInfo(const protocol::BasicRule& rule);
};

class CheckpointConfigComm {
public:
    static bool addInfo(protocol::CheckpointResultData& result, const protocol::checkpoint& checkpoints);
    // Queries by condition; no read by single id is offered for checkpoints, as it is for
    // holidays.
    static bool getInfo(protocol::CheckPointQueryResult& result, const protocol::CheckPointCondition& condition);
    static bool removeInfo(protocol::CheckpointDeleteResultData& result,
                           const protocol::CheckPointDeleteCondition& condition);
};

class HolidayConfigComm {
public:
    static bool addInfo(protocol::HolidayResult& result, const protocol::Holiday& holiday);
    // The types of both arguments differ between the two overloads, so result and selector must be
    // paired correctly.
    static bool getInfo(protocol::HolidayQueryResult& result, const protocol::HolidayCondition& condition);
    // The id follows "holidays" directly, without a separator.
    static bool getInfo(protocol::HolidayInfoReslultData& result, const std::string& id);
    static bool removeInfo(protocol::HolidayDeleteResultData& result, const protocol::HolidayDeleteCondition& condition);
};

class OvertimeConfigComm {
public:
    static bool getInfo(protocol::OvertimeConfigResult& result);
    static bool setInfo(const protocol::OvertimeConfig& configuration);
};

}  // namespace svcbridge
