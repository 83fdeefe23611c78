// Time periods and rest periods: nesting, capitalised keys, ints where the peer sends flags, and the
// list keys that these records do not record.
#include <gtest/gtest.h>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Attendance/RestPeriods.h"
#include "JSONStruct/Attendance/TimePeriods.h"
#include "RecordCases.h"

using attest::rw;
using sbtest::JsonEquals;

namespace {
// Must keep starting with {"name":"" because the add-body test cuts off exactly those 10
// characters to put another name in front. "ValidTime" and "Type" are written with capitals, and
// the three enable keys and "enableDeviceState" are real booleans.
const char* kVuraDefault =
    R"({"name":"","statisticalMethods":0,"enableDeviceState":false,"color":"","ValidTime":0,"Type":0,)"
    R"("enableRestAsAttendance":false,"enableEarlyAsOT":false,"enableEarlyAsAttend":false})";
// The two enable keys are numbers here, so they are written as 0 and not as false, unlike those of
// the block above.
const char* kAbsentDefault =
    R"({"checkedInLateDuration":0,"checkedOutEarlyDuration":0,"noCheckedInAs":0,"noCheckedOutAs":0,)"
    R"("noCheckedInLateDuration":0,"noCheckedOutEarlyDuration":0,"enableEralyArriveTime":0,"earlyArriveTime":0,)"
    R"("enableLateLeaveTime":0,"lateLeaveTime":0})";
// "worktime" is the one number among texts. The mixed case below relies on it: "8" sent as text
// leaves 0, and 18 sent for "beginOTTime" leaves an empty text.
const char* kTimeDefault =
    R"({"workingHoursEnter":"","workingHoursLeave":"","validCheckInTimeEnter":"","validCheckInTimeLeave":"",)"
    R"("lateTimeEnter":"","lateTimeLeave":"","leaveEarlyTimeEnter":"","leaveEarlyTimeLeave":"",)"
    R"("validCheckOutTimeEnter":"","validCheckOutTimeLeave":"","worktime":0,"beginOTTime":""})";
// Has no outer braces, so the cases can put "id" before it and "RestRecord" after it and then wrap
// the whole with obj. It must start with "name":"" because two expectations drop those 9
// characters with substr(9) and supply their own name.
const char* kRestDefault =
    R"("name":"","startTime":"","realStartTime":"","stopTime":"","realSopTime":"","duration":0,"calculation":0,)"
    R"("restEarly":0,"eralyType":0,"restLate":0,"lateType":0,"statisticMode":0,"deviceAttendanceEnable":0,"validTime":0)";
using attest::obj;
// Shorthand for a single edit. The qualified call reaches the shared helper, which replaces the
// first match only and reports a test failure when the text to replace isn't found, so a stale
// default can't pass unnoticed.
std::string with(const std::string& text, const std::string& from, const std::string& to) {
    return attest::with(text, {{from, to}});
}
}  // namespace

