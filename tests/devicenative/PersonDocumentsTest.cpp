// A device's person, card and consumption-person records: the intercom number lists written on a
// condition, nested lists and the kinds of their keys.
#include <string>
#include <unordered_set>

#include "JSONStruct/DeviceNative/PersonDocuments.h"
#include "support/TestSupport.h"

namespace {

using Keys = std::unordered_set<std::string>;

// A default person's keys before "checkUser", where the intercom number lists follow.
const std::string kKeysBeforeCheckUser =
    R"({"employeeNo":"","name":"","userType":"","closeDelayEnabled":false,)"
    R"("Valid":{"enable":false,"beginTime":"","endTime":"","timeType":""},"belongGroup":"","password":"",)"
    R"("doorRight":"","RightPlan":[],"maxOpenDoorTime":0,"openDoorTime":0,"roomNumber":0,"floorNumber":0,)"
    R"("doubleLockRight":false,"localUIRight":false,"userVerifyMode":"",)";

// Call numbers decide whether either intercom list is written. Floors alone give neither key,
// calls alone give "callNumbers", and both give the floors first and then the calls, between
// "checkUser" and "gender". An empty "floorNumbers" array still sets its flag. The number 5 among
// the call numbers becomes an empty text and keeps its place in the list.
TEST(PersonDocuments, IntercomNumbersAreWrittenOnlyWithCallNumbers) {
    const struct {
        const char* json;
        bool hasFloors, hasCalls;
        const char* written;
    } cases[] = {
        {R"({"floorNumbers":[3,5]})", true, false, R"("checkUser":false,"gender":""})"},
        {R"({"callNumbers":["1-1"]})", false, true, R"("checkUser":false,"callNumbers":["1-1"],"gender":""})"},
        {R"({"floorNumbers":[3],"callNumbers":["a",5]})", true, true,
         R"("checkUser":false,"floorNumbers":[3],"callNumbers":["a",""],"gender":""})"},
        {R"({"floorNumbers":[]})", true, false, R"("checkUser":false,"gender":""})"},
    };
    for (const auto& c : cases) {
        // Each row needs a record of its own: the flags outlast a read, so a shared record would
        // carry the first row's floor flag into the second.
        protocol::UserInfoCfg user;
        sbtest::readJson(user, c.json);
        EXPECT_EQ(user.hasFloorNumbers, c.hasFloors) << c.json;
        EXPECT_EQ(user.hasCallNumbers, c.hasCalls) << c.json;
        EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(user), kKeysBeforeCheckUser + c.written)) << c.json;
    }
    protocol::UserInfoCfg user;
    sbtest::readJson(user, R"({"floorNumbers":[3,5]})");
    // The second document lacks "floorNumbers", and that empties the list. The flag and
    // presentKeys keep what the first read recorded, so neither tells whether the latest document
    // held the key.
    sbtest::readJson(user, R"({})");
    EXPECT_TRUE(user.floorNumbers.empty());
    EXPECT_TRUE(user.hasFloorNumbers);  // never cleared by a read
    EXPECT_EQ(user.presentKeys, Keys{"floorNumbers"});
}

TEST(PersonDocuments, PersonReadsItsNestedRecordsAndWritesInTableOrder) {
    protocol::UserInfoCfg user;
    // Set before the read to show that "Valid" is read into the existing nested record: its
    // document has no "endTime", so this value has to survive and be written again below.
    user.valid.endTime = "kept";
    sbtest::readJson(user, R"({"employeeNo":"7","closeDelayEnabled":"true","Valid":{"enable":1,"beginTime":"t0"},)"
                           R"("RightPlan":[{"doorNo":1,"planTemplateNo":"1,3"},{"doorNo":2}],"roomNumber":1.9})");
    // The text "true" does not count as a boolean and reads false, while the number 1 given for
    // "enable" reads true.
    EXPECT_FALSE(user.closeDelayEnabled);
    EXPECT_TRUE(user.valid.enable);
    EXPECT_EQ(user.valid.endTime, "kept");
    ASSERT_EQ(user.rightPlan.size(), 2u);
    EXPECT_EQ(user.rightPlan[0].planTemplateNo, "1,3");
    EXPECT_EQ(user.rightPlan[1].doorNo, 2);
    // Fractions are cut off, not rounded: 1.9 becomes 1.
    EXPECT_EQ(user.roomNumber, 1);
    // The second plan came without "planTemplateNo" and is written with an empty text. The
    // intercom lists are missing altogether because no call numbers were read, so "gender"
    // directly follows "checkUser".
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(user),
        R"({"employeeNo":"7","name":"","userType":"","closeDelayEnabled":false,)"
        R"("Valid":{"enable":true,"beginTime":"t0","endTime":"kept","timeType":""},"belongGroup":"","password":"",)"
        R"("doorRight":"","RightPlan":[{"doorNo":1,"planTemplateNo":"1,3"},{"doorNo":2,"planTemplateNo":""}],)"
        R"("maxOpenDoorTime":0,"openDoorTime":0,"roomNumber":1,"floorNumber":0,"doubleLockRight":false,)"
        R"("localUIRight":false,"userVerifyMode":"","checkUser":false,"gender":""})"));

    protocol::UserInfoSearch search;
    sbtest::readJson(search, R"({"searchID":"s","UserInfo":[{"employeeNo":"1"}],"totalMatches":3})");
    ASSERT_EQ(search.userInfo.size(), 1u);
    EXPECT_EQ(search.totalMatches, 3);
    // The name of the element type equals the key of the list that holds it in the search
    // document.
    EXPECT_STREQ(search.userInfo[0].name(), "UserInfo");
}

