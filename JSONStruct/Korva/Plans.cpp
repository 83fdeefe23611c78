/*
 * Maps the plan records to their JSON keys. A template points to a week plan and a holiday group
 * by number, a holiday group points to holiday plans, and week and holiday plans hold lists of
 * entries with a time segment. These links are plain values, not nested records, so each document
 * stands alone and the referenced one has its own schema. Key runs that several records share come
 * from two helper templates, which reach the members of the record type they are given.
 */
#include "JSONStruct/Korva/Plans.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// Serves the verify-mode, door-status and user-right templates, whose keys are the same. R must
// have all four members under these exact names, or the instantiation does not compile.
template <class R>
std::vector<schema::Field> planTemplateKeys() {
    using D = schema::Def<R>;
    return {D::key("enable", &R::enable), D::key("templateName", &R::templateName),
            D::key("weekPlanNo", &R::weekPlanNo), D::key("holidayGroupNo", &R::holidayGroupNo)};
}

// One entry of a week plan: the day, then what the entries of holiday plans hold as well.
template <class R>
std::vector<schema::Field> weekEntryKeys(const char* stateKey, std::string R::*state) {
    using D = schema::Def<R>;
    // The state key and its member are parameters because the two callers differ only there.
    // Called with "verifyMode", the run is week, id, enable, verifyMode, TimeSegment; door status
    // puts "doorStatus" in the same place.
    return {D::key("week", &R::week), D::key("id", &R::id), D::key("enable", &R::enable),
            D::key(stateKey, state), D::key("TimeSegment", &R::TimeSegment)};
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(Korva_TimeSegment, "TimeSegment") {
    return {
        key("beginTime", &Self::beginTime),
        key("endTime", &Self::endTime),
    };
}

// The week entries of all three plan families use the name "WeekPlanCfg", so the name alone does
// not tell which record is meant.
PROTOCOL_INBOUND_SCHEMA(Korva_VerifyWeekPlan, "WeekPlanCfg") {
    return weekEntryKeys<Self>("verifyMode", &Self::verifyMode);
}

PROTOCOL_INBOUND_SCHEMA(Korva_VerifyWeekPlanCfg, "VerifyWeekPlanCfg") {
    return {
        key("enable", &Self::enable),
        key("WeekPlanCfg", &Self::WeekPlanCfg),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_VerifyPlanTemplate, "VerifyPlanTemplate") {
    return planTemplateKeys<Self>();
}

PROTOCOL_INBOUND_SCHEMA(Korva_CardReaderPlan, "CardReaderPlan") {
    return {
        key("templateNo", &Self::templateNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_DoorStatusWeekPlan, "WeekPlanCfg") {
    return weekEntryKeys<Self>("doorStatus", &Self::doorStatus);
}

PROTOCOL_INBOUND_SCHEMA(Korva_DoorStatusWeekPlanCfg, "DoorStatusWeekPlanCfg") {
    return {
        key("enable", &Self::enable),
        key("WeekPlanCfg", &Self::WeekPlanCfg),
    };
}

// Lists its keys by hand because a holiday entry has no week member, which weekEntryKeys would
// require.
PROTOCOL_INBOUND_SCHEMA(Korva_doorStatusHolidayPlan, "HolidayPlanCfg") {
    return {
        key("id", &Self::id),
        key("enable", &Self::enable),
        key("doorStatus", &Self::doorStatus),
        key("TimeSegment", &Self::TimeSegment),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_DoorStatusHolidayPlanCfg, "DoorStatusHolidayPlanCfg") {
    return {
        key("enable", &Self::enable),
        key("beginDate", &Self::beginDate),
        key("endDate", &Self::endDate),
        key("HolidayPlanCfg", &Self::HolidayPlanCfg),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_DoorStatusHolidayGroupCfg, "DoorStatusHolidayGroupCfg") {
    return {
        key("enable", &Self::enable),
        key("groupName", &Self::groupName),
        key("holidayPlanNo", &Self::holidayPlanNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_DoorStatusPlanTemplate, "DoorStatusPlanTemplate") {
    return planTemplateKeys<Self>();
}

PROTOCOL_INBOUND_SCHEMA(Korva_DoorStatusPlan, "DoorStatusPlan") {
    return {
        key("templateNo", &Self::templateNo),
    };
}

// Does not use weekEntryKeys: these entries have no state text, and two authentication keys follow
// the segment.
PROTOCOL_INBOUND_SCHEMA(Korva_UserRightWeekPlan, "WeekPlanCfg") {
    return {
        key("week", &Self::week),
        key("id", &Self::id),
        key("enable", &Self::enable),
        key("TimeSegment", &Self::TimeSegment),
        key("authenticationTimesEnabled", &Self::authenticationTimesEnabled),
        key("authenticationTimes", &Self::authenticationTimes),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_UserRightWeekPlanCfg, "UserRightWeekPlanCfg") {
    return {
        key("enable", &Self::enable),
        key("WeekPlanCfg", &Self::WeekPlanCfg),
    };
}

// Same keys as the user-right week entry, less the day.
PROTOCOL_INBOUND_SCHEMA(Korva_UserRightHolidayPlan, "HolidayPlanCfg") {
    return {
        key("id", &Self::id),
        key("enable", &Self::enable),
        key("TimeSegment", &Self::TimeSegment),
        key("authenticationTimesEnabled", &Self::authenticationTimesEnabled),
        key("authenticationTimes", &Self::authenticationTimes),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_UserRightHolidayPlanCfg, "UserRightHolidayPlanCfg") {
    return {
        key("enable", &Self::enable),
        key("holidayPlanName", &Self::holidayPlanName),
        key("beginDate", &Self::beginDate),
        key("endDate", &Self::endDate),
        key("HolidayPlanCfg", &Self::HolidayPlanCfg),
    };
}

// Has three keys more than the door-status holiday group: the operation type and the two number
// lists.
PROTOCOL_INBOUND_SCHEMA(Korva_UserRightHolidayGroupCfg, "UserRightHolidayGroupCfg") {
    return {
        key("enable", &Self::enable),
        key("groupName", &Self::groupName),
        key("holidayPlanNo", &Self::holidayPlanNo),
        key("operateType", &Self::operateType),
        key("terminalNoList", &Self::terminalNoList),
        key("orgNoList", &Self::orgNoList),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_UserRightPlanTemplate, "UserRightPlanTemplate") {
    return planTemplateKeys<Self>();
}

}  // namespace protocol
