/*
 * Tests the full person record: written by default, inside an add request, read repeatedly,
 * filtered, and passed through text converters. Expected bodies are put together from shared
 * default pieces, so each test spells out just the part it changes. The same record is often read
 * twice, because lists and nested records react differently to a missing key. The last tests cover
 * the modification record and the result list, whose codes travel as text.
 */
#include <thread>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/PersonRecord.h"
#include "PersonSubRecordsTestUtil.h"
#include "PersonWrittenForms.h"
#include "support/TestSupport.h"

using namespace protocol::personnelcommon;
using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;
using namespace pertest;

namespace {
// The default person written with `cards` as its card list; an empty text leaves the card list out.
std::string defaultPerson(const std::string& cards) {
    // The key goes in or out together with its leading comma, so the text stays valid JSON either
    // way: "[]" gives an empty card list, "" gives no card list at all.
    return std::string("{\"basic\":") + kDefaultBasic + ",\"accesscontrol\":" + kDefaultAccess +
           ",\"resident\":" + kDefaultResident + (cards.empty() ? "" : ",\"cardList\":" + cards) +
           R"(,"fingerprintList":[],"faceList":[],"irisList":[],"voiceprintList":[],"pPAndPVList":[],"addition":)" +
           kDefaultAddition + R"(,"privateDataList":[],"ext":{"deviceSN":""}})";
}
}  // namespace

TEST(PersonRecord, DefaultPersonWritesAllTwelveKeys) {
    EXPECT_TRUE(JsonEquals(writeJson(PersonnelInfo{}), defaultPerson("[]")));
}

TEST(PersonRecord, AddBodyWithOneCard) {
    AddPersonnel add;
    // With nobody to add, the list is still written, as [].
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(add), R"({"addPersonnel":{"personnelInfoList":[]}})"));

    PersonnelInfo p;
    Card c;
    c.no = "100";
    // push_back stores a copy, so the card number must be set before this line, and the card must
    // be in p before p is added to the request.
    p.cardList.push_back(c);
    add.personnelInfoList.push_back(p);
    // Only no was set; the other card fields appear with their defaults.
    const std::string card =
        R"([{"no":"100","type":0,"lostStatus":false,"virtualCard":false,"bindCard":false,"smartCard":false,"ext":{"deviceSN":""}}])";
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(add),
                           "{\"addPersonnel\":{\"personnelInfoList\":[" + defaultPerson(card) + "]}}"));
}

TEST(PersonRecord, ReadEmptiesListsButKeepsNestedRecords) {
    PersonnelInfo p;
    // CARDLIST in capitals still fills cardList.
    readJson(p, R"({"basic":{"name":"Ann","gender":0},"CARDLIST":[{"no":"1"},{"no":"2"}],
                    "faceList":[{"index":1}],"privateDataList":[{"privateGUID":"p","content":"c"}],
                    "ext":{"deviceSN":"S"}})");
    EXPECT_EQ(p.basic.name_, "Ann");
    ASSERT_EQ(p.cardList.size(), 2u);
    EXPECT_EQ(p.cardList[1].no, "2");
    EXPECT_EQ(p.faceList.size(), 1u);
    EXPECT_EQ(p.ext.deviceSN, "S");
    EXPECT_TRUE(p.presentKeys.count("cardList"));

    // Second read into the same person, with no matching list key. The lists from the first read
    // must vanish while nested records stay.
    readJson(p, R"({"cardList ":[{"no":"3"}],"resident":{"roomNo":"7"}})");
    EXPECT_TRUE(p.cardList.empty());  // a key with a trailing blank is another key; the list is still emptied
    EXPECT_TRUE(p.faceList.empty());
    EXPECT_TRUE(p.privateDataList.empty());
    EXPECT_EQ(p.basic.name_, "Ann");  // nested records keep what they hold
    EXPECT_EQ(p.ext.deviceSN, "S");
    // A nested record that is present is filled as usual, next to others that are left alone.
    EXPECT_EQ(p.resident.roomNo, "7");
}

TEST(PersonRecord, KeyFilterOfThePersonAndOfItsParts) {
    PersonnelInfo p;
    // Two filters work independently here: the person uses mode 1 and keeps basic alone, while
    // basic has the default mode and drops sn and amount.
    p.mode = 1;
    p.items = {"basic"};
    p.basic.items = {"sn", "amount"};
    EXPECT_TRUE(JsonEquals(writeJson(p),
        R"({"basic":{"guid":"","orgGUID":"","name":"","gender":1,"effectiveTime":"","expireTime":"","recharge":"0","remainingTimes":0,"times":0}})"));

    PersonnelInfo q;
    q.items = {"cardList"};
    // The list holds two cards, yet the filter removes the key, so the body equals the default
    // person without a card list.
    q.cardList.resize(2);
    EXPECT_TRUE(JsonEquals(writeJson(q), defaultPerson("")));
}

