// Recording schedule templates: records and requests.
#include <unordered_set>

#include "Application/Core/RequestTemplates.h"
#include "Application/Video/RecordScheduleRequest.h"
#include "support/RequestTable.h"

using sbtest::reads;
using sbtest::RequestCase;

namespace {

using Keys = std::unordered_set<std::string>;

TEST(RecordScheduleRecords, FlagsNumbersAndListsFromOddValues) {
    struct Case {
        const char* json;
        bool custom;
    };
    // Only true and the number 1 set the flag. The number 2 does not, so this is not the usual
    // rule that any non-zero number is true.
    for (const Case& c : std::vector<Case>{{R"({"custom":true})", true},
                                           {R"({"custom":1})", true},
                                           {R"({"custom":"true"})", false},
                                           {R"({"custom":2})", false}}) {
        protocol::TemplateInfo t;
        sbtest::readJson(t, c.json);
        EXPECT_EQ(t.custom, c.custom) << c.json;
    }

    protocol::TemplateInfo t;
    // The capitals in TemplateDayRspList and WeekDay do not matter for matching. The list has
    // three elements, an object, a text and an empty object, and each takes a slot.
    sbtest::readJson(t, R"({"TemplateDayRspList":[{"WeekDay":"3","templatePeriodRspList":[)"
                        R"({"periodType":2.9,"beginTime":800,"endTime":"any text"},{"periodType":1e12}]},"x",{}]})");
    ASSERT_EQ(t.templateDayRspList.size(), 3u);
    const protocol::TemplateDayRsp& day = t.templateDayRspList[0];
    // The text "3" is not converted, so the day reads as 0, yet weekDay counts as present. A
    // recorded key therefore does not prove that its value was usable.
    EXPECT_EQ(day.weekDay, 0);
    EXPECT_EQ(day.presentKeys, (Keys{"weekDay", "templatePeriodRspList"}));
    ASSERT_EQ(day.templatePeriodRspList.size(), 2u);
    // The period type 2.9 is cut to 2 and 1e12 stops at the int maximum. Times are texts: the
    // number 800 gives an empty string, and "any text" passes because the reader checks no time
    // format.
    EXPECT_EQ(day.templatePeriodRspList[0].periodType, 2);
    EXPECT_EQ(day.templatePeriodRspList[0].beginTime, "");
    EXPECT_EQ(day.templatePeriodRspList[0].endTime, "any text");
    EXPECT_EQ(day.templatePeriodRspList[1].periodType, 2147483647);
    EXPECT_TRUE(t.templateDayRspList[2].presentKeys.empty());

    protocol::TemplateResponseListData list;
    // Case is ignored but blanks are not: the leading blank makes this a different key, and the
    // list stays empty.
    sbtest::readJson(list, R"({" templateResponseList":[{}]})");
    EXPECT_TRUE(list.templateResponseList.empty());
    // Both keys match once case is ignored. The capitalised one, which comes first, supplies the
    // list, so one record is read although the exactly spelt key holds an empty list.
    sbtest::readJson(list, R"({"TEMPLATERESPONSELIST":[{"guid":"a"}],"templateResponseList":[]})");
    ASSERT_EQ(list.templateResponseList.size(), 1u);
}

TEST(RecordScheduleRecords, RequestSideWritesNestedArraysAndFilters) {
    protocol::ModifyTemplates templates;
    templates.templateList.resize(1);
    // The member name_ is written under the key "name", without the underscore.
    templates.templateList[0].name_ = "n";
    templates.templateList[0].custom = true;
    templates.templateList[0].templateDayList.resize(1);
    // Writing does no range check on the day: 9 goes out as 9. The period list is left empty to
    // show that it is written as [] and not dropped.
    templates.templateList[0].templateDayList[0].weekDay = 9;
    EXPECT_TRUE(sbtest::JsonEquals(
        svcbridge::StructToJSONString(templates),
        R"({"modifyTemplates":{"templateList":[{"guid":"","type":0,"name":"n","custom":true,)"
        R"("templateDayList":[{"weekDay":9,"templatePeriodList":[]}]}]}})"));
    // The filter works inside the wrapper: templateList disappears, but the modifyTemplates object
    // around it is still sent.
    templates.items = {"templateList"};
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(templates), R"({"modifyTemplates":{}})"));

    protocol::TemplateResult result;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(result),
                                   R"({"guid":"","name":"","custom":false,"coverGuid":"","code":""})"));
}

class RecordScheduleRequest : public sbtest::RequestTableTest {};

TEST_F(RecordScheduleRequest, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    // The list query and the save share this path and differ in method and body. A single template
    // is asked for by appending its guid, escaped: "t?1" becomes "t%3F1", so the question mark
    // does not start a query string. An empty guid is still sent and leaves a trailing slash.
    const std::string path = "/vireo/v1/video/templates";
    protocol::TemplateResponseListData all;
    protocol::TemplateQueryCondition filter;
    filter.type = 2;
    protocol::TemplateInfoData one;
    protocol::TemplateResultListData stored;
    protocol::ModifyTemplates templates;
    runTable(
        {
            {"all", [&] { return svcbridge::CRecordScheduleRequest::getAllPlanTemplate(all, filter); }, path, 2,
             R"({"templateQueryCondition":{"type":2}})",
             reads(R"({"templateResponseList":[{"guid":"t","custom":1}]})",
                   [&] {
                       // The size is asserted first because indexing an empty list would be
                       // undefined. The flag arrives as the number 1 and must read as true.
                       ASSERT_EQ(all.templateResponseList.size(), 1u);
                       EXPECT_TRUE(all.templateResponseList[0].custom);
                   })
                 .rules([&] { return all.templateResponseList.empty(); }, {false, false}, {false, false},
                        {false, false})},
            {"one", [&] { return svcbridge::CRecordScheduleRequest::getPlanTemplate(one, "t?1"); }, path + "/t%3F1",
             2, "", reads(R"({"templateInfo":{"guid":"t"}})", [&] { EXPECT_EQ(one.templateInfo.guid, "t"); })},
            {"one without guid", [&] { return svcbridge::CRecordScheduleRequest::getPlanTemplate(one, ""); },
             path + "/", 2, "", reads(R"({"templateInfo":{"name":"week","type":3}})", [&] {
                 // This row fills the same object as the one before it, so it checks name and
                 // type, which the earlier reply does not carry; left-over values could not
                 // satisfy it.
                 EXPECT_EQ(one.templateInfo.name, "week");
                 EXPECT_EQ(one.templateInfo.type, 3);
             })},
            {"set", [&] { return svcbridge::CRecordScheduleRequest::setTemplate(stored, templates); }, path, 1,
             R"({"modifyTemplates":{"templateList":[]}})",
             reads(R"({"templateResultList":[{"coverGuid":"c","code":"1"}]})",
                   [&] {
                       ASSERT_EQ(stored.templateResultList.size(), 1u);
                       EXPECT_EQ(stored.templateResultList[0].coverGuid, "c");
                   })},
        },
        sbtest::kFailurePaths);
}

}  // namespace
