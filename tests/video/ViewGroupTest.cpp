// View groups: records and requests.
#include <unordered_set>

#include "Application/Core/RequestTemplates.h"
#include "Application/Video/ViewGroupComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::reads;
using sbtest::RequestCase;

namespace {

using Keys = std::unordered_set<std::string>;

// Two kinds of check run here. Record tests feed hand-written JSON into view-group structs, or
// write the structs out, and compare the text and the fields. The fixture test then sends those
// records through the request functions in a table of calls, comparing path, method number and
// body, and checks the filled record after a canned reply. A last test looks at the commands,
// which return only a success flag.
TEST(ViewGroupRecords, ReadsKeylessDefaultsAndTheTwoViewGuidListForms) {
    protocol::ViewgroupListData list;
    // The number 3 can't fill the string name, so it reads as "". "GUID" still finds guid because
    // case is ignored, but the leading space in " name" makes it a different key.
    sbtest::readJson(list, R"({"viewgroupList":[{"guid":"g","viewList":[{"name":3},{"GUID":"v"}]},{" name":"x"}]})");
    ASSERT_EQ(list.viewgroupList.size(), 2u);
    const protocol::Viewgroup& group = list.viewgroupList[0];
    EXPECT_EQ(group.spareText, "");
    // 30 is the member's own default, since nothing in the input mentions it.
    EXPECT_EQ(group.spareNumber, 30);
    ASSERT_EQ(group.viewList.size(), 2u);
    EXPECT_EQ(group.viewList[0].name, "");
    EXPECT_EQ(group.viewList[1].guid, "v");
    EXPECT_TRUE(list.viewgroupList[1].viewList.empty());
    // presentKeys lists recognised keys, so the second group, whose sole key is " name", ends with
    // none.
    EXPECT_TRUE(list.viewgroupList[1].presentKeys.empty());

    struct Case {
        const char* json;
        bool defaultName;
    };
    // A flag accepts JSON true and the number 1. The string "true" isn't converted and leaves
    // false.
    for (const Case& c : std::vector<Case>{{R"({"defaultName":true})", true},
                                           {R"({"defaultName":1})", true},
                                           {R"({"defaultName":"true"})", false}}) {
        protocol::ViewgroupAdd add;
        sbtest::readJson(add, c.json);
        EXPECT_EQ(add.defaultName, c.defaultName) << c.json;
    }

    // The member name_ is written under the key "name", and each GUID goes out as an object with a
    // viewGuid key. StructToJSONString adds the outer "viewgroupAdd" root, which writeJson leaves
    // off.
    protocol::ViewgroupAdd add;
    add.name_ = "n";
    add.viewGuidList.resize(2);
    add.viewGuidList[0].viewGuid = "a";
    add.viewGuidList[1].viewGuid = "b";
    EXPECT_TRUE(sbtest::JsonEquals(
        svcbridge::StructToJSONString(add),
        R"({"viewgroupAdd":{"defaultName":false,"name":"n","viewGuidList":[{"viewGuid":"a"},{"viewGuid":"b"}]}})"));
    // With mode left at its default, items names the keys to leave out.
    add.items = {"viewGuidList"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(add), R"({"defaultName":false,"name":"n"})"));

    // Here the same key holds plain strings instead of objects. The 2 becomes "" and keeps its
    // place, so the list still has two entries.
    protocol::ViewgroupModify modify;
    sbtest::readJson(modify, R"({"viewGuidList":["a",2]})");
    EXPECT_EQ(modify.viewGuidList, (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(modify), R"({"name":"","viewGuidList":["a",""]})"));
}

class ViewGroupComm : public sbtest::RequestTableTest {};

TEST_F(ViewGroupComm, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    const std::string path = "/vireo/v1/video/viewgroups";
    protocol::ViewgroupListData all;
    protocol::ViewgroupAddRspData added;
    protocol::ViewgroupAdd add;
    protocol::ViewgroupDelete del;
    protocol::ViewgroupModify modify;
    // Both modify rows expect this list in their bodies, so a change here must be repeated there.
    modify.viewGuidList = {"a", "b"};
    // The lambdas capture the records by reference, so they must outlive the run. The id "g/1"
    // travels as "g%2F1" to stay one path segment, while an empty id leaves the path ending in a
    // slash.
    runTable(
        {
            {"all", [&] { return svcbridge::CGetAllViewGroupsComm::request(all); }, path, 2, "",
             reads(R"({"viewgroupList":[{"guid":"g"}]})", [&] { ASSERT_EQ(all.viewgroupList.size(), 1u); })
                 .rules([&] { return all.viewgroupList.empty(); }, {false, false}, {false, false}, {false, false})},
            {"add", [&] { return svcbridge::CAddViewGroupComm::request(added, add); }, path, 1,
             R"({"viewgroupAdd":{"defaultName":false,"name":"","viewGuidList":[]}})",
             reads(R"({"viewgroupAddRsp":{"guid":"n"}})", [&] { EXPECT_EQ(added.viewgroupAddRsp.guid, "n"); })},
            {"delete", [&] { return svcbridge::CDeleteViewGroupsComm::request(del); }, path, 3,
             R"({"viewgroupDelete":{"viewgroupGuidList":[]}})", command()},
            {"modify", [&] { return svcbridge::ViewgroupModify::request(modify, "g/1"); }, path + "/g%2F1", 1,
             R"({"viewgroupModify":{"name":"","viewGuidList":["a","b"]}})", command()},
            {"modify without guid", [&] { return svcbridge::ViewgroupModify::request(modify, ""); }, path + "/", 1,
             R"({"viewgroupModify":{"name":"","viewGuidList":["a","b"]}})", command()},
        },
        sbtest::kFailurePaths);
}

TEST_F(ViewGroupComm, CommandsSucceedOnAnyReplyOfASuccessfulExchange) {
    // Neither an empty body nor the error code "1-2" turns a command into a failure once the
    // exchange itself has worked.
    for (const char* body : {"", R"({"code":"1-2","msg":"no"})"}) {
        reply(body);
        EXPECT_TRUE(svcbridge::CDeleteViewGroupsComm::request(protocol::ViewgroupDelete{})) << body;
        reply(body);
        EXPECT_TRUE(svcbridge::ViewgroupModify::request(protocol::ViewgroupModify{}, "g")) << body;
    }
}

}  // namespace