TEST(PersonRecord, ConvertedPartsFollowTheCallingThread) {
    PersonnelInfo p;
    p.basic.phone = "555";
    p.addition.address = "home";
    // From here to the end of the test the converters are active on this thread: w() marks a
    // written text and r() a read one.
    pertest::ScopedConverters converters;
    const std::string mine = writeJson(p);
    EXPECT_NE(mine.find(R"j("phone":"w(555)")j"), std::string::npos);
    EXPECT_NE(mine.find(R"j("address":"w(home)")j"), std::string::npos);
    // An empty text is converted as well, so a password that was not set is written as w().
    EXPECT_NE(mine.find(R"j("password":"w()")j"), std::string::npos);
    std::string theirs;
    // The other thread has no converters and writes the plain values. Joining at once makes it
    // correct to read theirs on the next line and to capture by reference.
    std::thread([&] { theirs = writeJson(p); }).join();
    EXPECT_NE(theirs.find(R"("phone":"555")"), std::string::npos);
    EXPECT_NE(theirs.find(R"("address":"home")"), std::string::npos);

    PersonnelInfo r;
    readJson(r, R"({"basic":{"email":"e"},"accesscontrol":{"password":"pw"}})");
    // The record stores the converted text, not the one in the JSON.
    EXPECT_EQ(r.basic.email, "r(e)");
    EXPECT_EQ(r.accesscontrol.password, "r(pw)");
    EXPECT_EQ(r.basic.phone, "");  // missing: not converted, not touched
}

TEST(PersonRecord, ModificationHasNoBiometricListsButIrisAndFace) {
    PersonnelModification m;
    readJson(m, R"({"irisList":[{}],"voiceprintList":[{}],"pPAndPVList":[{}],"ext":{"deviceSN":"x"},"faceList":[{}]})");
    EXPECT_EQ(m.faceList.size(), 1u);
    // Of the five keys given, faceList is the one this record knows. The iris, voiceprint, pPAndPV
    // and ext parts are neither recorded nor written, while the written form does include
    // fingerprintList.
    EXPECT_EQ(m.presentKeys, std::unordered_set<std::string>{"faceList"});
    EXPECT_TRUE(JsonEquals(writeJson(m),
        std::string("{\"basic\":") + kDefaultBasic + ",\"accesscontrol\":" + kDefaultAccess + ",\"resident\":" +
            kDefaultResident +
            R"(,"cardList":[],"fingerprintList":[],"faceList":[{"index":0,"faceGuid":"","imageSize":0,"ModelVersion":"","ext":{"deviceSN":""}}],"addition":)" +
            kDefaultAddition + R"(,"privateDataList":[]})"));
    EXPECT_STREQ(m.name(), "personnelModification");
}

TEST(PersonRecord, ResultsCarryTheirCodeAsText) {
    PersonnelResultListData list;
    // There are two levels of code: the outer "0-0" belongs to the reply, the inner ones to each
    // person's result.
    ASSERT_TRUE(svcbridge::ParseReturnData(list,
        R"({"code":"0-0","data":{"personnelResultList":[{"name":"A","guid":"g1","code":"1-2","msg":"m"},{"code":0},{}]}})"));
    ASSERT_EQ(list.personnelResultList.size(), 3u);
    const PersonnelResult& first = list.personnelResultList[0];
    // The text "1-2" is split into the pair 1 and 2, and the check below shows it joined again on
    // writing.
    EXPECT_EQ(first.code, (Keel::Error::ErrorCode{1, 2}));
    EXPECT_TRUE(JsonEquals(writeJson(first), R"({"name":"A","guid":"g1","code":"1-2","msg":"m"})"));
    // A code given as the number 0 ends up as the pair 0 and 0.
    EXPECT_EQ(list.personnelResultList[1].code, (Keel::Error::ErrorCode{0, 0}));

    // Has to exist before the read below, or the message would not be captured.
    sbtest::CapturingLog log;
    PersonnelResult numeric;
    // Starting from 4 and 4 shows that the failed read resets the code instead of leaving the old
    // one.
    numeric.code = {4, 4};
    readJson(numeric, R"({"code":0})");
    EXPECT_EQ(numeric.code, (Keel::Error::ErrorCode{0, 0}));
    // The brackets are empty: the number itself does not appear in the message.
    EXPECT_TRUE(log.contains("Invalid return code. code: []."));

    // An empty object in place of the array leaves no elements, so the three results from above
    // are gone.
    readJson(list, R"({"personnelResultList":{}})");
    EXPECT_TRUE(list.personnelResultList.empty());
}
