/*
 * Checks the holiday, week plan and plan template records, both those that read replies and those
 * that build requests. The table fixes key spelling, recorded keys and defaults, where the two
 * families differ in small ways such as a blank at the end of a key. The second test reads a
 * nested week plan and then sends request records through the writer and into the reply documents.
 * That round trip shows which members survive when the two sides spell a key differently.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/AccessController/WeekPlan.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using namespace protocol;

namespace {
// Shared by two rows, since an empty object and an authentication setting of the wrong kind must
// leave the same values behind and differ just in the recorded keys.
const char* const kDefaultHoliday =
    R"({"holidayGuid":"","holidayGroupGuid":"","holidayIndex":0,"applyResType":0,"timeSegements":"","startDate":"","endDate":"","authenticationTimesEnabled":"","authenticationTimes":""})";
}

TEST(WeekPlanRecords, ReadAndWritten) {
    // In the request group the outer applyResType has no blank but the one inside its holidays
    // does, so 4 is read outside, 5 is ignored inside and 6 is taken from the key with the blank.
    // The reply group fills holidayList without recording it, whereas the request group records
    // it. Capital keys such as ApplyResType are recorded as written by the record, even when the
    // input starts with a small letter.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<ACHolidayInfo>("default holiday", "{}", kDefaultHoliday, {}),
        readWrite<ACHolidayInfo>("authentication setting is a text", R"({"authenticationTimesEnabled":true})",
                                 kDefaultHoliday, {"authenticationTimesEnabled"}),
        readWrite<ACPlanTemplateInfo>("capital keys filled from any case, list not recorded",
            R"({"applyResType":3,"holidayGroupGuidList":[{"holidayGroupGuid":"h"}]})",
            R"({"planTemplateGuid":"","planTemplateName":"","planIndex":0,"ApplyResType":3,"weekPlanGuid":"","holidayGroupGuidList":[{"holidayGroupGuid":"h"}],"remark":""})",
            {"ApplyResType"}),
        readWrite<ACHolidayGroupInfo>("group: name with capital H, list not recorded",
            R"({"holidayGroupName":"n","holidayList":[]})",
            R"({"holidayGroupGuid":"","HolidayGroupName":"n","holidayGroupIndex":0,"applyResType":0,"holidayList":[],"remark":""})",
            {"HolidayGroupName"}),
        readWrite<HolidayGroupInfoDetail>("request group: list recorded, elements need the blank",
            R"({"applyResType":4,"holidayList":[{"applyResType":5},{"applyResType ":6}]})",
            std::string(R"({"holidayGroupGuid":"","HolidayGroupName":"","holidayGroupIndex":0,"applyResType":4,"holidayList":[)") +
                R"({"holidayGuid":"","holidayGroupGuid":"","holidayIndex":0,"applyResType ":0,"timeSegements":"","startDate":"","endDate":"","authenticationTimesEnabled":"","authenticationTimes":""},)" +
                R"({"holidayGuid":"","holidayGroupGuid":"","holidayIndex":0,"applyResType ":6,"timeSegements":"","startDate":"","endDate":"","authenticationTimesEnabled":"","authenticationTimes":""}],"remark":""})",
            {"applyResType", "holidayList"}),
        readWrite<HolidayInfoDetail>("request holiday without authentication settings",
            R"({"authenticationTimes":"3","applyResType ":2})",
            R"({"holidayGuid":"","holidayGroupGuid":"","holidayIndex":0,"applyResType ":2,"timeSegements":"","startDate":"","endDate":""})",
            {"applyResType "}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(WeekPlanRecords, WeekPlanAndTwins) {
    ACWeekPlanInfoData data;
    sbtest::readJson(data, R"({"weekPlanInfo":{"weekPlanName":"w","weekPlanTimeGroup":[{"timeSegements":"08:00-12:00,13:00-18:00"},{"timeSegements":"x"}]}})");
    const auto& plan = data.weekPlanInfo;
    ASSERT_EQ(plan.weekPlanTimeGroup.size(), 2u);
    EXPECT_EQ(plan.weekPlanTimeGroup[0].timeSegements, "08:00-12:00,13:00-18:00");
    // The time group was read, as the size check shows, yet its key is missing here; code that
    // asks presentKeys about this list would take it for absent.
    EXPECT_EQ(plan.presentKeys, std::unordered_set<std::string>{"weekPlanName"});
    EXPECT_EQ(data.presentKeys, std::unordered_set<std::string>{"weekPlanInfo"});
    EXPECT_EQ(plan.weekPlanTimeGroup[1].presentKeys, std::unordered_set<std::string>{"timeSegements"});

    ACHolidayGroupInfo group;
    sbtest::readJson(group, R"({"holidayList":[{},{},{}]})");
    // The second read has no list key and still removes the three entries left by the first.
    sbtest::readJson(group, "{}");
    EXPECT_TRUE(group.holidayList.empty());

    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(WeekPlanTimeGroupDetail{}),
        R"({"weekPlanTimeG":{"timeSegements":"","authenticationTimesEnabled":"","authenticationTimes":""}})"));

    // A request body read back by the reply document: all but the week plan's blank-keyed type.
    WeekPlanInfoDetail detail;
    detail.weekPlanName = "w";
    // Set to a value other than 0 so that its loss shows: the request writes it under the key with
    // the blank, the reply looks for the key without it, and the result stays 0.
    detail.applyResType = 7;
    detail.weekPlanTimeGroup.resize(1);
    detail.weekPlanTimeGroup[0].timeSegements = "t";
    EXPECT_STREQ(detail.name(), "weekPlanInfo");
    ACWeekPlanInfoData back;
    // The request's root key weekPlanInfo is also the name of the reply document's member, so the
    // wrapped text can be parsed without removing a root first.
    ASSERT_TRUE(TParseJSONStrWithoutRoot(back, svcbridge::StructToJSONString(detail)));
    EXPECT_EQ(back.weekPlanInfo.weekPlanName, "w");
    EXPECT_EQ(back.weekPlanInfo.applyResType, 0);
    EXPECT_EQ(back.weekPlanInfo.weekPlanTimeGroup.at(0).timeSegements, "t");

    PlanTemplateInfoDetail templ;
    // Both sides spell this key with the capital A, so unlike the week plan's value it comes back
    // as 2.
    templ.ApplyResType = 2;
    templ.holidayGroupGuidList.resize(1);
    templ.holidayGroupGuidList[0].holidayGroupGuid = "h";
    EXPECT_STREQ(templ.name(), "planTemplateInfo");
    ACPlanTemplateInfoData templBack;
    ASSERT_TRUE(TParseJSONStrWithoutRoot(templBack, svcbridge::StructToJSONString(templ)));
    EXPECT_EQ(templBack.planTemplateInfo.ApplyResType, 2);
    EXPECT_EQ(templBack.planTemplateInfo.holidayGroupGuidList.at(0).holidayGroupGuid, "h");
    EXPECT_STREQ(HolidayGroupGuidDetail{}.name(), "holidayGroupGuid");
}
