/*
 * Declares the report rows by hand, then generates the types around them from one table. A report
 * is three nested levels: a wrapper holds a list holder next to its basic part, the list holder
 * holds a vector of rows, and some rows hold smaller records such as DayInf or
 * PunchTimePeriodRecor. ATTENDANCE_REPORT_FAMILIES lists the type and member names of each report
 * once, and the macros after it turn the entries into structs. A row must be declared before that
 * expansion, so a new report needs its row struct above the table and one more X entry in it.
 */
#pragma once
// The attendance reports of the row, list-holder and wrapper pattern: their rows and the family table
// that declares each report's list holder and wrapper.
#include "JSONStruct/Attendance/BasicRule.h"
#include "JSONStruct/Attendance/Statistics.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// A row of the department summary; DepartmentParam, its list holder, differs only in the case of its first letter.
struct departmentParam : IReturnData {
    std::string DepartName;
    int PersonCounts = 0;
    int ShouldTimes = 0;
    int RealTimes = 0;
    int LateTimes = 0;
    int EarlyTimes = 0;
    int AbsentTimes = 0;
    int OTTimes = 0;
    // Leave is a list of name and count pairs instead of a fixed counter like the ones above; the
    // type does not stop a name from appearing twice.
    std::vector<VacateNameT> VacateNameTimes;
    PROTOCOL_RECORD(departmentParam)
};

// Planned and real times are text, while the durations are whole numbers that start at 0, so a 0
// can be a measured zero or a value that was not set.
struct DailyPara : IReturnData {
    std::string JobNumber;
    std::string Name;
    std::string DepartName;
    std::string Designation;
    std::string Sex;
    std::string Date;
    std::string TPName;
    std::string ShouldOnTime;
    std::string ShouldOffTime;
    std::string RealInTime;
    std::string RealOutTime;
    int AttendanceDuration = 0;
    int OverTimeDuration = 0;
    int LateDuration = 0;
    int EarlyLeaveDuration = 0;
    int AbsenceDuration = 0;
    int VacateDuration = 0;
    std::string WorkStatus;
    std::vector<std::string> RecordsLis;
    PROTOCOL_RECORD(DailyPara)
};

// One day of a monthly report row.
struct DayInf : IReturnData {
    std::vector<std::string> InOutTimes;
    std::string InTime;
    std::string OutTime;
    // Held apart from OT1, OT2 and OT3 below; nothing in the record derives one from the others,
    // so whoever fills a day sets all four.
    int Ot = 0;
    int Late = 0;
    int Early = 0;
    int Total = 0;
    int Rest = 0;
    int OT1 = 0;
    int OT2 = 0;
    int OT3 = 0;
    int Absent = 0;
    int Due = 0;
    // VacationIDs and Vacations are separate vectors and nothing ties their lengths together, so
    // compare both sizes before using one index for both.
    std::vector<std::string> VacationIDs;
    std::vector<int> Vacations;
    std::string VacationsTime;
    std::string Statu;
    PROTOCOL_RECORD(DayInf)
};

struct MonthPara : IReturnData {
    std::string JobNumber;
    std::string Name;
    std::string DepartName;
    std::string JoinDate;
    std::string Designation;
    // DayInf has no date member of its own, so the position in this vector matters: dropping or
    // sorting elements would lose which day each one describes.
    std::vector<DayInf> DayInfoLis;
    std::string Summary;
    PROTOCOL_RECORD(MonthPara)
};

// The row has no job number, so two people with the same name in one department cannot be told
// apart by its members. DayStateLis carries AttendanceStatus flags, which have no date member
// either, so keep their order.
struct MonthDutyPara : IReturnData {
    std::string DepartName;
    std::string Name;
    std::vector<AttendanceStatus> DayStateLis;
    PROTOCOL_RECORD(MonthDutyPara)
};

// The one list holder with a second key.
struct MonthDutyParam : IReturnData {
    // The table below repeats this member name by hand, and the Own holder macro discards it, so
    // the struct expansion does not notice if the two differ. Change both together.
    std::vector<MonthDutyPara> monthDutyParamLis;
    std::vector<int> WeekSetLis;
    PROTOCOL_RECORD(MonthDutyParam)
};

// The punches of one time period.
struct PunchTimePeriodRecor : IReturnData {
    std::string TPName;
    std::string ShouldOn;
    std::string ShouldOff;
    std::vector<std::string> RecordsTimeLis;
    PROTOCOL_RECORD(PunchTimePeriodRecor)
};

