// The sensitive person fields: enciphered one by one in a copy before sending, deciphered after a good
// reply, and a failed cipher request fails the request instead of sending or handing out empty fields.
#include "Application/Personnel/PersonComm.h"
#include "personnelrequests/CipherResponder.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol::personnelcommon;

namespace {

// Runs the person requests against the cipher responder, whose log shows which texts were asked
// and in what order. Tests compare that log with the main request and with the caller's records,
// so both the wire side and the caller's side of a field are covered.
class PersonFieldProtectionTest : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        // Needs the transport, so it follows the base SetUp. The log is shared with the responder,
        // which lets a test set failures or clear the lists between requests.
        installCipherResponder(*transport, cipher);
    }
    std::shared_ptr<CipherLog> cipher = std::make_shared<CipherLog>();

    // The seven sensitive fields have different values, so the order of texts in the log tells
    // which field was handled when. The guid is not one of them and goes out as it is.
    static PersonnelInfo fullPerson() {
        PersonnelInfo p;
        p.basic.guid = "p1";
        p.basic.email = "e@x";
        p.basic.phone = "555";
        p.addition.address = "Road 1";
        p.addition.credentialsNo = "ID9";
        p.accesscontrol.password = "pw";
        p.cardList.resize(2);
        p.cardList[0].no = "c1";
        p.cardList[1].no = "c2";
        return p;
    }
};

TEST_F(PersonFieldProtectionTest, AddEnciphersEveryFieldInOrderInACopy) {
    AddPersonnel add;
    add.personnelInfoList = {fullPerson(), PersonnelInfo()};
    // The second person has a phone number and nothing else, so it must add one text to the log
    // and not one per field.
    add.personnelInfoList[1].basic.phone = "777";
    PersonnelResultListData out;
    EXPECT_TRUE(svcbridge::AddPersonComm::request(out, add));
    // Seven texts for the first person and one for the second. The order is part of what is
    // checked: basic, addition, password, cards, then the next person.
    EXPECT_EQ(cipher->enciphered,
              (std::vector<std::string>{"e@x", "555", "Road 1", "ID9", "pw", "c1", "c2", "777"}));
    EXPECT_EQ(add.personnelInfoList[0].basic.email, "e@x");
    const std::vector<RecordedRequest> sent = mainRequests(requests());
    ASSERT_EQ(sent.size(), 1u);
    // Built from the caller's list, which must still hold plain text at this point. If the request
    // had enciphered in place, the unlisted fields could not be told from changed ones.
    AddPersonnel expected = add;
    PersonnelInfo& first = expected.personnelInfoList[0];
    first.basic.email = "enc(e@x)";
    first.basic.phone = "enc(555)";
    first.addition.address = "enc(Road 1)";
    first.addition.credentialsNo = "enc(ID9)";
    first.accesscontrol.password = "enc(pw)";
    first.cardList[0].no = "enc(c1)";
    first.cardList[1].no = "enc(c2)";
    expected.personnelInfoList[1].basic.phone = "enc(777)";
    EXPECT_TRUE(JsonEquals(sent[0].params.body, underRoot("addPersonnel", expected)));
    // The cipher requests carry one text each and no session id.
    EXPECT_TRUE(requests()[0].params.query.empty());
    // The first recorded request is the one for the email, since enciphering comes before the main
    // request.
    EXPECT_TRUE(JsonEquals(requests()[0].params.body, R"({"encryptionInfo":{"plaintextList":["e@x"]}})"));
}

TEST_F(PersonFieldProtectionTest, EmptyFieldsCostNoCipherRequest) {
    // Three cases without sensitive text: no persons at all, one empty person, and an empty person
    // to modify. They make three main requests and nothing else.
    AddPersonnel add;
    PersonnelResultListData out;
    EXPECT_TRUE(svcbridge::AddPersonComm::request(out, add));
    add.personnelInfoList.emplace_back();
    EXPECT_TRUE(svcbridge::AddPersonComm::request(out, add));
    EXPECT_TRUE(svcbridge::ModifyPersonComm::request(add.personnelInfoList[0], "p1"));
    EXPECT_TRUE(cipher->enciphered.empty());
    EXPECT_EQ(requests().size(), 3u);
}

