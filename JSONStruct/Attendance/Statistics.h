/*
 * Defines the statistics request and the rows that answer it, along with two records that the
 * report rows build on: MonthDutyPara holds AttendanceStatus and departmentParam holds
 * VacateNameT. Members start empty, zero or false, so a row that is only partly filled has defined
 * values.
 */
#pragma once
// Day status flags, leave counts and the statistics report.
#include "JSONStruct/Attendance/OriginalRecords.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// The sixteen status flags of one day.
struct AttendanceStatus : IReturnData {
    // The flags are independent booleans, so a day can have several set, such as Late and Early
    // together.
    bool Attendance = false;
    bool Due = false;
    bool RealIn = false;
    bool Late = false;
    bool Early = false;
    bool OutGo = false;
    bool Absent = false;
    bool OT1 = false;
    bool OT2 = false;
    bool OT3 = false;
    bool OT = false;
    bool Vacate = false;
    bool LackOfTime = false;
    bool WeekEnd = false;
    bool Holiday = false;
    bool NoneedIn = false;
    PROTOCOL_RECORD(AttendanceStatus)
};

// One leave name with how many times it was taken.
struct VacateNameT : IReturnData {
    std::string name;
    int times = 0;
    PROTOCOL_RECORD(VacateNameT)
};

struct Statistics : IInboundData {
    std::string reportType;
    std::string reportName;
    std::string departGuid;
    std::string department;
    std::vector<Personnel> personnelList;
    std::string startTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(Statistics)
};

// One person on one day.
struct StatisticsRepor : IReturnData {
    std::string humanID;
    std::string AttendenceDate;
    int StartWorkStaus = 0;
    int EndWorkStaus = 0;
    std::string CheckInTime;
    std::string CheckOutTime;
    int LateDuration = 0;
    int EarlyDuration = 0;
    int AttendanceDuration = 0;
    int AbsenceDuration = 0;
    // These two day marks are integers here, whereas AttendanceStatus has Holiday and WeekEnd as
    // booleans.
    int IsHoliday = 0;
    int IsWeekend = 0;
    int Level1Duration = 0;
    int Level2Duration = 0;
    int Level3Duration = 0;
    int RestDuration = 0;
    std::string shiftID;
    std::string periodID;
    std::string vacationID;
    int vacationDuration = 0;
    // Text, unlike the integer vacationDuration above; the two are separate keys and neither is
    // derived from the other.
    std::string vacationDuration1;
    PROTOCOL_RECORD(StatisticsRepor)
};

struct StatisticsReportResult : IReturnData {
    std::vector<StatisticsRepor> statisticsReportLis;
    PROTOCOL_RECORD(StatisticsReportResult)
};

// Outer level that puts the result under its own key; the rows are reached through
// statisticsReportResult and then statisticsReportLis.
struct StatisticsReportResultData : IReturnData {
    StatisticsReportResult statisticsReportResult;
    PROTOCOL_RECORD(StatisticsReportResultData)
};

}  // namespace protocol