// Punches are grouped by time period inside the row. A day with two periods and two punches in
// each is one PunchPara with two PunchTimePeriodRecor elements, each with two strings in
// RecordsTimeLis.
struct PunchPara : IReturnData {
    std::string JobNumber;
    std::string Name;
    std::string DepartName;
    std::string Designation;
    std::string Sex;
    std::string Date;
    std::vector<PunchTimePeriodRecor> PunchTimePeriodRecordLis;
    PROTOCOL_RECORD(PunchPara)
};

struct StaffOnOf : IReturnData {
    std::string DepartName;
    std::string Name;
    std::string Date;
    std::string Shift;
    std::string Period;
    std::string CheckInTime;
    std::string CheckOutTime;
    PROTOCOL_RECORD(StaffOnOf)
};

// Begins with the same seven members as DailyPara, but then has ShouldOn and RealOn where
// DailyPara has ShouldOnTime and RealInTime, so code written for one row does not fit the other.
struct FirstInLastOutPara : IReturnData {
    std::string JobNumber;
    std::string Name;
    std::string DepartName;
    std::string Designation;
    std::string Sex;
    std::string Date;
    std::string TPName;
    std::string ShouldOn;
    std::string ShouldOff;
    std::string RealOn;
    std::string RealOff;
    PROTOCOL_RECORD(FirstInLastOutPara)
};

// Hours are fractional here, unlike the whole-number counts of MonthOvertimePara. The sums are
// stored values and do not follow changes to DayOTHours.
struct MonthOvertimeDetailPara : IReturnData {
    std::string JobNumber;
    std::string Name;
    std::vector<double> DayOTHours;
    double WeekDayOTHours = 0.0;
    double WeekEndOTHours = 0.0;
    double HolidayOTHours = 0.0;
    double TotalOTHours = 0.0;
    PROTOCOL_RECORD(MonthOvertimeDetailPara)
};

struct MonthOvertimePara : IReturnData {
    std::string JobNumber;
    std::string Name;
    std::string DepartName;
    int WeekDayOTTimes = 0;
    int WeekEndOTTimes = 0;
    int HolidayOTTimes = 0;
    // A plain member, not a computed sum: setting the three counts above to 2, 1 and 0 leaves this
    // at 0 until it is assigned too.
    int TotalOTTimes = 0;
    PROTOCOL_RECORD(MonthOvertimePara)
};

struct AbnormalPara : IReturnData {
    std::string JobNumber;
    std::string Name;
    std::string DepartName;
    // The numeric state and the text in State are independent members, so set both when changing
    // one.
    int AbnormalState = 0;
    std::string State;
    std::string StartDateTime;
    std::string EndDateTime;
    int TimeDuration = 0;
    std::string Date;
    PROTOCOL_RECORD(AbnormalPara)
};

// AbsencePara, EarlyLeavePara and LatePara have the same members in the same order except for the
// name of the duration, so a member added to one for all three reports has to be added three
// times.
struct AbsencePara : IReturnData {
    std::string JobNumber;
    std::string Name;
    std::string DepartName;
    std::string Designation;
    std::string TimePeriod;
    std::string CheckInTime;
    std::string CheckOutTime;
    int AbsenceDuration = 0;
    std::string Date;
    PROTOCOL_RECORD(AbsencePara)
};

struct EarlyLeavePara : IReturnData {
    std::string JobNumber;
    std::string Name;
    std::string DepartName;
    std::string Designation;
    std::string TimePeriod;
    std::string CheckInTime;
    std::string CheckOutTime;
    int EarlyLeaveDuration = 0;
    std::string Date;
    PROTOCOL_RECORD(EarlyLeavePara)
};

struct LatePara : IReturnData {
    std::string JobNumber;
    std::string Name;
    std::string DepartName;
    std::string Designation;
    std::string TimePeriod;
    std::string CheckInTime;
    std::string CheckOutTime;
    int LateDuration = 0;
    std::string Date;
    PROTOCOL_RECORD(LatePara)
};

struct SuplementPara : IReturnData {
    std::string JobNumber;
    std::string Name;
    std::string DepartName;
    std::string TimePeriod;
    std::string CheckInTime;
    std::string CheckOutTime;
    int SupplementType = 0;
    std::string DateTime;
    PROTOCOL_RECORD(SuplementPara)
};

struct VacationPara : IReturnData {
    std::string JobNumber;
    std::string Name;
    std::string DepartName;
    // The number stands beside two text members for the main and sub type; the record does not
    // check that they agree.
    int VacateType = 0;
    std::string VacateMainType;
    std::string VacateSubType;
    std::string Date;
    std::string StartTime;
    std::string EndTime;
    PROTOCOL_RECORD(VacationPara)
};