TEST(PersonDocuments, CardConfigurationWritesTheRightsInTableOrder) {
    protocol::AcsCardCfg card;
    sbtest::readJson(card, R"({"RightPlan":[{"doorNo":1,"planTemplateNo":"p"}],)"
                           R"("Valid":{"enable":true,"beginTime":"b","endTime":"e","timeType":"t"}})");
    // This compares the written text itself, so key order and number format both count. The input
    // gives "RightPlan" before "Valid", yet the output places it after "doorRight".
    EXPECT_EQ(sbtest::writeJson(card),
        R"({"cardNo":"","cardValid":false,"cardType":0,"leaderCard":false,"userType":0,"Valid":{"enable":true,)"
        R"("beginTime":"b","endTime":"e","timeType":"t"},"belongGroup":"","password":"","doorRight":"",)"
        R"("RightPlan":[{"doorNo":1,"planTemplateNo":"p"}],"maxOpenDoorTime":0,"openDoorTime":0,)"
        R"("roomNumber":0,"floorNumber":0,"name":"","employeeNo":0,"departmentNo":0,"schedulePlanNo":0,)"
        R"("schedulePlanType":0,"checkUser":false,"simNum":""})");
}

TEST(PersonDocuments, CardRecordsAndSearches) {
    protocol::CardInfoCfg card;
    // Keys match regardless of case, so "CARDNO" fills cardNo. In this record "leaderCard" is a
    // text, and the boolean true therefore reads as an empty one.
    sbtest::readJson(card, R"({"leaderCard":true,"CARDNO":"123"})");
    EXPECT_EQ(card.cardNo, "123");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(card),
                                   R"({"employeeNo":"","cardNo":"123","cardType":"","leaderCard":""})"));
    EXPECT_STREQ(card.name(), "Card");

    protocol::AcsCardCfg full;
    // The same keys have other kinds here than in the card record above: "leaderCard" is a boolean
    // that accepts 1, and "employeeNo" is a number, so the text "1001" reads as 0 until the next
    // read supplies a real number.
    sbtest::readJson(full, R"({"BelongGroup":"g","employeeNo":"1001","leaderCard":1})");
    EXPECT_EQ(full.belongGroup, "g");
    EXPECT_EQ(full.employeeNo, 0);
    EXPECT_TRUE(full.leaderCard);
    sbtest::readJson(full, R"({"employeeNo":1001})");
    EXPECT_EQ(full.employeeNo, 1001);
    // The key is written in the record's own spelling, not in the "BelongGroup" spelling it was
    // read from.
    EXPECT_NE(sbtest::writeJson(full).find(R"("belongGroup":"g")"), std::string::npos);

    protocol::CommonCardInfoSearchCond cond;
    sbtest::readJson(cond, R"({"EmployeeNoList":[{"employeeNo":"1"},{}],"CardNoList":[{"min":1,"max":9}]})");
    ASSERT_EQ(cond.employeeNoList.size(), 2u);
    // An empty object in the list still adds an element, with its fields at their defaults.
    EXPECT_EQ(cond.employeeNoList[1].employeeNo, "");
    ASSERT_EQ(cond.cardNoList.size(), 1u);
    EXPECT_EQ(cond.cardNoList[0].max, 9);
    // A list directly in the record is emptied when its key is absent, so this read drops the two
    // employee numbers as well as the card ranges.
    sbtest::readJson(cond, R"({"CardNoList":[]})");
    EXPECT_TRUE(cond.employeeNoList.empty());
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(cond), R"({"EmployeeNoList":[],"CardNoList":[]})"));

    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(protocol::CardInfoSearch()),
        R"({"searchID":"","responseStatusStrg":"","numOfMatches":0,"totalMatches":0,"CardInfo":[]})"));
}

TEST(PersonDocuments, ConsumptionPersonCarriesCardsAndFacesOneLevelDeeper) {
    protocol::UserInfoConsumeCfg person;
    sbtest::readJson(person, R"({"CardInfoList":{"CardInfo":[{"cardNo":"1"},{"cardNo":"2"}]},"localUIRight":"1",)"
                             R"("FaceInfoList":{"FaceInfo":[{"FDID":"1","facePicSize":2048}]}})");
    ASSERT_EQ(person.cardInfoList.cardInfo.size(), 2u);
    EXPECT_EQ(person.cardInfoList.cardInfo[1].cardNo, "2");
    // The text "1" is no boolean and reads false; the number 1 in the later read gives true.
    // "FDID" is a number in the same way, so its text "1" reads as 0.
    EXPECT_FALSE(person.localUIRight);
    ASSERT_EQ(person.faceInfoList.faceInfo.size(), 1u);
    EXPECT_EQ(person.faceInfoList.faceInfo[0].fDID, 0);
    EXPECT_EQ(person.faceInfoList.faceInfo[0].facePicSize, 2048);

    sbtest::readJson(person, R"({"localUIRight":1})");  // lists nested in records are read only with their key
    EXPECT_TRUE(person.localUIRight);
    // Unlike the employee list of the search condition, these cards survive a document without
    // their key: "CardInfoList" is a nested record, and without it the read never reaches the
    // "CardInfo" list inside.
    EXPECT_EQ(person.cardInfoList.cardInfo.size(), 2u);

    protocol::UserInfoConsumeCfg fresh;
    const std::string written = sbtest::writeJson(fresh);
    // The two closing braces in the expected text also pin these records as the last keys of the
    // document, written even when both lists are empty.
    EXPECT_NE(written.find(R"("CardInfoList":{"CardInfo":[]},"FaceInfoList":{"FaceInfo":[]}})"), std::string::npos);
}

}  // namespace