TEST_F(PersonFieldProtectionTest, FailedOrEmptyEncipheringSendsNothing) {
    // An answer with an empty list is treated like a failed cipher request. Otherwise a field
    // would go out blank and could replace good data on the other side.
    for (bool emptyAnswer : {false, true}) {
        SCOPED_TRACE(emptyAnswer ? "empty cipher list" : "failed cipher request");
        cipher->failing = emptyAnswer ? std::set<std::string>{} : std::set<std::string>{"ID9"};
        cipher->emptyAnswer = emptyAnswer;
        cipher->enciphered.clear();
        // Requests pile up over both passes, so the count is taken anew and compared after the
        // three calls.
        const std::size_t before = mainRequests(requests()).size();
        AddPersonnel add;
        add.personnelInfoList = {fullPerson()};
        PersonnelResultListData out;
        EXPECT_FALSE(svcbridge::AddPersonComm::request(out, add));
        EXPECT_FALSE(svcbridge::ModifyPersonComm::request(fullPerson(), "p1"));
        CardNoList cards;
        cards.cardNoList.resize(1);
        // The card number reuses the text "ID9", so the one failing entry trips the card check as
        // well as the two person requests.
        cards.cardNoList[0].cardNo = "ID9";
        CardNoResListData checked;
        EXPECT_FALSE(svcbridge::CardNoCheckComm::request(checked, cards));
        EXPECT_EQ(mainRequests(requests()).size(), before);
    }
    // Stops at the failing field: email, phone, address, then the failing credential number.
    cipher->emptyAnswer = false;
    cipher->failing = {"ID9"};
    cipher->enciphered.clear();
    EXPECT_FALSE(svcbridge::ModifyPersonComm::request(fullPerson(), "p1"));
    // The password and both cards are absent: the first failure ends the work on the person, and
    // no further cipher requests are made.
    EXPECT_EQ(cipher->enciphered, (std::vector<std::string>{"e@x", "555", "Road 1", "ID9"}));
}

// The delimiter J is needed because the enciphered texts end in a bracket and a quote, which would
// close a plain raw string early.
const char* kPersonReply = R"J({"basic":{"email":"enc(e@x)","phone":"enc(555)"},
    "accesscontrol":{"password":"enc(pw)"},"addition":{"address":"enc(Road 1)","credentialsNo":"enc(ID9)"},
    "cardList":[{"no":"enc(c1)"},{"no":"enc(c2)"}]})J";

TEST_F(PersonFieldProtectionTest, FindsDecipherThePersonsAndInternalFindsDoNot) {
    PersonnelResp person;
    QueryPerson query;
    replyData(kPersonReply);
    EXPECT_TRUE(svcbridge::FindPersonComm::request(person, query, "p1"));
    // Deciphering asks for the fields in the same order as enciphering does, with one request for
    // each text.
    EXPECT_EQ(cipher->deciphered, (std::vector<std::string>{"enc(e@x)", "enc(555)", "enc(Road 1)", "enc(ID9)",
                                                             "enc(pw)", "enc(c1)", "enc(c2)"}));
    EXPECT_EQ(person.basic.email, "e@x");
    EXPECT_EQ(person.addition.credentialsNo, "ID9");
    EXPECT_EQ(person.accesscontrol.password, "pw");
    EXPECT_EQ(person.cardList[1].no, "c2");

    cipher->deciphered.clear();
    replyData(kPersonReply);
    EXPECT_TRUE(svcbridge::InternalFindPersonComm::request(person, query, "p1"));
    EXPECT_TRUE(cipher->deciphered.empty());
    // The same record held "e@x" from the find above, so this also shows that the internal form
    // overwrites it with the reply as received.
    EXPECT_EQ(person.basic.email, "enc(e@x)");

    // Persons of an organisation without the flag: only the card numbers.
    TotalData page;
    replyData(std::string(R"({"personnelResponse":[)") + kPersonReply + "]}");
    // The last argument is the flag. With false, the phone and password stay enciphered while the
    // card numbers are made readable.
    EXPECT_TRUE(svcbridge::FindPersonsOfOrgComm::request(page, QueryMultiPersons(), "o1", "", false));
    ASSERT_EQ(page.personnelResponse.size(), 1u);
    EXPECT_EQ(page.personnelResponse[0].basic.phone, "enc(555)");
    EXPECT_EQ(page.personnelResponse[0].accesscontrol.password, "enc(pw)");
    EXPECT_EQ(page.personnelResponse[0].cardList[0].no, "c1");
}

