// What each organisation request sends and reads, with its session id.
#include "Application/Personnel/OrganizationComm.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol::personnelcommon;

namespace {

// The table test covers the six requests that fill a record or return a plain result. The two
// tests after it cover the raw request, which passes text through unread, and the lookup by name,
// which never reaches the transport.
class OrganizationRequestsTest : public RequestTableTest {};

// The create, delete, list and internal rows share `list`, and their size checks expect the
// entries of their own reply alone. A request that appended to the list would show two entries at
// the delete row.
TEST_F(OrganizationRequestsTest, PathsMethodsBodiesAndSessionIds) {
    OrganizationInfoListData list;
    OrganizationsAddList add;
    add.organizationList.resize(1);
    add.organizationList[0].name_ = "Hall";
    OrganizationsDelList del;
    del.guidList = {"o1"};
    QueryCondition condition;
    condition.name_ = "not written";
    condition.parOrgGuid = "o0";
    condition.orgType = 1;
    condition.queryType = 2;
    OrganizationInfo one;
    Organization rename;
    rename.name_ = "Lobby";
    // Expected on the rows called with "s1". Delete passes an empty session id and the internal
    // lookup takes none, so their rows state no query.
    const std::map<std::string, std::string> sid{{"SID", "s1"}};
    const std::string P = "/vireo/v1/personalManagement/organizations";
    // The condition's name is read but never sent.
    const std::string conditionBody =
        R"({"QueryCondition":{"personnelInfo":false,"orgType":1,"queryType":2,"componentId":false,"parOrgGuid":"o0"}})";
    runTable(
        {
            {"create", [&] { return svcbridge::CreateOrganizationComm::request(list, add, "s1"); }, P, 1,
             underRoot("organizationsAddList", add), reads(R"({"organizationInfoList":[{"guid":"o1"}]})", [&] {
                 ASSERT_EQ(list.organizationInfoList.size(), 1u);
                 EXPECT_EQ(list.organizationInfoList[0].guid, "o1");
             }).query(sid)},
            {"delete", [&] { return svcbridge::DeleteOrganizationComm::request(list, del, ""); }, P, 3,
             underRoot("organizationsDelList", del),
             reads(R"({"organizationInfoList":[{"guid":"o2","code":"0-2"}]})", [&] {
                 ASSERT_EQ(list.organizationInfoList.size(), 1u);
                 EXPECT_EQ(list.organizationInfoList[0].code, "0-2");
             })},
            {"list", [&] { return svcbridge::GetOrganizationComm::request(list, condition, "s1"); }, P, 2,
             conditionBody, reads(R"({"organizationInfoList":[{"orgParentGUID":"o0"},{}]})", [&] {
                 // The empty object counts as an entry too: two elements in the reply give two
                 // organisations, the second with nothing filled in.
                 ASSERT_EQ(list.organizationInfoList.size(), 2u);
                 EXPECT_EQ(list.organizationInfoList[0].orgParentGUID, "o0");
             }).query(sid)},
            {"one", [&] { return svcbridge::GetSingleOrganizationComm::request(one, condition, "o 1", "s1"); },
             P + "/o%201", 2, conditionBody,
             reads(R"({"name":"Hall"})", [&] { EXPECT_EQ(one.name, "Hall"); }).query(sid)},
            {"rename", [&] { return svcbridge::ModifySingleOrganizationComm::request(rename, "o1", "s1"); }, P + "/o1",
             1, underRoot("organization", rename), command("").query(sid)},
            {"internal", [&] { return svcbridge::InternalFindOrgComm::request(list, condition, "o1"); },
             "/vireo/v1/internal/personalManagement/organizations/o1", 2, conditionBody,
             reads(R"({"organizationInfoList":[{"orgLevel":3}]})", [&] {
                 ASSERT_EQ(list.organizationInfoList.size(), 1u);
                 EXPECT_EQ(list.organizationInfoList[0].orgLevel, 3);
             })},
        },
        kFailurePaths);
}

TEST_F(OrganizationRequestsTest, RawRequestGoesOutAsGivenAndHandsBackTheBody) {
    // Seeded so that the reply visibly replaces the text, and so that the failed call further down
    // has something to leave in place.
    std::string text = "kept";
    reply(R"({"code":"3-4","msg":"no"})");
    // The path, the number 7 and a body that is no JSON must arrive unchanged, since this request
    // neither checks nor rewrites them. The "3-4" code in the reply does not turn the result into
    // a failure either.
    EXPECT_TRUE(svcbridge::DemoComm::request(text, "any/path", "{not json", 7, "s1"));
    EXPECT_EQ(text, R"({"code":"3-4","msg":"no"})");
    EXPECT_EQ(last().params.url, "any/path");
    EXPECT_EQ(last().params.method, 7);
    EXPECT_EQ(last().params.body, "{not json");
    EXPECT_EQ(last().params.query, (std::map<std::string, std::string>{{"SID", "s1"}}));
    fail();
    // Empty path and body are still sent, as the last check shows. The failure comes from the
    // exchange, and the text keeps the body of the earlier reply.
    EXPECT_FALSE(svcbridge::DemoComm::request(text, "", "", 1, ""));
    EXPECT_EQ(text, R"({"code":"3-4","msg":"no"})");
    EXPECT_EQ(last().params.url, "");
}

TEST_F(OrganizationRequestsTest, LookupByNameSendsNothingAndFails) {
    OrganizationInfoData out;
    EXPECT_FALSE(svcbridge::GetSingleOrganizationNyNameComm::request(out, QueryCondition(), "Hall", "s1"));
    // No request was recorded, so the false result comes from the call itself and not from a
    // failed exchange.
    EXPECT_TRUE(requests().empty());
}

}  // namespace
