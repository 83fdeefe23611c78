/*
 * Holds the plan documents as plain value records. In each family an outer record with its own
 * enable flag owns a list of entries, and every entry has a flag and one time segment of its own.
 * Templates and groups refer to other plans by number instead of containing them, so a reader must
 * look up the referenced document separately. Members start false, zero or empty, which leaves a
 * default-built plan disabled.
 */
#pragma once
// Verify-mode, door-status and user-right plans by day of the week, holiday and time segment.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// The begin and end time of one plan entry, as the device writes them.
struct Korva_TimeSegment : IInboundData {
    // Both times are text, so an unset segment is two empty strings, not midnight.
    std::string beginTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(Korva_TimeSegment)
};

// One entry of a verify-mode week plan. It holds a single segment, so a day with several periods
// takes several entries with the same week, told apart by id.
struct Korva_VerifyWeekPlan : IInboundData {
    std::string week;
    int id = 0;
    bool enable = false;
    std::string verifyMode;
    Korva_TimeSegment TimeSegment;
    PROTOCOL_INBOUND_RECORD(Korva_VerifyWeekPlan)
};

struct Korva_VerifyWeekPlanCfg : IInboundData {
    // Separate from the flags of the entries: the record can hold enabled entries while the plan
    // itself is disabled.
    bool enable = false;
    std::vector<Korva_VerifyWeekPlan> WeekPlanCfg;
    PROTOCOL_INBOUND_RECORD(Korva_VerifyWeekPlanCfg)
};

struct Korva_VerifyPlanTemplate : IInboundData {
    bool enable = false;
    std::string templateName;
    int weekPlanNo = 0;
    // Text, while the week plan number beside it is an int; an unset group is therefore empty and
    // not 0.
    std::string holidayGroupNo;
    PROTOCOL_INBOUND_RECORD(Korva_VerifyPlanTemplate)
};

// Refers to a plan template by its number alone.
struct Korva_CardReaderPlan : IInboundData {
    int templateNo = 0;
    PROTOCOL_INBOUND_RECORD(Korva_CardReaderPlan)
};

struct Korva_DoorStatusWeekPlan : IInboundData {
    std::string week;
    int id = 0;
    bool enable = false;
    std::string doorStatus;
    Korva_TimeSegment TimeSegment;
    PROTOCOL_INBOUND_RECORD(Korva_DoorStatusWeekPlan)
};

struct Korva_DoorStatusWeekPlanCfg : IInboundData {
    bool enable = false;
    std::vector<Korva_DoorStatusWeekPlan> WeekPlanCfg;
    PROTOCOL_INBOUND_RECORD(Korva_DoorStatusWeekPlanCfg)
};

// The door-status week entry without the day: the dates come from the record that holds the list.
struct Korva_doorStatusHolidayPlan : IInboundData {
    int id = 0;
    bool enable = false;
    std::string doorStatus;
    Korva_TimeSegment TimeSegment;
    PROTOCOL_INBOUND_RECORD(Korva_doorStatusHolidayPlan)
};

struct Korva_DoorStatusHolidayPlanCfg : IInboundData {
    bool enable = false;
    // The date range applies to the whole list, since the entries below carry times but no dates.
    std::string beginDate;
    std::string endDate;
    std::vector<Korva_doorStatusHolidayPlan> HolidayPlanCfg;
    PROTOCOL_INBOUND_RECORD(Korva_DoorStatusHolidayPlanCfg)
};

struct Korva_DoorStatusHolidayGroupCfg : IInboundData {
    bool enable = false;
    std::string groupName;
    // Text like holidayGroupNo in the templates, not an int, so code that needs numbers has to
    // convert it.
    std::string holidayPlanNo;
    PROTOCOL_INBOUND_RECORD(Korva_DoorStatusHolidayGroupCfg)
};

struct Korva_DoorStatusPlanTemplate : IInboundData {
    bool enable = false;
    std::string templateName;
    int weekPlanNo = 0;
    std::string holidayGroupNo;
    PROTOCOL_INBOUND_RECORD(Korva_DoorStatusPlanTemplate)
};

struct Korva_DoorStatusPlan : IInboundData {
    int templateNo = 0;
    PROTOCOL_INBOUND_RECORD(Korva_DoorStatusPlan)
};

struct Korva_UserRightWeekPlan : IInboundData {
    std::string week;
    int id = 0;
    bool enable = false;
    Korva_TimeSegment TimeSegment;
    // A flag of its own, so a count of 0 can be told apart from a count that is not in use.
    bool authenticationTimesEnabled = false;
    int authenticationTimes = 0;
    PROTOCOL_INBOUND_RECORD(Korva_UserRightWeekPlan)
};

struct Korva_UserRightWeekPlanCfg : IInboundData {
    bool enable = false;
    std::vector<Korva_UserRightWeekPlan> WeekPlanCfg;
    PROTOCOL_INBOUND_RECORD(Korva_UserRightWeekPlanCfg)
};

struct Korva_UserRightHolidayPlan : IInboundData {
    int id = 0;
    bool enable = false;
    Korva_TimeSegment TimeSegment;
    bool authenticationTimesEnabled = false;
    int authenticationTimes = 0;
    PROTOCOL_INBOUND_RECORD(Korva_UserRightHolidayPlan)
};

struct Korva_UserRightHolidayPlanCfg : IInboundData {
    bool enable = false;
    std::string holidayPlanName;
    std::string beginDate;
    std::string endDate;
    std::vector<Korva_UserRightHolidayPlan> HolidayPlanCfg;
    PROTOCOL_INBOUND_RECORD(Korva_UserRightHolidayPlanCfg)
};

// Extends the door-status holiday group's fields with an operation type and two lists of numbers;
// both lists are empty by default.
struct Korva_UserRightHolidayGroupCfg : IInboundData {
    bool enable = false;
    std::string groupName;
    std::string holidayPlanNo;
    std::string operateType;
    std::vector<int> terminalNoList;
    std::vector<int> orgNoList;
    PROTOCOL_INBOUND_RECORD(Korva_UserRightHolidayGroupCfg)
};

struct Korva_UserRightPlanTemplate : IInboundData {
    bool enable = false;
    std::string templateName;
    int weekPlanNo = 0;
    std::string holidayGroupNo;
    PROTOCOL_INBOUND_RECORD(Korva_UserRightPlanTemplate)
};

}  // namespace protocol