TEST_F(PersonFieldProtectionTest, FailedDecipheringFailsTheFindAndLeavesItsRecord) {
    // The password comes fifth, after email, phone, address and credential number have been
    // deciphered. The record must show none of them, so a partly deciphered person never reaches
    // the caller.
    cipher->failing = {"enc(pw)"};
    PersonnelResp person;
    person.basic.guid = "kept";
    replyData(kPersonReply);
    EXPECT_FALSE(svcbridge::FindPersonComm::request(person, QueryPerson(), "p1"));
    EXPECT_EQ(person.basic.guid, "kept");
    EXPECT_EQ(person.basic.email, "");
    TotalData page;
    // The reply says 1, so a page that was filled before deciphering failed would no longer hold
    // 7.
    page.total = 7;
    replyData(std::string(R"({"total":1,"personnelResponse":[)") + kPersonReply + "]}");
    EXPECT_FALSE(svcbridge::FindMultiPersonComm::request(page, QueryMultiPersons()));
    EXPECT_EQ(page.total, 7);
    EXPECT_TRUE(page.personnelResponse.empty());
    CardInfowithPguidData holder;
    holder.cardInfowithPguid.personnelGUID = "kept";
    // Now the failure is at the last card, so the texts before it are deciphered first and still
    // must not appear in the holder.
    cipher->failing = {"enc(c2)"};
    cipher->deciphered.clear();
    replyData(std::string(R"J({"cardInfowithPguid":{"personnelGUID":"p3","card":{"no":"enc(c1)"}},"personnelResp":)J") +
              kPersonReply + "}");
    EXPECT_FALSE(svcbridge::FindPersonbyCardNoComm::request(holder, CardQueryCondition(), "c1"));
    // Only the card numbers of a card's holder are deciphered.
    EXPECT_EQ(cipher->deciphered, (std::vector<std::string>{"enc(c1)", "enc(c1)", "enc(c2)"}));
    EXPECT_EQ(holder.cardInfowithPguid.personnelGUID, "kept");
    EXPECT_TRUE(holder.personnelResp.cardList.empty());
    CardNoResListData checked;
    checked.cardNoResList.resize(1);
    checked.cardNoResList[0].cardNo = "kept";
    // "enc(c2)" is still set to fail. The request carries an empty card list, so the failure can
    // only come from deciphering the answer.
    replyData(R"J({"cardNoResList":[{"cardNo":"enc(c2)"}]})J");
    EXPECT_FALSE(svcbridge::CardNoCheckComm::request(checked, CardNoList()));
    ASSERT_EQ(checked.cardNoResList.size(), 1u);
    EXPECT_EQ(checked.cardNoResList[0].cardNo, "kept");
}

