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
using attest::reportBasic;

// Fresh rows of the fifteen report families, as the rows write them.
const char* kDepartmentRow =
    R"({"DepartName":"","PersonCounts":0,"ShouldTimes":0,"RealTimes":0,"LateTimes":0,"EarlyTimes":0,"AbsentTimes":0,)"
    R"("OTTimes":0,"VacateNameTimes":[]})";
// The four should and real times are texts and the durations are numbers, so "30" sent as text for
// "AttendanceDuration" reads as 0.
const char* kDailyRow =
    R"({"JobNumber":"","Name":"","DepartName":"","Designation":"","Sex":"","Date":"","TPName":"","ShouldOnTime":"",)"
    R"("ShouldOffTime":"","RealInTime":"","RealOutTime":"","AttendanceDuration":0,"OverTimeDuration":0,"LateDuration":0,)"
    R"("EarlyLeaveDuration":0,"AbsenceDuration":0,"VacateDuration":0,"WorkStatus":"","RecordsLis":[]})";
// "Summary" is text, and each element of "DayInfoLis" is a whole day record, checked separately in
// the row cases.
const char* kMonthRow =
    R"({"JobNumber":"","Name":"","DepartName":"","JoinDate":"","Designation":"","DayInfoLis":[],"Summary":""})";
// "DayStateLis" holds sets of status flags. The "WeekSetLis" key of this family belongs to the
// list holder and so is not part of the row.
const char* kMonthDutyRow = R"({"DepartName":"","Name":"","DayStateLis":[]})";
// Each element of the record list is a period with its own list of punch times, so this row nests
// two lists deep.
const char* kPunchRow =
    R"({"JobNumber":"","Name":"","DepartName":"","Designation":"","Sex":"","Date":"","PunchTimePeriodRecordLis":[]})";
// Has no job number and starts with the department.
const char* kStaffRow =
    R"({"DepartName":"","Name":"","Date":"","Shift":"","Period":"","CheckInTime":"","CheckOutTime":""})";
// The times are keyed "ShouldOn" and "RealOn" here, while the daily row uses "ShouldOnTime" and
// "RealInTime"; the two sets of keys can't be exchanged.
const char* kFirstInLastOutRow =
    R"({"JobNumber":"","Name":"","DepartName":"","Designation":"","Sex":"","Date":"","TPName":"","ShouldOn":"",)"
    R"("ShouldOff":"","RealOn":"","RealOff":""})";
// Hours are doubles: 1.5 in "DayOTHours" is kept. A fresh total is written as 0 either way, so
// this text alone doesn't show the difference from the counts below.
const char* kOvertimeDetailRow =
    R"({"JobNumber":"","Name":"","DayOTHours":[],"WeekDayOTHours":0,"WeekEndOTHours":0,"HolidayOTHours":0,)"
    R"("TotalOTHours":0})";
// Counts are ints, so 2.9 is cut to 2. The keys end in "Times" where the detail row has "Hours".
const char* kOvertimeRow =
    R"({"JobNumber":"","Name":"","DepartName":"","WeekDayOTTimes":0,"WeekEndOTTimes":0,"HolidayOTTimes":0,)"
    R"("TotalOTTimes":0})";
// "AbnormalState" is a number and "State" is text; both can be sent together and neither stands in
// for the other.
const char* kAbnormalRow =
    R"({"JobNumber":"","Name":"","DepartName":"","AbnormalState":0,"State":"","StartDateTime":"","EndDateTime":"",)"
    R"("TimeDuration":0,"Date":""})";
// The absence, early-leave and lateness rows: these seven keys, their duration and "Date".
const char* kShortfall =
    R"("JobNumber":"","Name":"","DepartName":"","Designation":"","TimePeriod":"","CheckInTime":"","CheckOutTime":"",)";
// "SupplementType" has two p, while the holder key of the same family, "suplementParam", has one.
// Both spellings are needed as they stand.
const char* kSupplementRow =
    R"({"JobNumber":"","Name":"","DepartName":"","TimePeriod":"","CheckInTime":"","CheckOutTime":"","SupplementType":0,)"
    R"("DateTime":""})";
// Only "VacateType" is a number; the main and sub types are texts.
const char* kVacationRow =
    R"({"JobNumber":"","Name":"","DepartName":"","VacateType":0,"VacateMainType":"","VacateSubType":"","Date":"",)"
    R"("StartTime":"","EndTime":""})";

