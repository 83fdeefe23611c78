/*
 * One wide, flat row type gathers the columns of many attendance views, and a wrapper carries the
 * rows with the basic report data. A column that was never filled looks the same as one that
 * arrived as zero or empty text, so a reader of a row cannot tell the two apart.
 */
#pragma once
// The all-in-one attendance report: rows gathering person, shift, punches, durations, leave, overtime,
// counts, day flags and rest periods.
#include "JSONStruct/Attendance/Reports.h"
#include "JSONStruct/Attendance/RestPeriods.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct AllInOneReport : IReturnData {
    std::string JobNumber;
    std::string Name;
    std::string DepartName;
    std::string Designation;
    std::string Sex;
    std::string JoinDate;
    std::string Shift;
    std::string TimePeriod;
    std::string CheckInTime;
    std::string CheckOutTime;
    std::string Date;
    std::string StartDateTime;
    std::string EndDateTime;
    std::string StartTime;
    std::string EndTime;
    int WorkDuration = 0;
    int AttendanceDuration = 0;
    int SupplementType = 0;
    std::string SupplementDateTime;
    int VacateDuration = 0;
    int VacateType = 0;
    std::string VacateMainType;
    std::string VacateSubType;
    int LateDuration = 0;
    int EarlyLeaveDuration = 0;
    int AbsenceDuration = 0;
    int AbnormalState = 0;
    int TimeDuration = 0;
    std::string State;
    int WeekDayOTDuration = 0;
    int WeekEndOTDuration = 0;
    int HolidayOTDuration = 0;
    int TotalOTDuration = 0;
    // The one floating-point column; the other overtime durations are whole numbers.
    std::vector<double> DayOTH;
    std::string TPName;
    std::string ShouldOn;
    std::string ShouldOff;
    std::string RealOn;
    std::string RealOff;
    // The member has the same name as its element type. The leading ::protocol:: makes the lookup
    // go to the namespace; with the bare name, the member declaration would change what that name
    // means inside the class, which C++ does not allow.
    std::vector<::protocol::PunchTimePeriodRecor> PunchTimePeriodRecor;
    std::vector<AttendanceStatus> DayStat;
    std::vector<::protocol::DayInf> DayInf;
    std::string Summary;
    std::string WorkStatus;
    std::vector<std::string> Record;
    int PersonCounts = 0;
    int ShouldTimes = 0;
    int RealTimes = 0;
    int LateTimes = 0;
    int EarlyTimes = 0;
    int AbsentTimes = 0;
    int LeaveTimes = 0;
    int OTTimes = 0;
    std::vector<::protocol::VacateNameT> VacateNameT;
    std::vector<RestPeriodt> RestPeriod;
    PROTOCOL_RECORD(AllInOneReport)
};

struct AllInOneReportData : IReturnData {
    std::vector<::protocol::AllInOneReport> AllInOneReport;
    // Declared in BasicRule.h, which arrives here through another include, so trimming the
    // includes above can break this line.
    ReportBasicResult reportBasic;
    PROTOCOL_RECORD(AllInOneReportData)
};

}  // namespace protocol
