// A terminal's week plans, holiday plans, holiday groups, plan templates and plans.
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Consumption/ConsumptionPlan.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

// Checks the JSON form of a terminal's week plans, holiday plans, holiday groups and templates.
// The table covers number lists, missing keys and filters, with records filled beforehand wherever
// the point is what a read keeps or clears. After it, documents with a named outer object are read
// to check nested keys, and two records are written under a root key. The cases share no records.
TEST(ConsumptionPlanRecords, ReadingAndWriting) {
    // Number lists keep their length whatever they hold: [2,"x",3.9] reads as 2, 0, 3, since text
    // counts 0 and fractions are cut off, and true counts 1. Amounts go the other way and accept
    // only text, so 5 reads empty and "5" is kept. A TimeSegment that is an array keeps its
    // default, though its key counts as present.
    runRecordCases({
        readWrite<ModePlanTemplate>("numbers of a list: non-numbers 0, fractions truncated",
                                    R"({"holidayGroupNo":[2,"x",3.9],"ENABLED":1})",
                                    R"({"enabled":true,"templateName":"","weekPlanNo":0,"holidayGroupNo":[2,0,3]})",
                                    {"holidayGroupNo", "enabled"}),
        readWrite<ModeWeekPlan>("an empty object empties the entries and keeps the flag", "{}",
                                R"({"enabled":true,"WeekPlanCfg":[]})", {}, [](ModeWeekPlan& r) {
                                    // The flag is set to true because a default false could not
                                    // show that the read had kept it.
                                    r.enabled = true;
                                    r.WeekPlanCfg.resize(2);
                                }),
        readWrite<WeekPlaConsu>("amounts only from texts; a segment that is no object stays",
                                R"({"maximumAmount":5,"specifiedAmount":"5","TimeSegment":[1],"enabled":2})",
                                R"({"week":"","id":0,"enabled":false,"mode":"","maximumAmount":"",
                                    "specifiedAmount":"5","times":0,"TimeSegment":{"beginTime":"","endTime":""}})",
                                {"maximumAmount", "specifiedAmount", "TimeSegment", "enabled"}),
        readWrite<ModeWeekPlanReturn>("an entry that is a number is a default entry", R"({"WeekPlanCfg":[3]})",
                                      R"({"enabled":false,"WeekPlanCfg":[{"week":"","id":0,"enabled":false,
                                          "mode":"","maximumAmount":"","specifiedAmount":"","times":0,
                                          "TimeSegment":{"beginTime":"","endTime":""}}]})",
                                      {"WeekPlanCfg"}),
        readWrite<HolidayPla>("no week key", R"({"week":"mon","id":4})",
                              R"({"id":4,"enabled":false,"mode":"","maximumAmount":"","specifiedAmount":"","times":0,
                                  "TimeSegment":{"beginTime":"","endTime":""}})",
                              {"id"}),
        readWrite<ModeHolidayGroup>("true counts 1", R"({"holidayPlanNo":[1,true,2.5]})",
                                    R"({"enabled":false,"groupName":"","holidayPlanNo":[1,1,2]})", {"holidayPlanNo"}),
        readWrite<ModeHolidayGroupReturn>("a returned group without its numbers has none; the rest is kept",
                                          R"({"GROUPNAME":"g"})",
                                          R"({"enabled":true,"groupName":"g","holidayPlanNo":[]})",
                                          {"groupName"}, [](ModeHolidayGroupReturn& r) {
                                              r.enabled = true;
                                              // The 4 must vanish, although the flag above
                                              // survives the same read.
                                              r.holidayPlanNo = {4};
                                          }),
        readWrite<ModeHolidayGroupReturn>("returned numbers: a text counts 0", R"({"holidayPlanNo":[3,"4",true]})",
                                          R"({"enabled":false,"groupName":"","holidayPlanNo":[3,0,1]})",
                                          {"holidayPlanNo"}),
        writes<ModePlanTemplate>("mode 0 without the list", [](ModePlanTemplate& r) {
            r.holidayGroupNo = {1};
            // Mode is untouched, so the list names what to leave out; the number 1 set above must
            // not appear.
            r.items = {"holidayGroupNo"};
        }, R"({"enabled":false,"templateName":"","weekPlanNo":0})"),
        writes<ModePlanTemplate>("mode 1 with the name only", [](ModePlanTemplate& r) {
            r.holidayGroupNo = {1};
            r.mode = 1;
            // The same record in mode 1 writes this key alone, with its empty value.
            r.items = {"templateName"};
        }, R"({"templateName":""})"),
    });

    ModePlanDataReturn plan;
    // Both levels use lower-case keys, so the match has to ignore case inside the nested object as
    // well.
    readJson(plan, R"({"modeplan":{"templateno":7}})");
    EXPECT_EQ(plan.ModePlan.templateNo, 7);
    // Present keys are stored in the field's own spelling and not as the input had it, so a lookup
    // must use "ModePlan" and not "modeplan".
    EXPECT_EQ(plan.presentKeys.count("ModePlan"), 1u);
    // Each nested record keeps its own set; templateNo is recorded in the inner one.
    EXPECT_EQ(plan.ModePlan.presentKeys.count("templateNo"), 1u);

    ModeHolidayGroupDataReturn group;
    readJson(group, R"({"modeholidaygroup":{"groupName":"g"}})");
    EXPECT_EQ(group.ModeHolidayGroup.groupName, "g");

    // Written on its own, the plan gets its type name as root key.
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(HolidayPla()),
                           R"({"HolidayPla":{"id":0,"enabled":false,"mode":"","maximumAmount":"","specifiedAmount":"",
                               "times":0,"TimeSegment":{"beginTime":"","endTime":""}}})"));
    ModeHolidayPlan holidays;
    // One default entry is enough to show the nested form: inside the list it is a bare object,
    // without the root key it gets when written alone.
    holidays.HolidayPlanCfg.resize(1);
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(holidays),
                           R"({"ModeHolidayPlan":{"enabled":false,"beginDate":"","endDate":"","HolidayPlanCfg":[{"id":0,
                               "enabled":false,"mode":"","maximumAmount":"","specifiedAmount":"","times":0,
                               "TimeSegment":{"beginTime":"","endTime":""}}]}})"));
}
