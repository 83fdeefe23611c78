/*
 * Covers the password requests, their reply lists, the check result and the head counts. Requests
 * are written and compared in a table; replies are read into records that partly hold data
 * already. The tests also pin the type rules: numbers do not become texts, and texts do not become
 * numbers or flags.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/PersonPassword.h"
#include "support/TestSupport.h"

namespace pc = protocol::personnelcommon;
using sbtest::JsonEquals;

TEST(PersonPasswordRecords, RequestBodies) {
    pc::AutoGenPersonList none;
    pc::AutoGenPersonList one;
    pc::PersonPwdInfo info;
    info.personGuid = "p";
    info.oldPassword = "123";
    // The list stores a copy of info, so info has to be filled before this line.
    one.personPwdInfoList = {info};
    pc::PersonPwd check;
    check.PersonPwd_ = "4711";
    pc::PersonPasswordStatusChange show;
    show.show = true;
    // The copy is taken before the filter is set, so show stays unfiltered for its own row.
    pc::PersonPasswordStatusChange onlyShow = show;
    // Mode 1 keeps only the keys in items. With show as the record's key, the body looks the same
    // as without a filter.
    onlyShow.mode = 1;
    onlyShow.items = {"show"};

    struct Case {
        const char* what;
        std::string actual;
        const char* expected;
    } cases[] = {
        {"generate for nobody", svcbridge::StructToJSONString(none), R"({"autoGenPersonList":{"personPwdInfoList":[]}})"},
        {"generate", svcbridge::StructToJSONString(one),
         R"({"autoGenPersonList":{"personPwdInfoList":[{"personGuid":"p","oldPassword":"123"}]}})"},
        {"check: root key and key are the same word", svcbridge::StructToJSONString(check),
         R"({"PersonPwd":{"PersonPwd":"4711"}})"},
        {"status change", svcbridge::StructToJSONString(show), R"({"personPasswordStatusChange":{"show":true}})"},
        {"status change, mode 1", sbtest::writeJson(onlyShow), R"({"show":true})"},
    };
    // Most rows include the root key; the mode 1 row comes from writeJson, which writes the bare
    // body.
    for (const Case& c : cases) EXPECT_TRUE(JsonEquals(c.actual, c.expected)) << c.what;
}

TEST(PersonPasswordRecords, ReplyListsKeepOnlyTheLastRead) {
    pc::PersonPwdResultListData results;
    sbtest::readJson(results, R"({"personPwdResultList":[{"personGuid":"a","oldPassword":"1","newPassword":"2"},
                                                          {"newPassword":123456}, 3]})");
    // The bare 3 counts as an element, which is why index 2 exists and has an empty personGuid.
    ASSERT_EQ(results.personPwdResultList.size(), 3u);
    EXPECT_EQ(results.personPwdResultList[0].newPassword, "2");
    // A password sent as a number is not turned into text but read as empty.
    EXPECT_EQ(results.personPwdResultList[1].newPassword, "");
    EXPECT_EQ(results.personPwdResultList[2].personGuid, "");
    // A shorter reply leaves no rest of the longer one: three entries become one.
    sbtest::readJson(results, R"({"personPwdResultList":[{"personGuid":"b"}]})");
    ASSERT_EQ(results.personPwdResultList.size(), 1u);
    EXPECT_EQ(results.personPwdResultList[0].personGuid, "b");

    pc::PersonPasswordRepeatListData repeats;
    sbtest::readJson(repeats, R"({"personPasswordRepeatList":[{"personName":"N","personGuid":"g","repeatPassword":"r"}]})");
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(repeats),
        R"({"personPasswordRepeatList":[{"personName":"N","personGuid":"g","repeatPassword":"r"}]})"));
    // Even an empty object counts as a read and clears the list.
    sbtest::readJson(repeats, R"({})");
    EXPECT_TRUE(repeats.personPasswordRepeatList.empty());
}

TEST(PersonPasswordRecords, CheckResultBoolRule) {
    struct Case {
        const char* json;
        // The flag is set by true and by the number 1, with any letter case in the key; the text
        // "true" and the number 2 give false.
        bool dump;
    } cases[] = {{R"({"PersonPwdDumpState":true})", true},
                 {R"({"personpwddumpstate":1})", true},
                 {R"({"PersonPwdDumpState":"true"})", false},
                 {R"({"PersonPwdDumpState":2})", false}};
    for (const Case& c : cases) {
        // A new record for each row, so the false rows cannot inherit a true.
        pc::PersonPwdRes res;
        sbtest::readJson(res, c.json);
        EXPECT_EQ(res.PersonPwdDumpState, c.dump) << c.json;
    }
    pc::PersonPwdRes res;
    sbtest::readJson(res, R"({"PersonPwd":"x","PersonPassword":"y"})");  // the reply's key differs from the request's
    // PersonPwd sits first in the text but does not match, so the value is "y" and not "x".
    EXPECT_EQ(res.PersonPassword, "y");
}

TEST(PersonPasswordRecords, NumberPersonnelCounts) {
    pc::NumberPersonnelData data;
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(data),
        R"({"NumberPersonnel":{"NumPerson":0,"NumFace":0,"NumCard":0,"NumFinger":0,"NumIris":0,"NumVoiceprint":0,"NumPP":0,)"
        R"("MaxNumPerson":0,"MaxNumFace":0,"MaxNumCard":0,"MaxNumFinger":0,"MaxNumIris":0,"MaxNumVoiceprint":0,"MaxNumPP":0}})"));

    // Both the outer key and numperson are found in small letters. NumFace comes as the text "7"
    // and therefore reads as 0.
    sbtest::readJson(data, R"({"numberpersonnel":{"numperson":5,"NumFace":"7","MaxNumPP":9}})");
    EXPECT_EQ(data.NumberPersonnel.NumPerson, 5);
    EXPECT_EQ(data.NumberPersonnel.NumFace, 0);
    EXPECT_EQ(data.NumberPersonnel.MaxNumPP, 9);
    // Recorded in the record's spelling, not in that of the reply.
    EXPECT_EQ(data.presentKeys.count("NumberPersonnel"), 1u);
}
