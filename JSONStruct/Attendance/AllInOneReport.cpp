/*
 * Gives each member of an attendance row a key spelled exactly like the member, then places the
 * rows beside the basic report data. The pairs follow the declaration order of the struct, which
 * makes the two lists easy to compare.
 */
#include "JSONStruct/Attendance/AllInOneReport.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// A new column needs a member in the header and a pair here. A member without a pair still
// compiles but stays outside the schema, and a misspelled key string is not caught by the compiler
// either, whereas a wrong member name is.
PROTOCOL_REPLY_SCHEMA(AllInOneReport) {
    // Keys follow the member names, not the element types: DayStat holds AttendanceStatus entries
    // and RestPeriod holds RestPeriodt entries. Renaming an element type therefore leaves the keys
    // alone.
    return {
        key("JobNumber", &Self::JobNumber),
        key("Name", &Self::Name),
        key("DepartName", &Self::DepartName),
        key("Designation", &Self::Designation),
        key("Sex", &Self::Sex),
        key("JoinDate", &Self::JoinDate),
        key("Shift", &Self::Shift),
        key("TimePeriod", &Self::TimePeriod),
        key("CheckInTime", &Self::CheckInTime),
        key("CheckOutTime", &Self::CheckOutTime),
        key("Date", &Self::Date),
        key("StartDateTime", &Self::StartDateTime),
        key("EndDateTime", &Self::EndDateTime),
        key("StartTime", &Self::StartTime),
        key("EndTime", &Self::EndTime),
        key("WorkDuration", &Self::WorkDuration),
        key("AttendanceDuration", &Self::AttendanceDuration),
        key("SupplementType", &Self::SupplementType),
        key("SupplementDateTime", &Self::SupplementDateTime),
        key("VacateDuration", &Self::VacateDuration),
        key("VacateType", &Self::VacateType),
        key("VacateMainType", &Self::VacateMainType),
        key("VacateSubType", &Self::VacateSubType),
        key("LateDuration", &Self::LateDuration),
        key("EarlyLeaveDuration", &Self::EarlyLeaveDuration),
        key("AbsenceDuration", &Self::AbsenceDuration),
        key("AbnormalState", &Self::AbnormalState),
        key("TimeDuration", &Self::TimeDuration),
        key("State", &Self::State),
        key("WeekDayOTDuration", &Self::WeekDayOTDuration),
        key("WeekEndOTDuration", &Self::WeekEndOTDuration),
        key("HolidayOTDuration", &Self::HolidayOTDuration),
        key("TotalOTDuration", &Self::TotalOTDuration),
        key("DayOTH", &Self::DayOTH),
        key("TPName", &Self::TPName),
        key("ShouldOn", &Self::ShouldOn),
        key("ShouldOff", &Self::ShouldOff),
        key("RealOn", &Self::RealOn),
        key("RealOff", &Self::RealOff),
        key("PunchTimePeriodRecor", &Self::PunchTimePeriodRecor),
        key("DayStat", &Self::DayStat),
        key("DayInf", &Self::DayInf),
        key("Summary", &Self::Summary),
        key("WorkStatus", &Self::WorkStatus),
        key("Record", &Self::Record),
        key("PersonCounts", &Self::PersonCounts),
        key("ShouldTimes", &Self::ShouldTimes),
        key("RealTimes", &Self::RealTimes),
        key("LateTimes", &Self::LateTimes),
        key("EarlyTimes", &Self::EarlyTimes),
        key("AbsentTimes", &Self::AbsentTimes),
        key("LeaveTimes", &Self::LeaveTimes),
        key("OTTimes", &Self::OTTimes),
        key("VacateNameT", &Self::VacateNameT),
        key("RestPeriod", &Self::RestPeriod),
    };
}

// Here &Self::AllInOneReport is the vector of rows, not the row type of the same name. The key
// reportBasic starts in lower case, unlike the row keys, and comes last.
PROTOCOL_REPLY_SCHEMA(AllInOneReportData) {
    return {key("AllInOneReport", &Self::AllInOneReport), key("reportBasic", &Self::reportBasic)};
}

}  // namespace protocol
