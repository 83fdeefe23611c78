// What each person request sends and reads (records without sensitive fields: no cipher requests).
#include "Application/Personnel/PersonComm.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol::personnelcommon;

namespace {

// Runs one table of person requests, where each row pairs a call with the URL, method number and
// body it must send, and with a scripted reply plus a check on what the call read from it. The
// rows capture the records declared at the top of the test by reference, so inputs must be filled
// before the table is built and several rows read into the same output. Replies to a shared output
// carry different values, such as totals running from 3 to 9, so that a value left by an earlier
// row cannot satisfy a later check.
class PersonRequestsTest : public RequestTableTest {};

TEST_F(PersonRequestsTest, PathsMethodsTimeoutsAndBodies) {
    DefaultSnData sn;
    // The add and delete rows both read into this list.
    PersonnelResultListData results;
    AddPersonnel add;
    // One record with only its guid set makes the list in the expected body non-empty, so a call
    // that dropped the records would not match.
    add.personnelInfoList.emplace_back();
    add.personnelInfoList[0].basic.guid = "p1";
    DeletePersonnelInfo del;
    del.guidList = {"p1"};
    TotalData page;
    QueryMultiPersons multi;
    // A page number that is set here reaches every expected body built from this query; each row
    // that takes it names its own URL or method.
    multi.pageNo = 2;
    // Filled by the overload that takes no query: it uses the same URL as the page row, but method
    // 0 and an empty body instead of method 2 and a query.
    NumberPersonnelData number;
    PersonnelResp person;
    QueryPerson query;
    // The find and search rows send this query, in both their public and internal forms.
    query.sn = "s1";
    PersonnelInfo info;
    info.basic.guid = "p1";
    // Read from two reply shapes: the organisation row finds its fields under an organizationInfo
    // root, while the move row finds guid directly at the top of the data.
    OrganizationInfo org;
    QueryCondition condition;
    ParentModification move;
    // The target organisation goes out twice in the move row, here in the body and as the call's
    // own argument in the path.
    move.orgParentGUID = "o2";
    // The short form shares its path with the full list of an organisation's persons. The method
    // number tells them apart, 0 against 2, and both send the query as a body.
    TotalPersonBasicData basics;
    CardInfowithPguidData holder;
    CardQueryCondition cardQuery;
    // The public lookup sends the card number in this body and again in the path as cards/c1; the
    // internal one takes no separate number and posts to plain cards.
    cardQuery.cardNo = "c1";
    CardNoResListData checked;
    // Left empty on purpose of the row: an empty list must still go out under its cardNoList root.
    CardNoList noCards;
    CardInfo card;
    // The expected path of the internal card row ends in cards/1, so this number must appear in
    // the body and not in the path.
    card.cardNo = "77";

    // Both prefixes end in a slash, so rows append their path without a leading one.
    const std::string P = "/vireo/v1/personalManagement/";
    const std::string I = "/vireo/v1/internal/personalManagement/";
    // Each call sits in a lambda so that it runs when its row is played, not while the table is
    // being built, whereas the expected bodies are built straight away from the inputs. Path
    // arguments are expected percent-encoded: "a b" becomes a%20b, "d 1" becomes d%201 and "p/1"
    // becomes p%2F1, since a bare slash would add a path segment and address something else. A row
    // with its own timeout states it after the reply, such as 3000 for find and 180000 for the
    // persons of an organisation.
    runTable(
        {
            {"default sn", [&] { return svcbridge::GetDefaultSNComm::request(sn); }, P + "defaultSn", 0, "",
             reads(R"({"defaultSn":"A7"})", [&] { EXPECT_EQ(sn.defaultSn, "A7"); })},
            {"add", [&] { return svcbridge::AddPersonComm::request(results, add); }, P + "personnels", 1,
             underRoot("addPersonnel", add), reads(R"({"personnelResultList":[{"guid":"p1"}]})", [&] {
                 // A failed ASSERT leaves only this lambda, which is enough to keep the next line
                 // from indexing an empty list.
                 ASSERT_EQ(results.personnelResultList.size(), 1u);
                 EXPECT_EQ(results.personnelResultList[0].guid, "p1");
             })},
            {"delete", [&] { return svcbridge::DelPersonComm::request(results, del); }, P + "personnels", 3,
             underRoot("deletePersonnelInfo", del), reads(R"({"personnelResultList":[{"name":"Ann"}]})", [&] {
                 // Exactly one element also shows that the list was replaced: had the reply been
                 // appended to what the add row left, there would be two.
                 ASSERT_EQ(results.personnelResultList.size(), 1u);
                 EXPECT_EQ(results.personnelResultList[0].name, "Ann");
             }).timeout(120000)},
            {"page", [&] { return svcbridge::FindMultiPersonComm::request(page, multi); }, P + "personnels", 2,
             underRoot("queryMultiPersons", multi), reads(R"({"total":3})", [&] { EXPECT_EQ(page.total, 3); })},
            {"number", [&] { return svcbridge::FindMultiPersonComm::request(number); }, P + "personnels", 0, "",
             reads(R"({"NumberPersonnel":{"NumPerson":5,"MaxNumPP":9}})", [&] {
                 // The two counts differ, 5 and 9, so reading one into the other's field would
                 // fail.
                 EXPECT_EQ(number.NumberPersonnel.NumPerson, 5);
                 EXPECT_EQ(number.NumberPersonnel.MaxNumPP, 9);
             })},
            {"find", [&] { return svcbridge::FindPersonComm::request(person, query, "a b"); }, P + "personnels/a%20b",
             2, underRoot("queryPerson", query), reads(R"({"basic":{"guid":"p9"}})",
                                                       [&] { EXPECT_EQ(person.basic.guid, "p9"); })
                                      .timeout(3000)},
            {"modify", [&] { return svcbridge::ModifyPersonComm::request(info, "p1"); }, P + "personnels/p1", 1,
             underRoot("personnelInfo", info), command().timeout(5000)},
            {"search", [&] { return svcbridge::FindPersonByOtherComm::request(page, query); },
             P + "personnels/search", 2, underRoot("queryPerson", query),
             reads(R"({"total":4})", [&] { EXPECT_EQ(page.total, 4); })},
            {"organisation of person", [&] { return svcbridge::GetOrgOfPersonnelComm::request(org, condition, "p/1"); },
             P + "personnels/p%2F1/organization", 2, underRoot("QueryCondition", condition),
             reads(R"({"organizationInfo":{"guid":"o1","name":"Hall"}})", [&] { EXPECT_EQ(org.name, "Hall"); })},
            {"move persons", [&] { return svcbridge::ModifyOrgOfPersonnelComm::request(org, move, "o2"); },
             P + "organizations/o2/personnels", 1, underRoot("ParentModification", move),
             reads(R"({"guid":"o2"})", [&] { EXPECT_EQ(org.guid, "o2"); })},
            {"persons", [&] { return svcbridge::FindPersonsComm::request(page, multi); }, P + "personnels", 2,
             underRoot("queryMultiPersons", multi), reads(R"({"total":5})", [&] { EXPECT_EQ(page.total, 5); })},
            {"persons of org", [&] { return svcbridge::FindPersonsOfOrgComm::request(page, multi, "o1", "", true); },
             P + "organizations/o1/personnels", 2, underRoot("queryMultiPersons", multi),
             reads(R"({"total":6})", [&] { EXPECT_EQ(page.total, 6); }).timeout(180000)},
            {"persons of org, short", [&] { return svcbridge::FindPersonsOfOrgExComm::request(basics, multi, "o1"); },
             P + "organizations/o1/personnels", 0, underRoot("queryMultiPersons", multi),
             reads(R"({"personnelResponse":[{"guid":"p4","name":"Bo","sn":"7"}]})", [&] {
                 ASSERT_EQ(basics.personnelResponse.size(), 1u);
                 // The JSON key is name although the member is name_.
                 EXPECT_EQ(basics.personnelResponse[0].name_, "Bo");
             })},
            {"person of card", [&] { return svcbridge::FindPersonbyCardNoComm::request(holder, cardQuery, "c1"); },
             P + "cards/c1", 2, underRoot("cardQueryCondition", cardQuery),
             reads(R"({"cardInfowithPguid":{"personnelGUID":"p3"}})",
                   [&] { EXPECT_EQ(holder.cardInfowithPguid.personnelGUID, "p3"); })},
            {"card check", [&] { return svcbridge::CardNoCheckComm::request(checked, noCards); }, P + "cards", 1,
             underRoot("cardNoList", noCards), reads(R"({"cardNoResList":[{"cardNoState":true}]})", [&] {
                 ASSERT_EQ(checked.cardNoResList.size(), 1u);
                 EXPECT_TRUE(checked.cardNoResList[0].cardNoState);
             })},
            {"internal find", [&] { return svcbridge::InternalFindPersonComm::request(person, query, "p1"); },
             I + "personnels/p1", 2, underRoot("queryPerson", query),
             reads(R"({"basic":{"guid":"p8"}})", [&] { EXPECT_EQ(person.basic.guid, "p8"); })},
            {"internal search", [&] { return svcbridge::InternalFindPersonByOtherComm::request(page, query); },
             I + "personnels/search", 2, underRoot("queryPerson", query),
             reads(R"({"total":7})", [&] { EXPECT_EQ(page.total, 7); })},
            {"internal person of card",
             [&] { return svcbridge::InternalFindPersonbyCardNoComm::request(holder, cardQuery); }, I + "cards", 2,
             underRoot("cardQueryCondition", cardQuery), reads(R"({"cardInfowithPguid":{"personnelGUID":"p5"}})", [&] {
                 // The public row's reply held p3, so p5 can only come from this reply.
                 EXPECT_EQ(holder.cardInfowithPguid.personnelGUID, "p5");
             })},
            {"internal persons of org",
             [&] { return svcbridge::InternalFindPersonsOfOrgComm::request(page, multi, "o1"); },
             I + "organizations/o1/personnels", 2, underRoot("queryMultiPersons", multi),
             reads(R"({"total":8})", [&] { EXPECT_EQ(page.total, 8); })},
            {"internal page", [&] { return svcbridge::InternalFindMultiPersonComm::request(page, multi); },
             I + "personnels", 2, underRoot("queryMultiPersons", multi),
             reads(R"({"pageNo":2,"total":9})", [&] {
                 EXPECT_EQ(page.total, 9);
                 // This is the one reply in the table that carries a page number next to the
                 // total.
                 EXPECT_EQ(page.pageNo, 2);
             })},
            {"internal modify", [&] { return svcbridge::CInternalModifyPersonComm::request(info, "p1"); },
             I + "personnels/p1", 1, underRoot("personnelInfo", info), command()},
            {"internal card", [&] { return svcbridge::CInternalModifyCardComm::request(card, "p1"); },
             I + "personnels/p1/cards/1", 1, underRoot("cardInfo", card), command()},
            {"internal device", [&] { return svcbridge::CInternalModifyDeviceComm::request("d 1"); },
             I + "personnels/device/d%201", 1, "", command()},
        },
        kFailurePaths);
}

}  // namespace