// The pattern, for one family: what an empty wrapper writes, how the wrapper and the list holder read
// (keys in other letter case, non-object rows, missing keys) and the key filter on both levels.
template <class Wrapper, class Holder, class Row>
void expectReportPattern(Holder Wrapper::*holderMember, std::vector<Row> Holder::*rowsMember, const char* rowKey,
                         const char* holderKey, const std::string& holderExtra, const std::string& emptyRow) {
    // The same checks run for every family, so a failing line alone wouldn't say which one broke.
    // The trace adds the holder key to each failure message.
    SCOPED_TRACE(holderKey);
    // holderExtra has to bring its own leading comma. For the monthly duty family the result is
    // {"monthDutyParamLis":[],"WeekSetLis":[]}, and with an empty extra it is just the row list.
    const std::string emptyHolder = std::string("{\"") + rowKey + "\":[]" + holderExtra + "}";
    Wrapper report;
    // Before any read the wrapper already writes both parts, the holder first and "reportBasic"
    // last.
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(report), std::string("{\"") + holderKey + "\":" + emptyHolder +
                                                          ",\"reportBasic\":" + reportBasic() + "}"));

    // An all-capitals key such as "DEPARTMENTPARAM" shows that the holder is found whatever the
    // letter case.
    std::string upper = holderKey;
    // The cast to unsigned char is needed because std::toupper has undefined behaviour for
    // negative values, which a plain char can hold.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The element 3 isn't an object. It must still produce a row of defaults, so three elements in
    // give three rows out and positions are kept.
    sbtest::readJson(report, "{\"" + upper + "\":{\"" + rowKey + "\":[{},3,{}]},\"reportBasic\":{\"reportName\":\"r\"}}");
    // A reference to the member inside report, so the later reads into report and the direct read
    // into holder work on the same object.
    Holder& holder = report.*holderMember;
    EXPECT_EQ((holder.*rowsMember).size(), 3u);
    // Recorded under the declared spelling, although the holder key was sent in capitals.
    EXPECT_EQ(report.presentKeys, (Keys{holderKey, "reportBasic"}));
    // Each level keeps its own set: the row key is recorded on the holder and not on the wrapper.
    EXPECT_EQ(holder.presentKeys, (Keys{rowKey}));
    // All three rows are written as fresh ones, including the one that came from 3.
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(report),
                           std::string("{\"") + holderKey + "\":{\"" + rowKey + "\":[" + emptyRow + "," + emptyRow + "," +
                               emptyRow + "]" + holderExtra + "},\"reportBasic\":" + reportBasic("r") + "}"));

    // Without the holder key the rows stay and "reportBasic" is still read; the row key ending in
    // "List" is not the holder's.
    sbtest::readJson(report, R"({"reportBasic":{"reportName":"s"}})");
    // A missing nested object leaves the member untouched, so a record used for several reads can
    // still hold rows of an earlier one.
    EXPECT_EQ((holder.*rowsMember).size(), 3u);
    EXPECT_EQ(report.reportBasic.reportName, "s");
    // Read straight into the holder, with a key such as "departmentParamList". It isn't matched,
    // so to the holder its own list is missing, and a missing list is emptied, unlike a missing
    // holder one level up.
    sbtest::readJson(holder, std::string("{\"") + rowKey + "t\":[{}]}");
    EXPECT_TRUE((holder.*rowsMember).empty());

    // With mode left alone, items names the keys to leave out, so only the holder remains. Its
    // list is empty by now because of the read just before.
    report.items = {"reportBasic"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(report), std::string("{\"") + holderKey + "\":" + emptyHolder + "}"));
    // The other way round: the holder is left out, and the name "s" from the earlier read is still
    // there.
    report.items = {holderKey};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(report), "{\"reportBasic\":" + reportBasic("s") + "}"));
    // Moves the filter down one level to show that each record applies its own.
    holder.items = {rowKey};
    // Without this the wrapper would still leave out the whole holder, and the holder's filter
    // would have no visible effect.
    report.items.clear();
    // With the row list left out, no comma may come before what follows, so the first character of
    // the extra is dropped: ,"WeekSetLis":[] gives {"WeekSetLis":[]} and the other families give
    // {}. The check for an empty extra is needed because substr(1) on an empty string throws.
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(report), std::string("{\"") + holderKey + "\":{" +
                                                          (holderExtra.empty() ? "" : holderExtra.substr(1)) +
                                                          "},\"reportBasic\":" + reportBasic("s") + "}"));
}
}  // namespace

