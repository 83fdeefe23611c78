// Visitor access-point groups: records and requests.
#include <unordered_set>

#include "Application/Core/RequestTemplates.h"
#include "Application/Visitor/AccessGroupPointComm.h"
#include "support/RequestTable.h"

using sbtest::reads;
using sbtest::RequestCase;

namespace {

using Keys = std::unordered_set<std::string>;

// Access-point group records use several spellings for what looks like the same key, and these
// tests fix which record uses which. The first test reads, the second writes, and the fixture test
// sends the records through the query, create, modify and remove requests. Expected bodies for
// create and modify are built from the records themselves, so their exact keys are checked in the
// write test and not in the table.
TEST(AccessPointGroupRecords, OddKeysAndValues) {
    protocol::VisitAccessGroupQueryResp group;
    // This record looks for "vistObjectResList", so the list under "visitObjectResList" is
    // skipped. "name" comes before "Name" and wins, and true is stored as 1 because defaultGroup
    // is an int.
    sbtest::readJson(group, R"({"visitObjectResList":[{}],"name":"a","Name":"b","defaultGroup":true})");
    EXPECT_TRUE(group.vistObjectResList.empty());
    EXPECT_EQ(group.name, "a");
    EXPECT_EQ(group.defaultGroup, 1);
    // The same record is read again. The upper-case key now matches, 5 gives an empty objectName,
    // 1.9 is cut to 1, and the string "s" becomes a default second entry.
    sbtest::readJson(group, R"({"VISTOBJECTRESLIST":[{"objectName":5,"objectNo":1.9},"s"],"defaultGroup":"1"})");
    ASSERT_EQ(group.vistObjectResList.size(), 2u);
    EXPECT_EQ(group.vistObjectResList[0].objectName, "");
    EXPECT_EQ(group.vistObjectResList[0].objectNo, 1);
    // The quoted "1" is not converted, so it replaces the earlier 1 with 0.
    EXPECT_EQ(group.defaultGroup, 0);
    // "name" was in the first document only. It is still listed because presentKeys gathers keys
    // over repeated reads and isn't cleared by the second one.
    EXPECT_EQ(group.presentKeys, (Keys{"name", "defaultGroup", "vistObjectResList"}));

    struct Case {
        const char* json;
        const char* code;
    };
    // The key of this record ends in a space. Plain "code" is therefore not found, while "CODE "
    // is, as case doesn't matter but the space does.
    for (const Case& c : std::vector<Case>{{R"({"code":"x"})", ""}, {R"({"CODE ":"y"})", "y"}}) {
        protocol::VisitAccessGroupModifyResult r;
        sbtest::readJson(r, c.json);
        EXPECT_EQ(r.code, c.code) << c.json;
    }

    // Add and modify spell this key with a different capital L. Reading ignores case, so each
    // accepts the other's spelling, and the difference shows only when they are written.
    protocol::VisitAaccessGroupAddParam add;
    sbtest::readJson(add, R"({"downLoadIDCard":3})");
    EXPECT_EQ(add.downloadIDCard, 3);
    protocol::VisitAccessGroupModifyParam modify;
    sbtest::readJson(modify, R"({"downloadIDCard":4})");
    EXPECT_EQ(modify.downLoadIDCard, 4);

    protocol::DeleteAccessPointGroupCondition ids;
    sbtest::readJson(ids, R"({"deleteAccessPointGroupIDList":["a",1,null]})");
    EXPECT_EQ(ids.deleteAccessPointGroupIDList, (std::vector<std::string>{"a", "", ""}));
}

TEST(AccessPointGroupRecords, BodiesSpellAndOrderTheirKeysApart) {
    protocol::VisitAaccessGroupAddParam add;
    // One default element is enough to bring out the keys of the nested object.
    add.visitObjectAddList.resize(1);
    EXPECT_TRUE(sbtest::JsonEquals(
        svcbridge::StructToJSONString(add),
        R"({"visitAaccessGroupAddParam":{"name":"","defaultGroup":0,"downloadIDCard":0,"description":"",)"
        R"("visitObjectAddList":[{"deviceGuid":"","objectGuid":"","objGroupGuid":"","objectName":"","objectNo":0,)"
        R"("objectType":0}]}})"));
    // The filter works on the key, so the list disappears although it holds an element.
    add.items = {"visitObjectAddList"};
    EXPECT_EQ(sbtest::writeJson(add).find("visitObjectAddList"), std::string::npos);

    // Compared with the add record, description comes before defaultGroup, the card key has a
    // capital L and the list is called objectModifyList.
    protocol::VisitAccessGroupModifyParam modify;
    EXPECT_TRUE(sbtest::JsonEquals(
        svcbridge::StructToJSONString(modify),
        R"({"visitAccessGroupModifyParam":{"name":"","description":"","defaultGroup":0,"downLoadIDCard":0,)"
        R"("objectModifyList":[]}})"));

    // Written under "visitObjectResList", whereas VisitAccessGroupQueryResp reads
    // "vistObjectResList". The two types can't stand in for each other.
    protocol::VisitAccessGroupQueryResponse unused;
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(unused),
        R"({"accessGroupGuid":"","name":"","defaultGroup":0,"description":"","visitObjectResList":[]})"));
    protocol::VisitAccessGroupModifyResult result;
    // The trailing space in "code " is part of the key on writing as well as on reading.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(result), R"({"name":"","accessGroupGuid":"","code ":""})"));
}