// Checks which keys are read, how values of the wrong kind fall back, and which keys end up
// recorded. Some list keys are filled by a read but not recorded, so for these records the key set
// can't tell whether the list was sent.
TEST(TimePeriodRecords, KeysKindsAndRecording) {
    // The input also sends "enableDeviceState":2, but the expected text changes only "ValidTime":
    // 2 isn't taken as a boolean, so the flag stays false while its key is still recorded.
    const std::string vuraRead = with(kVuraDefault, R"("ValidTime":0)", R"("ValidTime":7)");
    // Only the "Eraly" key may have an effect. If the other spelling were read too, the 5 sent
    // with it would show up here.
    const std::string absentRead = with(kAbsentDefault, R"("enableEralyArriveTime":0)", R"("enableEralyArriveTime":1)");
    // In the period case "vuraConfig" arrives as an array, so the nested record keeps its
    // defaults, but the key counts as present. The number 2 in "restTimeConfig" becomes an empty
    // text and is not skipped, so later entries keep their positions. An empty input string skips
    // the read altogether and checks a fresh record.
    attest::expectCases({
        rw<protocol::VuraConfig>("lower-case validtime read, 2 is no bool, a blank-padded key is not read",
                                 R"({"validtime":7,"enableDeviceState":2," color":"red"})", vuraRead,
                                 {"ValidTime", "enableDeviceState"}),
        rw<protocol::AbsentConfig>("Eraly spelling, true read as 1, the Early spelling ignored",
                                   R"({"enableEralyArriveTime":true,"enableEarlyArriveTime":5})", absentRead,
                                   {"enableEralyArriveTime"}),
        rw<protocol::TimeConfig>("texts carried unchanged, a number gives an empty text",
                                 R"({"worktime":"8","beginOTTime":18})", kTimeDefault, {"worktime", "beginOTTime"}),
        rw<protocol::Period>("the rest-time list is read but not recorded",
                             R"({"restTimeConfig":["r1",2],"vuraConfig":[]})",
                             std::string(R"({"vuraConfig":)") + kVuraDefault + R"(,"timeConfig":)" + kTimeDefault +
                                 R"(,"absentConfig":)" + kAbsentDefault + R"(,"restTimeConfig":["r1",""]})",
                             {"vuraConfig"}),
        rw<protocol::PeriodConfigDelete>("empty delete list", "", R"({"period":[]})"),
        rw<protocol::PeriodConfigDeleteResultData>(
            "outcomes, a non-object element gives defaults; the list key is not recorded",
            R"({"periodConfigDeleteResult":{"period":[{"id":"a","result":1},3]}})",
            R"({"periodConfigDeleteResult":{"period":[{"id":"a","result":true},{"id":"","result":false}]}})",
            {"periodConfigDeleteResult"}),
        rw<protocol::PeriodConfigDeleteResult>("outcomes read, their list key not recorded",
                                               R"({"PERIOD":[{"id":"b","result":true}]})",
                                               R"({"period":[{"id":"b","result":true}]})"),
        rw<protocol::PeriodConfigResultData>("add reply", R"({"PeriodConfigResult":1,"id":"g"})",
                                             R"({"periodConfigResult":true,"id":"g"})", {"periodConfigResult", "id"}),
    });
}

// The match on reading ignores letter case at both levels, while writing uses the declared
// capitals. Two records are read from differently spelt texts and must give the same output.
TEST(TimePeriodRecords, ReadOneAcceptsEitherCaseAndWritesCapitals) {
    protocol::GetPeriodData upper, lower;
    sbtest::readJson(upper, R"({"GetPeriod":{"PeriodConfig":{"period":{"vuraConfig":{"name":"n"}}}}})");
    sbtest::readJson(lower, R"({"getPeriod":{"periodConfig":{"period":{"vuraConfig":{"name":"n"}}}}})");
    EXPECT_EQ(lower.GetPeriod.PeriodConfig.period.vuraConfig.name, "n");
    // The recorded name is the declared "GetPeriod", not the "getPeriod" that was sent, so code
    // that looks up present keys needs only one spelling.
    EXPECT_EQ(lower.presentKeys, (std::unordered_set<std::string>{"GetPeriod"}));
    EXPECT_EQ(lower.GetPeriod.presentKeys, (std::unordered_set<std::string>{"PeriodConfig"}));
    // Four objects are opened before "vuraConfig", and the last piece closes the same four. Only
    // the name differs from the defaults.
    const std::string written = R"({"GetPeriod":{"PeriodConfig":{"period":{"vuraConfig":)" +
                                with(kVuraDefault, R"("name":"")", R"("name":"n")") + R"(,"timeConfig":)" +
                                kTimeDefault + R"(,"absentConfig":)" + kAbsentDefault +
                                R"(,"restTimeConfig":[]}}}})";
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(upper), written));
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(lower), written));

    // Here the list sits directly in the outermost record. Its elements are objects whose keys are
    // matched without regard to case, so "ID" fills id.
    protocol::PeriodConfigResponeListData list;
    sbtest::readJson(list, R"({"periodConfigResponeList":[{"id":"a"},{"ID":"b"}]})");
    ASSERT_EQ(list.periodConfigResponeList.size(), 2u);
    EXPECT_EQ(list.periodConfigResponeList[1].id, "b");
    // Two elements were read, yet nothing is recorded: an empty key set doesn't mean that the
    // input was empty.
    EXPECT_TRUE(list.presentKeys.empty());
    // Reading again without the list key empties the list, so elements of an earlier read don't
    // survive into the next one.
    sbtest::readJson(list, R"({})");
    EXPECT_TRUE(list.periodConfigResponeList.empty());
}