// Walks two lists side by side: the family table, expanded through a macro, and the keys written
// out below. They are matched by position, so a family added to the table needs its entry here at
// the same place.
TEST(ReportFamilies, EveryReportFollowsTheRowHolderWrapperPattern) {
    // The peer's list-holder and row-list keys and the fresh row, spelt out here so that a slip in the
    // family table or in a row's keys shows (the pattern below writes whatever the tables say).
    const std::string absence = attest::obj(std::string(kShortfall) + R"("AbsenceDuration":0,"Date":"")");
    // The absence, early-leave and lateness rows differ only in the name of the duration key,
    // which sits between the seven shared keys and "Date". kShortfall ends with a comma for that
    // reason.
    const std::string earlyLeave = attest::obj(std::string(kShortfall) + R"("EarlyLeaveDuration":0,"Date":"")");
    const std::string late = attest::obj(std::string(kShortfall) + R"("LateDuration":0,"Date":"")");
    // The rows are std::string because three of them are put together at run time. A reordered
    // entry shows up as a key mismatch in the two string comparisons.
    const struct {
        const char* holderKey;
        const char* rowKey;
        std::string emptyRow;
    } kFamilyKeys[] = {
        {"departmentParam", "departmentParamLis", kDepartmentRow},
        {"dailyParam", "dailyParamLis", kDailyRow},
        {"monthParam", "monthParamLis", kMonthRow},
        {"monthDutyParam", "monthDutyParamLis", kMonthDutyRow},
        {"PuchParam", "PunchParamLis", kPunchRow},
        {"StaffOnOffParam", "StaffOnOffLis", kStaffRow},
        {"FirstInLastOutParam", "FirstInLastOutParamLis", kFirstInLastOutRow},
        {"MonthOvertimeDetailParam", "MonthOvertimeDetailParamLis", kOvertimeDetailRow},
        {"MonthOvertimeParam", "MonthOvertimeParamLis", kOvertimeRow},
        {"abnormalParam", "abnormalParamLis", kAbnormalRow},
        {"absenceParam", "absenceParamLis", absence},
        {"earlyLeaveParam", "earlyLeaveParamLis", earlyLeave},
        {"lateParam", "lateParamLis", late},
        {"suplementParam", "suplementParamLis", kSupplementRow},
        {"vacationParam", "vacationParamLis", kVacationRow},
    };
    // Taken from the array itself, so it follows when an entry is added.
    constexpr int kFamilies = static_cast<int>(sizeof kFamilyKeys / sizeof kFamilyKeys[0]);
    int families = 0;
// One block for each family. The bound is asserted first because the following lines index the
// array; a table longer than the array ends the test there. HOLDERKEY and ROWKEY serve twice, as
// member names in the pointers and, through #, as the key texts, so the member name and the JSON
// key are checked together. The kind "Own" marks a holder with the extra "WeekSetLis" list.
#define ATTENDANCE_EXPECT_FAMILY(KIND, ROW, HOLDER, ROWKEY, WRAPPER, HOLDERKEY)                                \
    ASSERT_LT(families, kFamilies);                                                                          \
    EXPECT_STREQ(#HOLDERKEY, kFamilyKeys[families].holderKey);                                               \
    EXPECT_STREQ(#ROWKEY, kFamilyKeys[families].rowKey);                                                     \
    expectReportPattern(&protocol::WRAPPER::HOLDERKEY, &protocol::HOLDER::ROWKEY, kFamilyKeys[families].rowKey, \
                        kFamilyKeys[families].holderKey,                                                      \
                        std::string(#KIND) == "Own" ? std::string(R"(,"WeekSetLis":[])") : std::string(),     \
                        kFamilyKeys[families].emptyRow);                                                      \
    ++families;
    // Expands the block above once for each table entry. The count compared afterwards catches a
    // table that is shorter than the array, which the bound check can't see.
    ATTENDANCE_REPORT_FAMILIES(ATTENDANCE_EXPECT_FAMILY)
#undef ATTENDANCE_EXPECT_FAMILY
    EXPECT_EQ(families, kFamilies);
}

// Feeds near-miss spellings and expects no rows. This guards against someone tidying up the key
// names, which would make the records ignore real data without any error.
TEST(ReportFamilies, SpellingsOfTheFamilyKeys) {
    // The names the peer uses, not what a reader would guess.
    protocol::PuchParamData punch;
    // Wrong at the outer level: the holder key is "PuchParam", without the n.
    sbtest::readJson(punch, R"({"PunchParam":{"PunchParamLis":[{}]}})");
    EXPECT_TRUE(punch.PuchParam.PunchParamLis.empty());
    // Wrong at the inner level: the row key does have the n. Only "PuchParam" around
    // "PunchParamLis" reaches the rows.
    sbtest::readJson(punch, R"({"PuchParam":{"PuchParamLis":[{}]}})");
    EXPECT_TRUE(punch.PuchParam.PunchParamLis.empty());
    protocol::SuplementParam supplements;
    sbtest::readJson(supplements, R"({"supplementParamLis":[{}]})");
    EXPECT_TRUE(supplements.suplementParamLis.empty());
    protocol::StaffOnOffParam staff;
    // The row key has no "Param" although the holder key "StaffOnOffParam" does, so it can't be
    // built by adding "Lis" to the holder key.
    sbtest::readJson(staff, R"({"StaffOnOffParamLis":[{}]})");
    EXPECT_TRUE(staff.StaffOnOffLis.empty());
    // The counterpart with the right key, showing that the empty list before came from the
    // spelling and not from the row.
    sbtest::readJson(staff, R"({"StaffOnOffLis":[{}]})");
    EXPECT_EQ(staff.StaffOnOffLis.size(), 1u);
    protocol::AbnormalParam abnormal;
    sbtest::readJson(abnormal, R"({"abnormalParamList":[{}]})");
    EXPECT_TRUE(abnormal.abnormalParamLis.empty());
}

// Covers what the family pattern can't, as that only sends empty rows: the kind of each value and
// the fallback when another kind arrives.
TEST(ReportRows, KeysAndKinds) {
    // Kept apart because it is needed twice, for the day record itself and as an element of the
    // month row's "DayInfoLis".
    const std::string day =
        R"({"InOutTimes":[],"InTime":"","OutTime":"","Ot":0,"Late":0,"Early":0,"Total":0,"Rest":0,"OT1":0,"OT2":0,"OT3":0,)"
        R"("Absent":0,"Due":0,"VacationIDs":[],"Vacations":[],"VacationsTime":"","Statu":""})";
    // A std::string copy, so that + can join it with a literal; the constant is a plain character
    // pointer.
    const std::string shortfall = kShortfall;
    // In the daily case both "JobNumber":5 and "jobnumber":"j" match the same field, and the 5 is
    // the one used: as a number it gives an empty text, and "j" doesn't replace it. List elements
    // fall back one by one: "Vacations":[1.5,"2"] becomes [1,0], since its elements are ints,
    // while "DayOTHours":[1.5,2,"3"] keeps 1.5 and turns only the text into 0.
    attest::expectCases({
        rw<protocol::DayInf>("Ot read from OT, a longer Statu key not read, number elements read empty",
                             R"({"OT":2,"Status":"x","InOutTimes":["a",1],"VacationIDs":["v","w"],"Vacations":[1.5,"2"]})",
                             with(day, {{R"("InOutTimes":[])", R"("InOutTimes":["a",""])"},
                                        {R"("Ot":0)", R"("Ot":2)"},
                                        {R"("VacationIDs":[])", R"("VacationIDs":["v","w"])"},
                                        {R"("Vacations":[])", R"("Vacations":[1,0])"}}),
                             {"Ot", "InOutTimes", "VacationIDs", "Vacations"}),
        rw<protocol::DailyPara>("durations from text read 0, a number job number reads empty",
                                R"({"AttendanceDuration":"30","JobNumber":5,"jobnumber":"j"})", kDailyRow,
                                {"AttendanceDuration", "JobNumber"}),
        rw<protocol::MonthDutyParam>("the week setting after the rows",
                                     R"({"WeekSetLis":[1,0,1]})", R"({"monthDutyParamLis":[],"WeekSetLis":[1,0,1]})",
                                     {"WeekSetLis"}),
        rw<protocol::MonthDutyPara>("day flags in order", R"({"DayStateLis":[{"Late":1},{"Due":true}]})",
                                    std::string(R"({"DepartName":"","Name":"","DayStateLis":[)") +
                                        with(attest::kStatusFalse, {{R"("Late":false)", R"("Late":true)"}}) + "," +
                                        with(attest::kStatusFalse, {{R"("Due":false)", R"("Due":true)"}}) + "]}",
                                    {"DayStateLis"}),
        rw<protocol::MonthOvertimeDetailPara>("hours as doubles", R"({"DayOTHours":[1.5,2,"3"],"WeekDayOTHours":"3.5"})",
                                              with(kOvertimeDetailRow, {{R"("DayOTHours":[])", R"("DayOTHours":[1.5,2,0])"}}),
                                              {"DayOTHours", "WeekDayOTHours"}),
        rw<protocol::MonthOvertimePara>("counts as ints", R"({"TotalOTTimes":2.9})",
                                        with(kOvertimeRow, {{R"("TotalOTTimes":0)", R"("TotalOTTimes":2)"}}),
                                        {"TotalOTTimes"}),
        rw<protocol::FirstInLastOutPara>("case-insensitive, a blank-padded key is not read", R"({"realon":"a","RealOff ":"b"})",
                                         with(kFirstInLastOutRow, {{R"("RealOn":"")", R"("RealOn":"a")"}}),
                                         {"RealOn"}),
        rw<protocol::PunchPara>("periods with their punch times",
                                R"({"PunchTimePeriodRecordLis":[{"RecordsTimeLis":["t",4]},{"TPName":"p"}]})",
                                R"({"JobNumber":"","Name":"","DepartName":"","Designation":"","Sex":"","Date":"","PunchTimePeriodRecordLis":[{"TPName":"","ShouldOn":"","ShouldOff":"","RecordsTimeLis":["t",""]},{"TPName":"p","ShouldOn":"","ShouldOff":"","RecordsTimeLis":[]}]})",
                                {"PunchTimePeriodRecordLis"}),
        rw<protocol::StaffOnOf>("staff row", R"({"period":"p"})",
                                with(kStaffRow, {{R"("Period":"")", R"("Period":"p")"}}),
                                {"Period"}),
        rw<protocol::AbsencePara>("absence", R"({"AbsenceDuration":"3"})", obj(shortfall + R"("AbsenceDuration":0,"Date":"")"),
                                  {"AbsenceDuration"}),
        rw<protocol::EarlyLeavePara>("early leave", R"({"EarlyLeaveDuration":3})",
                                     obj(shortfall + R"("EarlyLeaveDuration":3,"Date":"")"), {"EarlyLeaveDuration"}),
        rw<protocol::LatePara>("lateness", R"({"jobnumber":"j"})",
                               obj(with(shortfall, {{R"("JobNumber":"")", R"("JobNumber":"j")"}}) + R"("LateDuration":0,"Date":"")"),
                               {"JobNumber"}),
        rw<protocol::AbnormalPara>("abnormal", R"({"AbnormalState":"2","State":"s"})",
                                   with(kAbnormalRow, {{R"("State":"")", R"("State":"s")"}}),
                                   {"AbnormalState", "State"}),
        rw<protocol::SuplementPara>("supplement type has two p", R"({"SupplementType":1,"SuplementType":2})",
                                    with(kSupplementRow, {{R"("SupplementType":0)", R"("SupplementType":1)"}}),
                                    {"SupplementType"}),
        rw<protocol::VacationPara>("leave", R"({"VacateType":true})",
                                   with(kVacationRow, {{R"("VacateType":0)", R"("VacateType":1)"}}),
                                   {"VacateType"}),
        rw<protocol::MonthPara>("days per person", R"({"DayInfoLis":[{"Statu":"ok"}]})",
                                with(kMonthRow, {{R"("DayInfoLis":[])",
                                                  R"("DayInfoLis":[)" + with(day, {{R"("Statu":"")", R"("Statu":"ok")"}}) + "]"}}),
                                {"DayInfoLis"}),
    });
    // The row type of the department family starts with a small letter.
    protocol::departmentParam row;
    // The key filter works on rows as well. The expected text drops the comma together with the
    // key, because the list is the last member.
    row.items = {"VacateNameTimes"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(row), with(kDepartmentRow, {{R"(,"VacateNameTimes":[])", ""}})));
}

// This report has no list holder: the rows are an array directly under "AllInOneReport". That
// changes what a read without the key does, compared with the family wrappers.
TEST(AllInOneReport, RowsOneLevelDownAndReportBasicLast) {
    protocol::AllInOneReportData report;
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(report), R"({"AllInOneReport":[],"reportBasic":)" + reportBasic() + "}"));
    // Two rows are put in first so that the next read has something to clear.
    report.AllInOneReport.resize(2);
    sbtest::readJson(report, R"({"reportBasic":{"reportName":"r"}})");
    // The list key was missing, so the rows are gone. A family wrapper keeps its rows in the same
    // situation, since there the missing key names an object and not a list.
    EXPECT_TRUE(report.AllInOneReport.empty());
    EXPECT_EQ(report.reportBasic.reportName, "r");
    // An empty object leaves "reportBasic" as it was, so the name "r" from the read before
    // remains.
    sbtest::readJson(report, R"({})");
    EXPECT_EQ(report.reportBasic.reportName, "r");
    report.items = {"reportBasic"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(report), R"({"AllInOneReport":[]})"));

    // The literal runs over two lines; the line break and the blanks fall between members, where
    // JSON allows them. The input mixes element kinds and includes one key,
    // "PunchTimePeriodRecord", that is a letter longer than the declared one.
    sbtest::readJson(report, R"({"AllInOneReport":[{"DayOTH":[1.5,"x"],"Record":["a",2],"PunchTimePeriodRecord":[{}],
        "DayStat":[{"Late":1},{"OT":true}],"RestPeriod":[{"RestRecord":["r"]}],"VacateNameT":[{"name":"n"}],"DayInf":[{}]}]})");
    // Asserted, not just expected, because the next line takes element 0.
    ASSERT_EQ(report.AllInOneReport.size(), 1u);
    const protocol::AllInOneReport& row = report.AllInOneReport[0];
    // The text "x" becomes 0.0 and keeps its place in the list.
    EXPECT_EQ(row.DayOTH, (std::vector<double>{1.5, 0.0}));
    EXPECT_EQ(row.Record, (std::vector<std::string>{"a", ""}));
    // The declared key is "PunchTimePeriodRecor", so the element sent under the longer name is
    // dropped.
    EXPECT_TRUE(row.PunchTimePeriodRecor.empty());
    // Each element is a full set of flags, and the flags of one day must not carry over to the
    // next: "Late" is set only by the first element and "OT" only by the second.
    ASSERT_EQ(row.DayStat.size(), 2u);
    EXPECT_TRUE(row.DayStat[0].Late);
    EXPECT_FALSE(row.DayStat[0].OT);
    EXPECT_TRUE(row.DayStat[1].OT);
    // The nested rest period reads its own "RestRecord" list, two levels below the row.
    ASSERT_EQ(row.RestPeriod.size(), 1u);
    EXPECT_EQ(row.RestPeriod[0].RestRecord, (std::vector<std::string>{"r"}));
    // The list keys are recorded in this row, and the unmatched punch key is missing from the set,
    // which confirms that it was never taken as a near match.
    EXPECT_EQ(row.presentKeys, (Keys{"DayOTH", "Record", "DayStat", "RestPeriod", "VacateNameT", "DayInf"}));

    // A fresh row writes all fifty-five keys in order: empty texts, zeros and empty lists.
    EXPECT_TRUE(JsonEquals(
        sbtest::writeJson(protocol::AllInOneReport{}),
        R"({"JobNumber":"","Name":"","DepartName":"","Designation":"","Sex":"","JoinDate":"","Shift":"","TimePeriod":"",)"
        R"("CheckInTime":"","CheckOutTime":"","Date":"","StartDateTime":"","EndDateTime":"","StartTime":"","EndTime":"",)"
        R"("WorkDuration":0,"AttendanceDuration":0,"SupplementType":0,"SupplementDateTime":"","VacateDuration":0,)"
        R"("VacateType":0,"VacateMainType":"","VacateSubType":"","LateDuration":0,"EarlyLeaveDuration":0,)"
        R"("AbsenceDuration":0,"AbnormalState":0,"TimeDuration":0,"State":"","WeekDayOTDuration":0,)"
        R"("WeekEndOTDuration":0,"HolidayOTDuration":0,"TotalOTDuration":0,"DayOTH":[],"TPName":"","ShouldOn":"",)"
        R"("ShouldOff":"","RealOn":"","RealOff":"","PunchTimePeriodRecor":[],"DayStat":[],"DayInf":[],"Summary":"",)"
        R"("WorkStatus":"","Record":[],"PersonCounts":0,"ShouldTimes":0,"RealTimes":0,"LateTimes":0,"EarlyTimes":0,)"
        R"("AbsentTimes":0,"LeaveTimes":0,"OTTimes":0,"VacateNameT":[],"RestPeriod":[]})"));
}
