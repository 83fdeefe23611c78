// The attendance settings: report configuration, basic rule with the report basics, overtime and
// precision.
#include <gtest/gtest.h>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Attendance/BasicRule.h"
#include "JSONStruct/Attendance/Overtime.h"
#include "JSONStruct/Attendance/Precision.h"
#include "JSONStruct/Attendance/ReportConfig.h"
#include "RecordCases.h"

using attest::obj;
using attest::reportBasic;
using attest::reportConfigDefault;
using attest::rw;
using attest::with;
using sbtest::JsonEquals;

namespace {
// The members come without enclosing braces, so a case can append more members, such as the date
// span of the reply record, before obj closes them into an object. The text "false" occurs just
// once here, which lets a case flip isAllReaderAsCheckPoint by replacing that bare word.
const char* kRuleDefault =
    R"("weekBegin":0,"monthBegin":0,"weekSetting":[],"checkedInLateDuration":0,"checkedOutEarlyDuration":0,)"
    R"("noCheckedInAs":0,"noCheckedOutAs":0,"noCheckedInLateDuration":0,"noCheckedOutEarlyDuration":0,)"
    R"("sysTime":"","isAllReaderAsCheckPoint":false,"authenticationType":0)";
// These are bare members with no leading or trailing comma, so the expected texts below supply the
// commas on both sides when they splice the seven lists between other members.
const char* kDays =
    R"("day1Period":[],"day2Period":[],"day3Period":[],"day4Period":[],"day5Period":[],"day6Period":[],"day7Period":[])";
}  // namespace

// Reading and writing are checked separately: the table feeds JSON text to each record and
// compares the result, while the lines after it build records in code and look at the request body
// they give.
TEST(SettingsRecords, ReportConfigurationAndBasics) {
    // One default text serves as the base for several expectations. Each of them replaces just the
    // members it is about, so the remaining members are still compared with their defaults.
    const std::string config = reportConfigDefault();
    // Each case gives a label, the input, the expected JSON and, where keys were recognised, their
    // names in the record's own spelling. For the week setting, [1,2.7,"3",true] becomes
    // [1,2,0,1]: the fraction is dropped, text counts as 0 and true as 1. A recognised key is
    // listed even if its value was unusable, so isAllReaderAsCheckPoint given as 2 stays false and
    // is still named. BasicRule neither lists nor writes startDateTime, whereas BasicRuleResult
    // writes both dates.
    attest::expectCases({
        rw<protocol::ReportConfigResultData>(
            "case-insensitive company name; a number colour reads empty; week colour before symbol",
            R"({"reportConfigResult":{"companyName":"C","lateColor":3}})",
            R"({"reportConfigResult":)" + with(config, {{R"("CompanyName":"")", R"("CompanyName":"C")"}}) + "}",
            {"reportConfigResult"}),
        rw<protocol::ReportConfigResultData>("the keys without the wrapper are not read", R"({"CompanyName":"C"})",
                                             R"({"reportConfigResult":)" + config + "}"),
        rw<protocol::ReportBasicResult>("three levels down", "", reportBasic()),
        rw<protocol::BasicRule>("week setting read as ints; 2 is no bool",
                                R"({"weekSetting":[1,2.7,"3",true],"isAllReaderAsCheckPoint":2,"startDateTime":"x"})",
                                obj(with(kRuleDefault, {{R"("weekSetting":[])", R"("weekSetting":[1,2,0,1])"}})),
                                {"weekSetting", "isAllReaderAsCheckPoint"}),
        rw<protocol::BasicRuleResult>("reply has the span too", R"({"isAllReaderAsCheckPoint":1,"EndDateTime":"e"})",
                                      obj(with(kRuleDefault, {{"false", "true"}}) +
                                          R"(,"startDateTime":"","endDateTime":"e")"),
                                      {"isAllReaderAsCheckPoint", "endDateTime"}),
        rw<protocol::BasicRuleResultData>("wrapper", R"({"basicRuleResult":{}})",
                                          R"({"basicRuleResult":)" + obj(std::string(kRuleDefault) +
                                                                         R"(,"startDateTime":"","endDateTime":"")") +
                                              "}",
                                          {"basicRuleResult"}),
    });
    // As a request body the record sits under a "basicRule" key, which the table's expectation for
    // the same type does not have. An untouched record still writes its members, including the
    // empty weekSetting list.
    protocol::BasicRule rule;
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(rule), R"({"basicRule":)" + obj(kRuleDefault) + "}"));
    // The one changed member shows that the body takes its values from the fields, with the rest
    // still written at their defaults.
    protocol::ReportConfig set;
    set.weekSymbol = "W";
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(set),
                           R"({"reportConfig":)" + with(config, {{R"("weekSymbol":"")", R"("weekSymbol":"W")"}}) + "}"));
}

