/*
 * Describes the JSON of the attendance reports, from single rows up to the reply that wraps them.
 * Rows come first, with shared runs of keys for the person and for shortfalls. A holder then lists
 * the rows, and a wrapper puts that holder beside "reportBasic". Most of the row schemas are spelt
 * out, while the family table generates the wrappers and the plain holders at the end.
 */
#include "JSONStruct/Attendance/Reports.h"

#include "Protocol/JSONStruct/KeyRuns.h"

namespace protocol {

namespace {
using schema::join;

// Who the row is about: "JobNumber" to "Designation".
template <class R>
std::vector<schema::Field> staffKeys() {
    using D = schema::Def<R>;
    // A row can use this run only if it has all four members and wants them first and in this
    // order. Rows without "Designation", or with another key in between, list their keys
    // themselves.
    return {
        D::key("JobNumber", &R::JobNumber),
        D::key("Name", &R::Name),
        D::key("DepartName", &R::DepartName),
        D::key("Designation", &R::Designation),
    };
}

// The person's four keys followed by "Sex" and "Date", six in all, for rows that carry the date
// near the front.
template <class R>
std::vector<schema::Field> personKeys() {
    using D = schema::Def<R>;
    return join({staffKeys<R>(), {D::key("Sex", &R::Sex), D::key("Date", &R::Date)}});
}

// The keys of the absence, early-leave and lateness rows before their duration.
template <class R>
std::vector<schema::Field> shortfallKeys() {
    using D = schema::Def<R>;
    // "Date" is left out on purpose of this run: the rows that use it place the date after their
    // duration, which is also why they build on staffKeys and not on personKeys.
    return join({staffKeys<R>(),
                 {D::key("TimePeriod", &R::TimePeriod), D::key("CheckInTime", &R::CheckInTime),
                  D::key("CheckOutTime", &R::CheckOutTime)}});
}
}  // namespace

PROTOCOL_REPLY_SCHEMA(departmentParam) {
    return {
        key("DepartName", &Self::DepartName),
        key("PersonCounts", &Self::PersonCounts),
        key("ShouldTimes", &Self::ShouldTimes),
        key("RealTimes", &Self::RealTimes),
        key("LateTimes", &Self::LateTimes),
        key("EarlyTimes", &Self::EarlyTimes),
        key("AbsentTimes", &Self::AbsentTimes),
        key("OTTimes", &Self::OTTimes),
        key("VacateNameTimes", &Self::VacateNameTimes),
    };
}

// Six person keys and 13 of its own, so 19 in a row. Keys added to personKeys would appear here
// and in PunchPara and FirstInLastOutPara too.
PROTOCOL_REPLY_SCHEMA(DailyPara) {
    return Schema(join({
        personKeys<Self>(),
        {
            key("TPName", &Self::TPName),
            key("ShouldOnTime", &Self::ShouldOnTime),
            key("ShouldOffTime", &Self::ShouldOffTime),
            key("RealInTime", &Self::RealInTime),
            key("RealOutTime", &Self::RealOutTime),
            key("AttendanceDuration", &Self::AttendanceDuration),
            key("OverTimeDuration", &Self::OverTimeDuration),
            key("LateDuration", &Self::LateDuration),
            key("EarlyLeaveDuration", &Self::EarlyLeaveDuration),
            key("AbsenceDuration", &Self::AbsenceDuration),
            key("VacateDuration", &Self::VacateDuration),
            key("WorkStatus", &Self::WorkStatus),
            key("RecordsLis", &Self::RecordsLis),
        },
    }));
}

// "Ot" and "OT1" to "OT3" are told apart by the digit, not by letter case, since lookup ignores
// case; a further key spelt "OT" would collide with "Ot". "Statu" is the full key, and "Status"
// would not match it.
PROTOCOL_REPLY_SCHEMA(DayInf) {
    return {
        key("InOutTimes", &Self::InOutTimes),
        key("InTime", &Self::InTime),
        key("OutTime", &Self::OutTime),
        key("Ot", &Self::Ot),
        key("Late", &Self::Late),
        key("Early", &Self::Early),
        key("Total", &Self::Total),
        key("Rest", &Self::Rest),
        key("OT1", &Self::OT1),
        key("OT2", &Self::OT2),
        key("OT3", &Self::OT3),
        key("Absent", &Self::Absent),
        key("Due", &Self::Due),
        key("VacationIDs", &Self::VacationIDs),
        key("Vacations", &Self::Vacations),
        key("VacationsTime", &Self::VacationsTime),
        key("Statu", &Self::Statu),
    };
}

// "JoinDate" stands between "DepartName" and "Designation", so staffKeys would change the written
// order.
PROTOCOL_REPLY_SCHEMA(MonthPara) {
    return {
        key("JobNumber", &Self::JobNumber),
        key("Name", &Self::Name),
        key("DepartName", &Self::DepartName),
        key("JoinDate", &Self::JoinDate),
        key("Designation", &Self::Designation),
        key("DayInfoLis", &Self::DayInfoLis),
        key("Summary", &Self::Summary),
    };
}

PROTOCOL_REPLY_SCHEMA(MonthDutyPara) {
    return {
        key("DepartName", &Self::DepartName),
        key("Name", &Self::Name),
        key("DayStateLis", &Self::DayStateLis),
    };
}

// A holder with a second key, "WeekSetLis", beside its row list. The generated plain holder has
// room for one key only, so this one is written by hand.
PROTOCOL_REPLY_SCHEMA(MonthDutyParam) {
    return {key("monthDutyParamLis", &Self::monthDutyParamLis), key("WeekSetLis", &Self::WeekSetLis)};
}

// One time period of a punch row. MemberOperations.cpp also instantiates its list functions for
// this type, so a change to these keys shows there as well.
PROTOCOL_REPLY_SCHEMA(PunchTimePeriodRecor) {
    return {
        key("TPName", &Self::TPName),
        key("ShouldOn", &Self::ShouldOn),
        key("ShouldOff", &Self::ShouldOff),
        key("RecordsTimeLis", &Self::RecordsTimeLis),
    };
}

// Person keys first, then the periods as a single nested member, which makes seven keys.
PROTOCOL_REPLY_SCHEMA(PunchPara) {
    return Schema(join({
        personKeys<Self>(),
        {key("PunchTimePeriodRecordLis", &Self::PunchTimePeriodRecordLis)},
    }));
}

// Starts with the department and has no "JobNumber", so none of the shared runs fits.
PROTOCOL_REPLY_SCHEMA(StaffOnOf) {
    return {
        key("DepartName", &Self::DepartName),
        key("Name", &Self::Name),
        key("Date", &Self::Date),
        key("Shift", &Self::Shift),
        key("Period", &Self::Period),
        key("CheckInTime", &Self::CheckInTime),
        key("CheckOutTime", &Self::CheckOutTime),
    };
}

PROTOCOL_REPLY_SCHEMA(FirstInLastOutPara) {
    return Schema(join({
        personKeys<Self>(),
        {
            key("TPName", &Self::TPName),
            key("ShouldOn", &Self::ShouldOn),
            key("ShouldOff", &Self::ShouldOff),
            key("RealOn", &Self::RealOn),
            key("RealOff", &Self::RealOff),
        },
    }));
}

PROTOCOL_REPLY_SCHEMA(MonthOvertimeDetailPara) {
    return {
        key("JobNumber", &Self::JobNumber),
        key("Name", &Self::Name),
        key("DayOTHours", &Self::DayOTHours),
        key("WeekDayOTHours", &Self::WeekDayOTHours),
        key("WeekEndOTHours", &Self::WeekEndOTHours),
        key("HolidayOTHours", &Self::HolidayOTHours),
        key("TotalOTHours", &Self::TotalOTHours),
    };
}

PROTOCOL_REPLY_SCHEMA(MonthOvertimePara) {
    return {
        key("JobNumber", &Self::JobNumber),
        key("Name", &Self::Name),
        key("DepartName", &Self::DepartName),
        key("WeekDayOTTimes", &Self::WeekDayOTTimes),
        key("WeekEndOTTimes", &Self::WeekEndOTTimes),
        key("HolidayOTTimes", &Self::HolidayOTTimes),
        key("TotalOTTimes", &Self::TotalOTTimes),
    };
}

// "AbnormalState" and "State" are separate keys; whole keys are compared, so one never matches the
// other.
PROTOCOL_REPLY_SCHEMA(AbnormalPara) {
    return {
        key("JobNumber", &Self::JobNumber),
        key("Name", &Self::Name),
        key("DepartName", &Self::DepartName),
        key("AbnormalState", &Self::AbnormalState),
        key("State", &Self::State),
        key("StartDateTime", &Self::StartDateTime),
        key("EndDateTime", &Self::EndDateTime),
        key("TimeDuration", &Self::TimeDuration),
        key("Date", &Self::Date),
    };
}

// Nine keys: seven from shortfallKeys, then the duration and the date. The early-leave and
// lateness rows have the same shape and differ only in the name of the duration key.
PROTOCOL_REPLY_SCHEMA(AbsencePara) {
    return Schema(join({
        shortfallKeys<Self>(),
        {key("AbsenceDuration", &Self::AbsenceDuration), key("Date", &Self::Date)},
    }));
}

PROTOCOL_REPLY_SCHEMA(EarlyLeavePara) {
    return Schema(join({
        shortfallKeys<Self>(),
        {key("EarlyLeaveDuration", &Self::EarlyLeaveDuration), key("Date", &Self::Date)},
    }));
}

PROTOCOL_REPLY_SCHEMA(LatePara) {
    return Schema(join({
        shortfallKeys<Self>(),
        {key("LateDuration", &Self::LateDuration), key("Date", &Self::Date)},
    }));
}

// Has one "DateTime" in place of a "Date", and no "Designation", which rules out staffKeys.
PROTOCOL_REPLY_SCHEMA(SuplementPara) {
    return {
        key("JobNumber", &Self::JobNumber),
        key("Name", &Self::Name),
        key("DepartName", &Self::DepartName),
        key("TimePeriod", &Self::TimePeriod),
        key("CheckInTime", &Self::CheckInTime),
        key("CheckOutTime", &Self::CheckOutTime),
        key("SupplementType", &Self::SupplementType),
        key("DateTime", &Self::DateTime),
    };
}

PROTOCOL_REPLY_SCHEMA(VacationPara) {
    return {
        key("JobNumber", &Self::JobNumber),
        key("Name", &Self::Name),
        key("DepartName", &Self::DepartName),
        key("VacateType", &Self::VacateType),
        key("VacateMainType", &Self::VacateMainType),
        key("VacateSubType", &Self::VacateSubType),
        key("Date", &Self::Date),
        key("StartTime", &Self::StartTime),
        key("EndTime", &Self::EndTime),
    };
}

// Each report's list holder and wrapper, from the family table.
#define ATTENDANCE_REPORT_HOLDER_Plain(HOLDER, ROWKEY) \
    PROTOCOL_REPLY_SCHEMA(HOLDER) { return {key(#ROWKEY, &Self::ROWKEY)}; }
// Expands to nothing, so a holder marked Own must have its schema written by hand, as
// MonthDutyParam has above; a holder with both would be defined twice.
#define ATTENDANCE_REPORT_HOLDER_Own(HOLDER, ROWKEY)
// KIND is pasted onto the macro name and so has to be exactly Plain or Own. The key text is made
// from the member's name with #, which means that renaming such a member also renames its JSON
// key. Each wrapper writes its holder first and "reportBasic" second, the key ParseReportBasic
// looks for.
#define ATTENDANCE_REPORT_DEFINE(KIND, ROW, HOLDER, ROWKEY, WRAPPER, HOLDERKEY) \
    ATTENDANCE_REPORT_HOLDER_##KIND(HOLDER, ROWKEY)                           \
    PROTOCOL_REPLY_SCHEMA(WRAPPER) {                                            \
        return {key(#HOLDERKEY, &Self::HOLDERKEY), key("reportBasic", &Self::reportBasic)}; \
    }
// A Plain entry yields two schemas here, holder and wrapper, and an Own entry just the wrapper.
// The helper macros are expanded at this line, so they may be undefined only after it.
ATTENDANCE_REPORT_FAMILIES(ATTENDANCE_REPORT_DEFINE)
#undef ATTENDANCE_REPORT_DEFINE
#undef ATTENDANCE_REPORT_HOLDER_Own
#undef ATTENDANCE_REPORT_HOLDER_Plain

}  // namespace protocol
