// Visitor event, authentication and search documents.
#include <cjson/cJSON.h>

#include <unordered_set>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Visitor/VisitorEventDocuments.h"
#include "support/RequestTable.h"

namespace {

using Keys = std::unordered_set<std::string>;

// Counts the top-level members of a JSON object. cJSON_GetArraySize walks the direct children, so
// it works on an object as well as an array, and a nested object such as VisitorImage counts once.
// Text that fails to parse gives a null tree and a count of 0. The parsed tree belongs to this
// function, so it is deleted once the count is taken.
int memberCount(const std::string& json) {
    cJSON* tree = cJSON_Parse(json.c_str());
    const int n = cJSON_GetArraySize(tree);
    cJSON_Delete(tree);
    return n;
}

// The same text is read into both records because they spell one key differently,
// mastervisitoruuid in VisitorEvent and masterVisitorUuid in Visitor. The input's
// MasterVisitorUuid fills both, since keys match without regard to case.
TEST(VisitorEventDocuments, TheTwoVisitorRecordsSpellAndWriteApart) {
    const char* const json = R"({"SEX":"m","MasterVisitorUuid":"m1","uuid":"u1"})";
    protocol::VisitorEvent event;
    sbtest::readJson(event, json);
    EXPECT_EQ(event.sex, "m");
    EXPECT_EQ(event.mastervisitoruuid, "m1");
    // presentKeys holds the record's own spelling rather than the input's, so SEX is noted as sex.
    EXPECT_EQ(event.presentKeys, (Keys{"uuid", "sex", "mastervisitoruuid"}));
    protocol::Visitor visitor;
    sbtest::readJson(visitor, json);
    EXPECT_EQ(visitor.masterVisitorUuid, "m1");
    EXPECT_EQ(visitor.uuid, "u1");

    // Visitor leaves out empty strings and empty lists when written, but keeps its flag and number
    // even at false and 0.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(protocol::Visitor{}), R"({"ORCodeEnabled":false,"entourageNum":0})"));
    visitor.VisitorRightList.resize(1);
    const std::string written = sbtest::writeJson(visitor);
    EXPECT_NE(written.find(R"("masterVisitorUuid":"m1")"), std::string::npos);
    EXPECT_NE(written.find(R"("VisitorRightList":[{"default":false}])"), std::string::npos);

    // VisitorEvent does the opposite of Visitor: empty strings, lists and the nested image are
    // written too, so a default record gives the full 31 members.
    protocol::VisitorEvent empty;
    const std::string all = sbtest::writeJson(empty);
    EXPECT_EQ(memberCount(all), 31);
    EXPECT_NE(all.find(R"("mastervisitoruuid":"")"), std::string::npos);
    EXPECT_NE(all.find(R"("VisitorRightList":[])"), std::string::npos);
    EXPECT_NE(all.find(R"("VisitorImage":{"resourcesContentType":"","resourcesContent":""})"), std::string::npos);
    // A name in items takes that key out of the output. VisitorImage goes with its whole nested
    // object, so 31 members become 30.
    empty.items = {"VisitorImage"};
    EXPECT_EQ(memberCount(sbtest::writeJson(empty)), 30);

    struct Case {
        const char* json;
        int entourage;
        bool quick;
    };
    // JSON numbers convert but strings do not: 3.9 is cut to 3 and 1 reads as true, while "3" and
    // "1" give 0 and false.
    for (const Case& c : std::vector<Case>{{R"({"entourageNum":3.9,"isQuickRegister":1})", 3, true},
                                           {R"({"entourageNum":"3","isQuickRegister":"1"})", 0, false}}) {
        protocol::VisitorEvent e;
        sbtest::readJson(e, c.json);
        EXPECT_EQ(e.entourageNum, c.entourage) << c.json;
        EXPECT_EQ(e.isQuickRegister, c.quick) << c.json;
    }
}

TEST(VisitorEventDocuments, SearchAndConfirmationLists) {
    protocol::VisitorInfoSearchEvent search;
    // Elements that are not strings keep their place as empty strings, so the list stays three
    // long.
    sbtest::readJson(search, R"({"registerStatus":["A",2,null]})");
    EXPECT_EQ(search.registerStatus, (std::vector<std::string>{"A", "", ""}));
    EXPECT_NE(sbtest::writeJson(protocol::VisitorInfoSearchEvent{}).find(R"("registerStatus":[])"), std::string::npos);

    protocol::VisitorInfoSearchEventConfirm confirm;
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(confirm),
                                   R"({"VisitorInfoSearchEventConfirm":{"searchID":"","responseStatusStrg":"",)"
                                   R"("numOfMatches":0,"totalMatches":0}})"));
    // The search text runs across both entries, so it checks their order as well: the first has no
    // uuid to write, the second starts with "b".
    confirm.VisitorInfo.resize(2);
    confirm.VisitorInfo[1].uuid = "b";
    EXPECT_NE(sbtest::writeJson(confirm).find(
                  R"("VisitorInfo":[{"ORCodeEnabled":false,"entourageNum":0},{"uuid":"b","ORCodeEnabled":false,)"),
              std::string::npos);
    // The string "s" still takes slot 0 as a default entry, and "x" replaces the "b" set earlier
    // in slot 1.
    sbtest::readJson(confirm, R"({"VisitorInfo":["s",{"uuid":"x"}]})");
    ASSERT_EQ(confirm.VisitorInfo.size(), 2u);
    EXPECT_EQ(confirm.VisitorInfo[0].uuid, "");
    EXPECT_EQ(confirm.VisitorInfo[1].uuid, "x");
    // A missing key empties the list instead of keeping the two entries from the read before.
    sbtest::readJson(confirm, "{}");
    EXPECT_TRUE(confirm.VisitorInfo.empty());

    protocol::EmployeeAuthEventConfirm auth;
    sbtest::readJson(auth, R"({"visitorRegeiterEnabled":true})");
    EXPECT_TRUE(auth.visitorRegeiterEnabled);
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(auth),
                                   R"({"EmployeeAuthEventConfirm":{"uuid":"","visitorRegeiterEnabled":true}})"));
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(protocol::EmployeeAuthEvent{}),
                                   R"({"EmployeeAuthEvent":{"uuid":"","cardNo":""}})"));
}

}  // namespace