// Shows the key filter in its listing mode: with mode 1, only the keys in items are written. Other
// tests set items and leave mode alone, and there the listed keys are left out.
TEST(TimePeriodRecords, AddBodyNestsFourDeep) {
    protocol::AddPeriod add;
    add.periodConfig.period.vuraConfig.name = "Day";
    add.periodConfig.period.restTimeConfig = {"r"};
    // The filter belongs to this one nested record. "timeConfig" shrinks to {"worktime":0} while
    // its siblings are written in full.
    add.periodConfig.period.timeConfig.items = {"worktime"};
    add.periodConfig.period.timeConfig.mode = 1;
    const std::string body = svcbridge::StructToJSONString(add);
    // The default text without its first 10 characters begins with ,"statisticalMethods", so it
    // continues the object opened by the piece holding the name "Day".
    EXPECT_TRUE(JsonEquals(body, std::string(R"({"AddPeriod":{"periodConfig":{"period":{"vuraConfig":)") +
                                     R"({"name":"Day")" + std::string(kVuraDefault).substr(10) +
                                     R"(,"timeConfig":{"worktime":0},"absentConfig":)" + kAbsentDefault +
                                     R"(,"restTimeConfig":["r"]}}}})"));
}

// The rest-period types share most keys but differ around them: the one read by id has no "id",
// and another adds "RestRecord", whose key is recorded, unlike the other lists here. In the list
// case an object stands where an array is expected, and its members "a" and "b" are taken as two
// elements. "deviceAttendanceEnable" is a number, so true is written as 1, while "result" is a
// boolean, so 1 is written as true.
TEST(RestPeriodRecords, SharedKeysPerType) {
    attest::expectCases({
        rw<protocol::RestPeriod>("Sop spelling; the Stop spelling is not read; flags are numbers",
                                 R"({"realStopTime":"x","deviceAttendanceEnable":true,"ID":"i"})",
                                 with(obj(R"("id":"i",)" + std::string(kRestDefault)), R"("deviceAttendanceEnable":0)",
                                      R"("deviceAttendanceEnable":1)"),
                                 {"deviceAttendanceEnable", "id"}),
        rw<protocol::GetRestPeriodIDData>("no id in the one read by id",
                                          R"({"getRestPeriodID":{"id":"x","name":"Lunch"}})",
                                          R"({"getRestPeriodID":{"name":"Lunch")" +
                                              std::string(kRestDefault).substr(9) + "}}",
                                          {"getRestPeriodID"}),
        rw<protocol::RestPeriodt>("its record list is recorded; non-text elements read empty",
                                  R"({"RestRecord":["a",5]})",
                                  obj(R"("id":"",)" + std::string(kRestDefault) + R"(,"RestRecord":["a",""])"),
                                  {"RestRecord"}),
        rw<protocol::RestPeriodConfigDeleteResult>("non-object outcome; list key not recorded",
                                                   R"({"restPeriod":[7,{"id":"k","result":true}]})",
                                                   R"({"restPeriod":[{"id":"","result":false},{"id":"k","result":true}]})"),
        rw<protocol::RestPeriodListData>("list key not recorded", R"({"restPeriodList":{"a":{},"b":{}}})",
                                         R"({"restPeriodList":[)" + obj(R"("id":"",)" + std::string(kRestDefault)) +
                                             "," + obj(R"("id":"",)" + std::string(kRestDefault)) + "]}"),
        rw<protocol::RestPeriodConfigDelete>("ids", R"({"restPeriod":["a"]})", R"({"restPeriod":["a"]})"),
        rw<protocol::RestPeriodConfigResultData>("add outcome", R"({"restPeriodConfigResult":{"id":"n","result":1}})",
                                                 R"({"restPeriodConfigResult":{"id":"n","result":true}})",
                                                 {"restPeriodConfigResult"}),
    });
    // The field is called name_ in code but its key is "name". The envelope is "addRestPeriod"
    // with a small first letter, unlike "AddPeriod" for time periods, and no "id" is written.
    protocol::AddRestPeriod add;
    add.name_ = "Lunch";
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(add),
                           R"({"addRestPeriod":{"name":"Lunch")" + std::string(kRestDefault).substr(9) + "}}"));
}