class AccessGroupPointComm : public sbtest::RequestTableTest {};

TEST_F(AccessGroupPointComm, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    const std::string path = "/vireo/v1/accessController/visitor/accessPointGroup";
    protocol::VisitAccessGroupQueryResponseData all;
    protocol::VisitAccessGroupQueryResp one;
    // Two create rows share this record. The first takes accessGroupGuid "x" from a bare reply.
    // The second wraps the same value in a root key, which createAccessGroup does not unwrap, so
    // the field must come back empty and not keep the earlier "x".
    protocol::VisitAccessGroupAddedResult added;
    protocol::VisitAaccessGroupAddParam add;
    // Set before the table is built, because underRoot turns the record into the expected body at
    // that moment.
    add.name_ = "g";
    // Unlike the create reply, this one is read through a root key, and the code inside it needs
    // the key with the trailing space.
    protocol::VisitAccessGroupModifyResultData modified;
    protocol::VisitAccessGroupModifyParam modify;
    protocol::DeleteAccessPointGroupResultData removed;
    protocol::DeleteAccessPointGroupCondition ids;
    // "a#b" is sent as "a%23b", since a bare # would start a URL fragment and cut the path short.
    // An empty id again leaves the path ending in a slash.
    runTable(
        {
            {"all", [&] { return svcbridge::AccessGroupPointComm::getAccessGroups(all); }, path, 2, "",
             reads(R"({"visitAccessGroupQueryResponse":[{"accessGroupGuid":"a"}]})",
                   [&] { ASSERT_EQ(all.visitAccessGroupQueryResponse.size(), 1u); })
                 .rules([&] { return all.visitAccessGroupQueryResponse.empty(); }, {false, false}, {false, false},
                        {false, false})},
            {"one", [&] { return svcbridge::AccessGroupPointComm::getAccessGroup(one, "a#b"); }, path + "/a%23b", 2,
             "", reads(R"({"accessGroupGuid":"a"})", [&] { EXPECT_EQ(one.accessGroupGuid, "a"); })},
            {"one without id", [&] { return svcbridge::AccessGroupPointComm::getAccessGroup(one, ""); }, path + "/",
             2, "", reads(R"({"name":"n7","defaultGroup":2})", [&] {
                 // These values differ from those of the row before, so they can't be leftovers in
                 // the shared record.
                 EXPECT_EQ(one.name, "n7");
                 EXPECT_EQ(one.defaultGroup, 2);
             })},
            {"create", [&] { return svcbridge::AccessGroupPointComm::createAccessGroup(added, add); }, path, 1,
             sbtest::underRoot("visitAaccessGroupAddParam", add),
             reads(R"({"name":"g","accessGroupGuid":"x","code":"0"})", [&] { EXPECT_EQ(added.accessGroupGuid, "x"); })},
            {"create, wrapped reply", [&] { return svcbridge::AccessGroupPointComm::createAccessGroup(added, add); },
             path, 1, sbtest::underRoot("visitAaccessGroupAddParam", add),
             reads(R"({"visitAccessGroupAddedResult":{"accessGroupGuid":"x"}})",
                   [&] { EXPECT_EQ(added.accessGroupGuid, ""); })},
            {"modify", [&] { return svcbridge::AccessGroupPointComm::modifyAccessGroup(modified, modify, "m"); },
             path + "/m", 1, sbtest::underRoot("visitAccessGroupModifyParam", modify),
             reads(R"({"visitAccessGroupModifyResult":{"code ":"7"}})",
                   [&] { EXPECT_EQ(modified.visitAccessGroupModifyResult.code, "7"); })},
            {"remove", [&] { return svcbridge::AccessGroupPointComm::removeAccessGroup(removed, ids); }, path, 3,
             R"({"deleteAccessPointGroupCondition":{"deleteAccessPointGroupIDList":[]}})",
             reads(R"({"deleteAccessPointGroupResult":[{"guid":"a","code":"1"}]})",
                   [&] {
                       // Stops the check before the element access if the list is empty.
                       ASSERT_EQ(removed.deleteAccessPointGroupResult.size(), 1u);
                       EXPECT_EQ(removed.deleteAccessPointGroupResult[0].code, "1");
                   })},
        },
        sbtest::kFailurePaths);
}

}  // namespace
