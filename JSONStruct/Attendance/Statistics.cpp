/*
 * Gives the key lists for the statistics request, its report and two small records that other
 * reports embed. Each key is tied to a member by pointer, so a renamed member fails to compile,
 * while a changed string compiles and alters the key. The report nests three levels:
 * statisticsReportResult holds statisticsReportLis, whose elements are StatisticsRepor rows.
 */
#include "JSONStruct/Attendance/Statistics.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Used for each element of DayStateLis in the monthly duty row, so a new flag here also appears in
// that report.
PROTOCOL_REPLY_SCHEMA(AttendanceStatus) {
    return {
        key("Attendance", &Self::Attendance),
        key("Due", &Self::Due),
        key("RealIn", &Self::RealIn),
        key("Late", &Self::Late),
        key("Early", &Self::Early),
        key("OutGo", &Self::OutGo),
        key("Absent", &Self::Absent),
        key("OT1", &Self::OT1),
        key("OT2", &Self::OT2),
        key("OT3", &Self::OT3),
        key("OT", &Self::OT),
        key("Vacate", &Self::Vacate),
        key("LackOfTime", &Self::LackOfTime),
        key("WeekEnd", &Self::WeekEnd),
        key("Holiday", &Self::Holiday),
        key("NoneedIn", &Self::NoneedIn),
    };
}

// Element of VacateNameTimes in the department summary row.
PROTOCOL_REPLY_SCHEMA(VacateNameT) {
    return {key("name", &Self::name), key("times", &Self::times)};
}

// Department and people are separate keys, and the schema puts no rule on giving both, one or
// neither.
PROTOCOL_INBOUND_SCHEMA(Statistics, "statistics") {
    return {
        key("reportType", &Self::reportType),
        key("reportName", &Self::reportName),
        key("departGuid", &Self::departGuid),
        key("department", &Self::department),
        key("personnelList", &Self::personnelList),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
    };
}

// The key strings repeat the member names exactly, including their mix of upper and lower case
// first letters, as in CheckInTime beside shiftID. Keep that case when adding a key.
PROTOCOL_REPLY_SCHEMA(StatisticsRepor) {
    return {
        key("humanID", &Self::humanID),
        key("AttendenceDate", &Self::AttendenceDate),
        key("StartWorkStaus", &Self::StartWorkStaus),
        key("EndWorkStaus", &Self::EndWorkStaus),
        key("CheckInTime", &Self::CheckInTime),
        key("CheckOutTime", &Self::CheckOutTime),
        key("LateDuration", &Self::LateDuration),
        key("EarlyDuration", &Self::EarlyDuration),
        key("AttendanceDuration", &Self::AttendanceDuration),
        key("AbsenceDuration", &Self::AbsenceDuration),
        key("IsHoliday", &Self::IsHoliday),
        key("IsWeekend", &Self::IsWeekend),
        key("Level1Duration", &Self::Level1Duration),
        key("Level2Duration", &Self::Level2Duration),
        key("Level3Duration", &Self::Level3Duration),
        key("RestDuration", &Self::RestDuration),
        key("shiftID", &Self::shiftID),
        key("periodID", &Self::periodID),
        key("vacationID", &Self::vacationID),
        key("vacationDuration", &Self::vacationDuration),
        key("vacationDuration1", &Self::vacationDuration1),
    };
}

PROTOCOL_REPLY_SCHEMA(StatisticsReportResult) {
    return {key("statisticsReportLis", &Self::statisticsReportLis)};
}

PROTOCOL_REPLY_SCHEMA(StatisticsReportResultData) {
    return {key("statisticsReportResult", &Self::statisticsReportResult)};
}

}  // namespace protocol
