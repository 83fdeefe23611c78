/*
 * Covers the organization requests and the replies that list organizations. Requests are built in
 * memory and written under their root key; replies are read from text, then inspected or written
 * back. Reads into a record that already holds data show which parts are replaced.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/Organization.h"
#include "support/TestSupport.h"

namespace pc = protocol::personnelcommon;
using sbtest::JsonEquals;

TEST(OrganizationRecords, RequestBodies) {
    pc::Organization a;
    // The value of name_ is written under the key name.
    a.name_ = "Sales";
    a.orgParentGUID = "p1";
    pc::OrganizationsAddList add;
    // The second organization is left at its defaults and is still written, with both texts empty.
    add.organizationList = {a, pc::Organization{}};
    pc::OrganizationsAddList none;
    pc::ParentModification move;
    move.guidList = {"g1", "g2"};
    move.orgParentGUID = "p2";
    pc::OrganizationsDelList del;

    struct Case {
        const char* what;
        std::string actual;
        const char* expected;
    } cases[] = {
        {"create", svcbridge::StructToJSONString(add),
         R"({"organizationsAddList":{"organizationList":[{"name":"Sales","orgParentGUID":"p1"},{"name":"","orgParentGUID":""}]}})"},
        {"create nothing", svcbridge::StructToJSONString(none), R"({"organizationsAddList":{"organizationList":[]}})"},
        {"move", svcbridge::StructToJSONString(move),
         R"({"ParentModification":{"guidList":["g1","g2"],"orgParentGUID":"p2"}})"},
        {"delete nothing", svcbridge::StructToJSONString(del), R"({"organizationsDelList":{"guidList":[]}})"},
    };
    // The what label is printed on failure, since the rows share this one assertion.
    for (const Case& c : cases) EXPECT_TRUE(JsonEquals(c.actual, c.expected)) << c.what;
}

TEST(OrganizationRecords, InfoListReadsAnyCaseAndEmptiesOnEveryRead) {
    pc::OrganizationInfoListData list;
    sbtest::readJson(list, R"({"ORGANIZATIONinfoList":[
        {"guid":"a","orgParentGUID":"r","name":"A","orgLevel":2.9,"orgIndex":"3","code":"0-0","msg":"ok"},
        {"GUID":"b"},
        7]})");
    // Each child of the array makes one element, even the bare number 7, so the count is 3.
    ASSERT_EQ(list.organizationInfoList.size(), 3u);
    const pc::OrganizationInfo& first = list.organizationInfoList[0];
    // The fraction is cut off: 2.9 gives 2.
    EXPECT_EQ(first.orgLevel, 2);
    EXPECT_EQ(first.orgIndex, 0);  // a text is no number
    EXPECT_EQ(first.code, "0-0");
    EXPECT_EQ(first.msg, "ok");
    EXPECT_EQ(list.organizationInfoList[1].guid, "b");
    // Only keys that the element really had are recorded, here GUID in the field's spelling guid.
    EXPECT_EQ(list.organizationInfoList[1].presentKeys, std::unordered_set<std::string>{"guid"});
    EXPECT_TRUE(list.organizationInfoList[2].presentKeys.empty());

    // Same record again, now without its list key: the three elements must go.
    sbtest::readJson(list, R"({"other":1})");
    EXPECT_TRUE(list.organizationInfoList.empty());
    EXPECT_EQ(list.presentKeys.count("organizationInfoList"), 1u);  // the set only grows
}

TEST(OrganizationRecords, InfoWritesThroughKeyFilterAndNests) {
    pc::OrganizationInfoData data;
    // Keys missing from the text come back in the written form with their defaults, such as
    // orgIndex 0.
    sbtest::readJson(data, R"({"organizationInfo":{"guid":"g","name":"N","orgLevel":1}})");
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(data),
        R"({"organizationInfo":{"guid":"g","orgParentGUID":"","name":"N","orgLevel":1,"orgIndex":0,"code":"","msg":""}})"));

    // Filtering a copy leaves the record inside data unfiltered.
    pc::OrganizationInfo only = data.organizationInfo;
    only.mode = 1;
    only.items = {"guid"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(only), R"({"guid":"g"})"));
}

TEST(OrganizationRecords, GuidListTakesEveryChild) {
    pc::OrganizationsDelList del;
    // The old entry must be gone after the read, which shows that the list is replaced and not
    // extended.
    del.guidList = {"old"};
    sbtest::readJson(del, R"({"guidList":["a",5,null]})");
    // Children that are no text, the number 5 and null, each give an empty entry, so three
    // children yield three entries.
    EXPECT_EQ(del.guidList, (std::vector<std::string>{"a", "", ""}));
}
