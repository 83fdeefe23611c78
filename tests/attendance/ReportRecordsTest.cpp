// The reports of the row, list-holder and wrapper pattern (walked through their family table), their
// rows' own keys, and the all-in-one report.
#include <gtest/gtest.h>

#include <cctype>

#include "JSONStruct/Attendance/AllInOneReport.h"
#include "JSONStruct/Attendance/Reports.h"
#include "RecordCases.h"

using attest::obj;
using attest::rw;
using attest::with;
using sbtest::JsonEquals;

namespace {
using Keys = std::unordered_set<std::string>;

std::string reportBasic(const std::string& reportName = "") {
    protocol::ReportBasicResult basic;
    basic.reportName = reportName;
    return sbtest::writeJson(basic);
}

// The pattern, for one family: what an empty wrapper writes, how the wrapper and the list holder read
// (keys in other letter case, non-object rows, missing keys) and the key filter on both levels.
template <class Wrapper, class Holder, class Row>
void expectReportPattern(Holder Wrapper::*holderMember, std::vector<Row> Holder::*rowsMember, const char* rowKey,
                         const char* holderKey, const std::string& holderExtra) {
    SCOPED_TRACE(holderKey);
    const std::string emptyHolder = std::string("{\"") + rowKey + "\":[]" + holderExtra + "}";
    const std::string emptyRow = sbtest::writeJson(Row{});
    Wrapper report;
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(report), std::string("{\"") + holderKey + "\":" + emptyHolder +
                                                          ",\"reportBasic\":" + reportBasic() + "}"));

    std::string upper = holderKey;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    sbtest::readJson(report, "{\"" + upper + "\":{\"" + rowKey + "\":[{},3,{}]},\"reportBasic\":{\"reportName\":\"r\"}}");
    Holder& holder = report.*holderMember;
    EXPECT_EQ((holder.*rowsMember).size(), 3u);
    EXPECT_EQ(report.presentKeys, (Keys{holderKey, "reportBasic"}));
    EXPECT_EQ(holder.presentKeys, (Keys{rowKey}));
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(report),
                           std::string("{\"") + holderKey + "\":{\"" + rowKey + "\":[" + emptyRow + "," + emptyRow + "," +
                               emptyRow + "]" + holderExtra + "},\"reportBasic\":" + reportBasic("r") + "}"));

    // Without the holder key the rows stay and "reportBasic" is still read; the row key ending in
    // "List" is not the holder's.
    sbtest::readJson(report, R"({"reportBasic":{"reportName":"s"}})");
    EXPECT_EQ((holder.*rowsMember).size(), 3u);
    EXPECT_EQ(report.reportBasic.reportName, "s");
    sbtest::readJson(holder, std::string("{\"") + rowKey + "t\":[{}]}");
    EXPECT_TRUE((holder.*rowsMember).empty());

    report.items = {"reportBasic"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(report), std::string("{\"") + holderKey + "\":" + emptyHolder + "}"));
    report.items = {holderKey};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(report), "{\"reportBasic\":" + reportBasic("s") + "}"));
    holder.items = {rowKey};
    report.items.clear();
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(report), std::string("{\"") + holderKey + "\":{" +
                                                          (holderExtra.empty() ? "" : holderExtra.substr(1)) +
                                                          "},\"reportBasic\":" + reportBasic("s") + "}"));
}
}  // namespace