// The two overtime records share most keys but not the kind of weekendWorkEnable: the reply holds
// a number and the request a bool. Changing one record to match the other would break one of these
// cases.
TEST(SettingsRecords, OvertimeRequestAndReplyDiffer) {
    // In the reply, levelsEnable [1,2,true,false] reads as [true,false,true,false], because the
    // number 2 does not count as true, and day1Period [8,2.5,"3"] keeps its fraction but turns the
    // text into 0. The value 1.9 for weekendWorkEnable is cut to 1. In the request, defaultPeriod
    // is neither written nor listed as present, although the input has it.
    attest::expectCases({
        rw<protocol::OvertimeConfigResult>(
            "weekend flag from the integer value, written as a number; bool and double lists",
            R"({"levelsEnable":[1,2,true,false],"day1Period":[8,2.5,"3"],"weekendWorkEnable":1.9,"defaultPeriod":[1]})",
            std::string(R"({"levelsEnable":[true,false,true,false],"defaultPeriod":[1],)") +
                with(kDays, {{R"("day1Period":[])", R"("day1Period":[8,2.5,0])"}}) +
                R"(,"level1Multiplier":0,"level2Multiplier":0,"level3Multiplier":0,"weekendWorkEnable":1,"weekendWorkAs":0})",
            {"levelsEnable", "day1Period", "weekendWorkEnable", "defaultPeriod"}),
        rw<protocol::OvertimeConfig>("a bool in the request; no default period",
                                     R"({"weekendWorkEnable":true,"defaultPeriod":[1],"level2Multiplier":1.5})",
                                     std::string(R"({"levelsEnable":[],)") + kDays +
                                         R"(,"level1Multiplier":0,"level2Multiplier":1.5,"level3Multiplier":0,"weekendWorkEnable":true,"weekendWorkAs":0})",
                                     {"weekendWorkEnable", "level2Multiplier"}),
    });
    // The same reply object is used for the reads that follow, so each expectation also covers a
    // value replacing the one left by the read before.
    protocol::OvertimeConfigResult reply;
    // The expected numbers are written as doubles so that the three pairs have one type, which the
    // braced list needs for deduction. JSON true gives 1, the text "1" gives 0, and -1.5 is cut
    // towards zero to -1 and not rounded down to -2.
    for (auto c : {std::make_pair("true", 1.0), std::make_pair(R"("1")", 0.0), std::make_pair("-1.5", -1.0)}) {
        sbtest::readJson(reply, std::string(R"({"weekendWorkEnable":)") + c.first + "}");
        EXPECT_EQ(reply.weekendWorkEnable, c.second) << c.first;
    }
    // The list is filled by hand and then a text without its key is read. A list absent from the
    // input is emptied and does not keep its old elements, so a reused record carries no stale
    // periods.
    reply.day3Period = {1.0};
    sbtest::readJson(reply, R"({"weekendWorkAs":4})");
    EXPECT_TRUE(reply.day3Period.empty());
    // The wrapper record hands the inner object to the nested record, so the value has to arrive
    // one level further down.
    protocol::OvertimeConfigResultData data;
    sbtest::readJson(data, R"({"overtimeConfigResult":{"weekendWorkAs":2}})");
    EXPECT_EQ(data.overtimeConfigResult.weekendWorkAs, 2);
}

// The body wrapper and the list inside it have the same key, so a written list shows
// "PrecisionList" twice, while the reader expects it once.
TEST(SettingsRecords, PrecisionNestsTwiceAsABody) {
    // The key spelling RoundongControl is what the record writes, so it must stay exactly like
    // this here and in the replacements made on this text.
    const char* zero = R"({"AttendanceType":0,"PrecisionUnit":0,"Precision":0,"RoundongControl":0,"DisplayFormat":0})";
    protocol::PrecisionList list;
    // Both entries start at their defaults and only the second is changed. The output must
    // therefore show a plain zero entry followed by one with 3, which also fixes the order of the
    // entries.
    list.PrecisionList_.resize(2);
    list.PrecisionList_[1].RoundongControl = 3;
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(list),
                           std::string(R"({"PrecisionList":{"PrecisionList":[)") + zero + "," +
                               with(zero, {{R"("RoundongControl":0)", R"("RoundongControl":3)"}}) + "]}}"));
    // The input key "RoundingControl" differs by a letter from the record's key, so its 4 is
    // dropped and the entry keeps 0. Differences in capitals do not matter: "precision" and
    // "displayFormat" fill Precision and DisplayFormat.
    attest::expectCases({
        rw<protocol::PrecisionResultData>("an entry; text reads 0",
                                          R"({"PrecisionList":[{"AttendanceType":2,"Precision":"5","RoundingControl":4}]})",
                                          std::string(R"({"PrecisionList":[)") +
                                              with(zero, {{R"("AttendanceType":0)", R"("AttendanceType":2)"}}) + "]}",
                                          {"PrecisionList"}),
        rw<protocol::PrecisionList>("empty", "", R"({"PrecisionList":[]})"),
        rw<protocol::PrecisionData>("wrapper", R"({"precision":{"displayFormat":1}})",
                                    std::string(R"({"Precision":)") +
                                        with(zero, {{R"("DisplayFormat":0)", R"("DisplayFormat":1)"}}) + "}",
                                    {"Precision"}),
    });
    // Each list entry keeps its own set of present keys. Precision is in that set although the
    // text "5" reads as 0, so the set tells a key that was sent from one that was absent, not
    // whether its value could be used.
    protocol::PrecisionResultData data;
    sbtest::readJson(data, R"({"PrecisionList":[{"AttendanceType":2,"Precision":"5"}]})");
    EXPECT_EQ(data.PrecisionList[0].presentKeys, (std::unordered_set<std::string>{"AttendanceType", "Precision"}));
    // An empty object removes the entry read just before, the same reset that the overtime lists
    // show.
    sbtest::readJson(data, R"({})");
    EXPECT_TRUE(data.PrecisionList.empty());
}