// The reports of the pattern: row type, list holder, row-list key, report wrapper and list-holder key.
// A list holder holds its rows under the row-list key; a wrapper holds its list holder under the
// list-holder key, then "reportBasic". "Own": the list holder is declared above with keys of its own.
#define ATTENDANCE_REPORT_FAMILIES(X)                                                                \
    X(Plain, departmentParam, DepartmentParam, departmentParamLis, DepartmentParamData, departmentParam) \
    X(Plain, DailyPara, DailyParam, dailyParamLis, DailyParamData, dailyParam)                         \
    X(Plain, MonthPara, MonthParam, monthParamLis, MonthParamData, monthParam)                         \
    X(Own, MonthDutyPara, MonthDutyParam, monthDutyParamLis, MonthDutyParamData, monthDutyParam)       \
    X(Plain, PunchPara, PuchParam, PunchParamLis, PuchParamData, PuchParam)                            \
    X(Plain, StaffOnOf, StaffOnOffParam, StaffOnOffLis, StaffOnOffParamData, StaffOnOffParam)          \
    X(Plain, FirstInLastOutPara, FirstInLastOutParam, FirstInLastOutParamLis, FirstInLastOutParamData, \
      FirstInLastOutParam)                                                                           \
    X(Plain, MonthOvertimeDetailPara, MonthOvertimeDetailParam, MonthOvertimeDetailParamLis,           \
      MonthOvertimeDetailParamData, MonthOvertimeDetailParam)                                        \
    X(Plain, MonthOvertimePara, MonthOvertimeParam, MonthOvertimeParamLis, MonthOvertimeParamData,     \
      MonthOvertimeParam)                                                                            \
    X(Plain, AbnormalPara, AbnormalParam, abnormalParamLis, AbnormalParamData, abnormalParam)          \
    X(Plain, AbsencePara, AbsenceParam, absenceParamLis, AbsenceParamData, absenceParam)               \
    X(Plain, EarlyLeavePara, EarlyLeaveParam, earlyLeaveParamLis, EarlyLeaveParamData, earlyLeaveParam) \
    X(Plain, LatePara, LateParam, lateParamLis, LateParamData, lateParam)                              \
    X(Plain, SuplementPara, SuplementParam, suplementParamLis, SuplementParamData, suplementParam)     \
    X(Plain, VacationPara, VacationParam, vacationParamLis, VacationParamData, vacationParam)

// Builds a list holder with a single member, the vector of rows. The entry for DailyPara becomes a
// struct DailyParam whose member dailyParamLis is a vector of DailyPara.
#define ATTENDANCE_REPORT_HOLDER_Plain(ROW, HOLDER, ROWKEY) \
    struct HOLDER : IReturnData {                           \
        std::vector<::protocol::ROW> ROWKEY;                \
        PROTOCOL_RECORD(HOLDER)                             \
    };
// Expands to nothing because MonthDutyParam is already defined above; generating it again would be
// a redefinition and would also lose WeekSetLis.
#define ATTENDANCE_REPORT_HOLDER_Own(ROW, HOLDER, ROWKEY)
// KIND is pasted onto the holder macro's name, so an entry must start with exactly Plain or Own.
// The holder comes first because the wrapper contains it by value. The type is qualified with
// ::protocol:: since a member may share its name: PuchParamData has a member PuchParam of type
// PuchParam, and an unqualified type name would change meaning inside the struct.
#define ATTENDANCE_REPORT_DECLARE(KIND, ROW, HOLDER, ROWKEY, WRAPPER, HOLDERKEY) \
    ATTENDANCE_REPORT_HOLDER_##KIND(ROW, HOLDER, ROWKEY)                       \
    struct WRAPPER : IReturnData {                                             \
        ::protocol::HOLDER HOLDERKEY;                                          \
        ReportBasicResult reportBasic;                                         \
        PROTOCOL_RECORD(WRAPPER)                                               \
    };
// Fifteen entries give fifteen wrappers and fourteen list holders, as one entry is Own. The helper
// macros can be undefined only after this line, while the table itself stays defined for code that
// includes this header.
ATTENDANCE_REPORT_FAMILIES(ATTENDANCE_REPORT_DECLARE)
#undef ATTENDANCE_REPORT_DECLARE
#undef ATTENDANCE_REPORT_HOLDER_Own
#undef ATTENDANCE_REPORT_HOLDER_Plain

}  // namespace protocol