TEST(ReportFamilies, EveryReportFollowsTheRowHolderWrapperPattern) {
    // The peer's list-holder and row-list keys, spelt out here so that a slip in the family table
    // shows (the pattern below writes whatever the table says).
    const char* const kKeys[][2] = {
        {"departmentParam", "departmentParamLis"},
        {"dailyParam", "dailyParamLis"},
        {"monthParam", "monthParamLis"},
        {"monthDutyParam", "monthDutyParamLis"},
        {"PuchParam", "PunchParamLis"},
        {"StaffOnOffParam", "StaffOnOffLis"},
        {"FirstInLastOutParam", "FirstInLastOutParamLis"},
        {"MonthOvertimeDetailParam", "MonthOvertimeDetailParamLis"},
        {"MonthOvertimeParam", "MonthOvertimeParamLis"},
        {"abnormalParam", "abnormalParamLis"},
        {"absenceParam", "absenceParamLis"},
        {"earlyLeaveParam", "earlyLeaveParamLis"},
        {"lateParam", "lateParamLis"},
        {"suplementParam", "suplementParamLis"},
        {"vacationParam", "vacationParamLis"},
    };
    constexpr int kFamilies = static_cast<int>(sizeof kKeys / sizeof kKeys[0]);
    int families = 0;
#define ATTENDANCE_EXPECT_FAMILY(KIND, ROW, HOLDER, ROWKEY, WRAPPER, HOLDERKEY)                                \
    ASSERT_LT(families, kFamilies);                                                                          \
    EXPECT_STREQ(#HOLDERKEY, kKeys[families][0]);                                                            \
    EXPECT_STREQ(#ROWKEY, kKeys[families][1]);                                                               \
    expectReportPattern(&protocol::WRAPPER::HOLDERKEY, &protocol::HOLDER::ROWKEY, #ROWKEY, #HOLDERKEY,          \
                        std::string(#KIND) == "Own" ? std::string(R"(,"WeekSetLis":[])") : std::string()); \
    ++families;
    ATTENDANCE_REPORT_FAMILIES(ATTENDANCE_EXPECT_FAMILY)
#undef ATTENDANCE_EXPECT_FAMILY
    EXPECT_EQ(families, kFamilies);
}

TEST(ReportFamilies, SpellingsOfTheFamilyKeys) {
    // The names the peer uses, not what a reader would guess.
    protocol::PuchParamData punch;
    sbtest::readJson(punch, R"({"PunchParam":{"PunchParamLis":[{}]}})");
    EXPECT_TRUE(punch.PuchParam.PunchParamLis.empty());
    sbtest::readJson(punch, R"({"PuchParam":{"PuchParamLis":[{}]}})");
    EXPECT_TRUE(punch.PuchParam.PunchParamLis.empty());
    protocol::SuplementParam supplements;
    sbtest::readJson(supplements, R"({"supplementParamLis":[{}]})");
    EXPECT_TRUE(supplements.suplementParamLis.empty());
    protocol::StaffOnOffParam staff;
    sbtest::readJson(staff, R"({"StaffOnOffParamLis":[{}]})");
    EXPECT_TRUE(staff.StaffOnOffLis.empty());
    sbtest::readJson(staff, R"({"StaffOnOffLis":[{}]})");
    EXPECT_EQ(staff.StaffOnOffLis.size(), 1u);
    protocol::AbnormalParam abnormal;
    sbtest::readJson(abnormal, R"({"abnormalParamList":[{}]})");
    EXPECT_TRUE(abnormal.abnormalParamLis.empty());
}

TEST(ReportRows, KeysAndKinds) {
    const std::string day =
        R"({"InOutTimes":[],"InTime":"","OutTime":"","Ot":0,"Late":0,"Early":0,"Total":0,"Rest":0,"OT1":0,"OT2":0,"OT3":0,)"
        R"("Absent":0,"Due":0,"VacationIDs":[],"Vacations":[],"VacationsTime":"","Statu":""})";
    const std::string daily =
        R"({"JobNumber":"","Name":"","DepartName":"","Designation":"","Sex":"","Date":"","TPName":"","ShouldOnTime":"",)"
        R"("ShouldOffTime":"","RealInTime":"","RealOutTime":"","AttendanceDuration":0,"OverTimeDuration":0,"LateDuration":0,)"
        R"("EarlyLeaveDuration":0,"AbsenceDuration":0,"VacateDuration":0,"WorkStatus":"","RecordsLis":[]})";
    const std::string shortfall =
        R"("JobNumber":"","Name":"","DepartName":"","Designation":"","TimePeriod":"","CheckInTime":"","CheckOutTime":"",)";
    attest::expectCases({
        rw<protocol::DayInf>("Ot read from OT, a longer Statu key not read, number elements read empty",
                             R"({"OT":2,"Status":"x","InOutTimes":["a",1],"VacationIDs":["v","w"],"Vacations":[1.5,"2"]})",
                             with(day, {{R"("InOutTimes":[])", R"("InOutTimes":["a",""])"},
                                        {R"("Ot":0)", R"("Ot":2)"},
                                        {R"("VacationIDs":[])", R"("VacationIDs":["v","w"])"},
                                        {R"("Vacations":[])", R"("Vacations":[1,0])"}}),
                             {"Ot", "InOutTimes", "VacationIDs", "Vacations"}),
        rw<protocol::DailyPara>("durations from text read 0, a number job number reads empty",
                                R"({"AttendanceDuration":"30","JobNumber":5,"jobnumber":"j"})", daily,
                                {"AttendanceDuration", "JobNumber"}),
        rw<protocol::MonthDutyParam>("the week setting after the rows",
                                     R"({"WeekSetLis":[1,0,1]})", R"({"monthDutyParamLis":[],"WeekSetLis":[1,0,1]})",
                                     {"WeekSetLis"}),
        rw<protocol::MonthDutyPara>("day flags in order", R"({"DayStateLis":[{"Late":1},{"Due":true}]})",
                                    std::string(R"({"DepartName":"","Name":"","DayStateLis":[)") +
                                        sbtest::writeJson([] {
                                            protocol::AttendanceStatus s;
                                            s.Late = true;
                                            return s;
                                        }()) +
                                        "," +
                                        sbtest::writeJson([] {
                                            protocol::AttendanceStatus s;
                                            s.Due = true;
                                            return s;
                                        }()) +
                                        "]}",
                                    {"DayStateLis"}),
        rw<protocol::MonthOvertimeDetailPara>("hours as doubles", R"({"DayOTHours":[1.5,2,"3"],"WeekDayOTHours":"3.5"})",
                                              R"({"JobNumber":"","Name":"","DayOTHours":[1.5,2,0],"WeekDayOTHours":0,"WeekEndOTHours":0,"HolidayOTHours":0,"TotalOTHours":0})",
                                              {"DayOTHours", "WeekDayOTHours"}),
        rw<protocol::MonthOvertimePara>("counts as ints", R"({"TotalOTTimes":2.9})",
                                        R"({"JobNumber":"","Name":"","DepartName":"","WeekDayOTTimes":0,"WeekEndOTTimes":0,"HolidayOTTimes":0,"TotalOTTimes":2})",
                                        {"TotalOTTimes"}),
        rw<protocol::FirstInLastOutPara>("case-insensitive, a blank-padded key is not read", R"({"realon":"a","RealOff ":"b"})",
                                         R"({"JobNumber":"","Name":"","DepartName":"","Designation":"","Sex":"","Date":"","TPName":"","ShouldOn":"","ShouldOff":"","RealOn":"a","RealOff":""})",
                                         {"RealOn"}),
        rw<protocol::PunchPara>("periods with their punch times",
                                R"({"PunchTimePeriodRecordLis":[{"RecordsTimeLis":["t",4]},{"TPName":"p"}]})",
                                R"({"JobNumber":"","Name":"","DepartName":"","Designation":"","Sex":"","Date":"","PunchTimePeriodRecordLis":[{"TPName":"","ShouldOn":"","ShouldOff":"","RecordsTimeLis":["t",""]},{"TPName":"p","ShouldOn":"","ShouldOff":"","RecordsTimeLis":[]}]})",
                                {"PunchTimePeriodRecordLis"}),
        rw<protocol::StaffOnOf>("staff row", R"({"period":"p"})",
                                R"({"DepartName":"","Name":"","Date":"","Shift":"","Period":"p","CheckInTime":"","CheckOutTime":""})",
                                {"Period"}),
        rw<protocol::AbsencePara>("absence", R"({"AbsenceDuration":"3"})", obj(shortfall + R"("AbsenceDuration":0,"Date":"")"),
                                  {"AbsenceDuration"}),
        rw<protocol::EarlyLeavePara>("early leave", R"({"EarlyLeaveDuration":3})",
                                     obj(shortfall + R"("EarlyLeaveDuration":3,"Date":"")"), {"EarlyLeaveDuration"}),
        rw<protocol::LatePara>("lateness", R"({"jobnumber":"j"})",
                               obj(with(shortfall, {{R"("JobNumber":"")", R"("JobNumber":"j")"}}) + R"("LateDuration":0,"Date":"")"),
                               {"JobNumber"}),
        rw<protocol::AbnormalPara>("abnormal", R"({"AbnormalState":"2","State":"s"})",
                                   R"({"JobNumber":"","Name":"","DepartName":"","AbnormalState":0,"State":"s","StartDateTime":"","EndDateTime":"","TimeDuration":0,"Date":""})",
                                   {"AbnormalState", "State"}),
        rw<protocol::SuplementPara>("supplement type has two p", R"({"SupplementType":1,"SuplementType":2})",
                                    R"({"JobNumber":"","Name":"","DepartName":"","TimePeriod":"","CheckInTime":"","CheckOutTime":"","SupplementType":1,"DateTime":""})",
                                    {"SupplementType"}),
        rw<protocol::VacationPara>("leave", R"({"VacateType":true})",
                                   R"({"JobNumber":"","Name":"","DepartName":"","VacateType":1,"VacateMainType":"","VacateSubType":"","Date":"","StartTime":"","EndTime":""})",
                                   {"VacateType"}),
        rw<protocol::MonthPara>("days per person", R"({"DayInfoLis":[{"Statu":"ok"}]})",
                                R"({"JobNumber":"","Name":"","DepartName":"","JoinDate":"","Designation":"","DayInfoLis":[)" +
                                    with(day, {{R"("Statu":"")", R"("Statu":"ok")"}}) + R"(],"Summary":""})",
                                {"DayInfoLis"}),
    });
    protocol::departmentParam row;
    row.items = {"VacateNameTimes"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(row),
        R"({"DepartName":"","PersonCounts":0,"ShouldTimes":0,"RealTimes":0,"LateTimes":0,"EarlyTimes":0,"AbsentTimes":0,"OTTimes":0})"));
}

TEST(AllInOneReport, RowsOneLevelDownAndReportBasicLast) {
    protocol::AllInOneReportData report;
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(report), R"({"AllInOneReport":[],"reportBasic":)" + reportBasic() + "}"));
    report.AllInOneReport.resize(2);
    sbtest::readJson(report, R"({"reportBasic":{"reportName":"r"}})");
    EXPECT_TRUE(report.AllInOneReport.empty());
    EXPECT_EQ(report.reportBasic.reportName, "r");
    sbtest::readJson(report, R"({})");
    EXPECT_EQ(report.reportBasic.reportName, "r");
    report.items = {"reportBasic"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(report), R"({"AllInOneReport":[]})"));

    sbtest::readJson(report, R"({"AllInOneReport":[{"DayOTH":[1.5,"x"],"Record":["a",2],"PunchTimePeriodRecord":[{}],
        "DayStat":[{"Late":1},{"OT":true}],"RestPeriod":[{"RestRecord":["r"]}],"VacateNameT":[{"name":"n"}],"DayInf":[{}]}]})");
    ASSERT_EQ(report.AllInOneReport.size(), 1u);
    const protocol::AllInOneReport& row = report.AllInOneReport[0];
    EXPECT_EQ(row.DayOTH, (std::vector<double>{1.5, 0.0}));
    EXPECT_EQ(row.Record, (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(row.PunchTimePeriodRecor.empty());
    ASSERT_EQ(row.DayStat.size(), 2u);
    EXPECT_TRUE(row.DayStat[0].Late);
    EXPECT_FALSE(row.DayStat[0].OT);
    EXPECT_TRUE(row.DayStat[1].OT);
    ASSERT_EQ(row.RestPeriod.size(), 1u);
    EXPECT_EQ(row.RestPeriod[0].RestRecord, (std::vector<std::string>{"r"}));
    EXPECT_EQ(row.presentKeys, (Keys{"DayOTH", "Record", "DayStat", "RestPeriod", "VacateNameT", "DayInf"}));

    const std::string fresh = sbtest::writeJson(protocol::AllInOneReport{});
    const char* order[] = {"JobNumber", "Name", "DepartName", "Designation", "Sex", "JoinDate", "Shift", "TimePeriod",
                           "CheckInTime", "CheckOutTime", "Date", "StartDateTime", "EndDateTime", "StartTime", "EndTime",
                           "WorkDuration", "AttendanceDuration", "SupplementType", "SupplementDateTime", "VacateDuration",
                           "VacateType", "VacateMainType", "VacateSubType", "LateDuration", "EarlyLeaveDuration",
                           "AbsenceDuration", "AbnormalState", "TimeDuration", "State", "WeekDayOTDuration",
                           "WeekEndOTDuration", "HolidayOTDuration", "TotalOTDuration", "DayOTH", "TPName", "ShouldOn",
                           "ShouldOff", "RealOn", "RealOff", "PunchTimePeriodRecor", "DayStat", "DayInf", "Summary",
                           "WorkStatus", "Record", "PersonCounts", "ShouldTimes", "RealTimes", "LateTimes", "EarlyTimes",
                           "AbsentTimes", "LeaveTimes", "OTTimes", "VacateNameT", "RestPeriod"};
    std::size_t at = 0;
    for (const char* key : order) {
        const std::size_t found = fresh.find(std::string("\"") + key + "\":", at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found + 1;
    }
}