TEST_F(PersonFieldProtectionTest, CardCheckEnciphersACopyAndDeciphersAParsedAnswer) {
    CardNoList cards;
    cards.cardNoList.resize(2);
    cards.cardNoList[0].cardNo = "11";
    cards.cardNoList[1].cardNo = "22";
    CardNoResListData checked;
    replyData(R"J({"cardNoResList":[{"cardNo":"enc(11)","cardNoState":true}]})J");
    EXPECT_TRUE(svcbridge::CardNoCheckComm::request(checked, cards));
    EXPECT_EQ(cards.cardNoList[0].cardNo, "11");
    // The caller's numbers stay "11" and "22" while the body carries both enciphered. This is the
    // first main request, as the cipher requests are filtered out.
    EXPECT_TRUE(JsonEquals(mainRequests(requests())[0].params.body,
                           R"J({"cardNoList":{"cardNoList":[{"cardNo":"enc(11)"},{"cardNo":"enc(22)"}]}})J"));
    ASSERT_EQ(checked.cardNoResList.size(), 1u);
    EXPECT_EQ(checked.cardNoResList[0].cardNo, "11");

    // A reply that does not parse: false, and the record the caller held is not deciphered.
    cipher->deciphered.clear();
    // Shaped like an enciphered text on purpose: if the old record were deciphered after the bad
    // reply, it would turn into "33".
    checked.cardNoResList[0].cardNo = "enc(33)";
    reply("no JSON");
    EXPECT_FALSE(svcbridge::CardNoCheckComm::request(checked, cards));
    EXPECT_TRUE(cipher->deciphered.empty());
    EXPECT_EQ(checked.cardNoResList[0].cardNo, "enc(33)");
}

TEST_F(PersonFieldProtectionTest, MendedAndKeptReplyRules) {
    // Add: a failed exchange still fills the result from its body, but reports failure.
    PersonnelResultListData results;
    // The result list and the return value are separate here: one entry is read from the failed
    // exchange, yet the call returns false. A caller must not take a filled list for success.
    failWithBody(envelope(R"({"personnelResultList":[{"guid":"p1"}]})"));
    EXPECT_FALSE(svcbridge::AddPersonComm::request(results, AddPersonnel()));
    EXPECT_EQ(results.personnelResultList.size(), 1u);
    // Add: a successful exchange with a body that does not parse is a failure.
    reply("busy");
    EXPECT_FALSE(svcbridge::AddPersonComm::request(results, AddPersonnel()));
    // Person of a card: a reply that does not parse is a failure and leaves the record.
    CardInfowithPguidData holder;
    // This record and the organisation below follow opposite rules on the same "busy" reply: the
    // holder is kept, the organisation is emptied. Code that reuses an organisation after a
    // failure finds no old name in it.
    holder.cardInfowithPguid.personnelGUID = "kept";
    reply("busy");
    EXPECT_FALSE(svcbridge::FindPersonbyCardNoComm::request(holder, CardQueryCondition(), "c1"));
    EXPECT_EQ(holder.cardInfowithPguid.personnelGUID, "kept");
    // Organisation of a person: a reply that does not parse resets the record.
    OrganizationInfo org;
    org.name = "old";
    reply("busy");
    EXPECT_FALSE(svcbridge::GetOrgOfPersonnelComm::request(org, QueryCondition(), "p1"));
    EXPECT_EQ(org.name, "");
    // The envelope's code does not decide.
    replyData(R"({"organizationInfo":{"guid":"o1"}})", "5-7");
    // The document parses, so the request succeeds and fills the guid although the envelope
    // carries "5-7". Callers that need the code have to get it in another way than from this
    // result.
    EXPECT_TRUE(svcbridge::GetOrgOfPersonnelComm::request(org, QueryCondition(), "p1"));
    EXPECT_EQ(org.guid, "o1");
}

TEST_F(PersonFieldProtectionTest, WithoutTheLibraryNothingIsSent) {
    // Done before the request, with a person full of sensitive fields, so that enciphering would
    // have work to do.
    svcbridge::ServiceBridgeUnInit();
    AddPersonnel add;
    add.personnelInfoList = {fullPerson()};
    PersonnelResultListData out;
    EXPECT_FALSE(svcbridge::AddPersonComm::request(out, add));
    // The unfiltered list is checked, so this rules out cipher requests as well as the main one.
    EXPECT_TRUE(requests().empty());
}

}  // namespace
