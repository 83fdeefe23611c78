// Visitor basic settings: records and requests.
#include <unordered_set>

#include "Application/Visitor/BasicSettingComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::reads;
using sbtest::RequestCase;

namespace {

using Keys = std::unordered_set<std::string>;

// The JSON of a default BasicSetting, used twice: the write test compares it directly, and the
// request test wraps it in a "basicSetting" root as the expected body. The tests around it check
// how the integer lists of the settings are read, how filters change the output, and how the get
// and set requests carry them. A key added to the record has to be added here, or both uses fail.
const char* const kEmptySettings =
    R"({"name":[],"gender":[],"phone":[],"visitExpectTime":[],"leaveExpectTime":[],"visitReasonID":[],)"
    R"("receptionistID":[],"organization":[],"accessPointGroup":[],"accompanyingPersonnelNumber":[],)"
    R"("identityType":[],"identityCode":[],"plateCode":[],"company":[],"belongings":[],"address":[],"remark":[],)"
    R"("appointmentDay":0,"visitReasonList":[]})";

TEST(BasicSettingRecords, IntListsFromOddMembers) {
    struct Case {
        const char* json;
        std::vector<int> name;
    };
    // Each element is converted on its own and keeps its place: 3.9 and -2.5 are cut towards zero
    // to 3 and -2, true gives 1, "7" and null give 0, and 1e12 stops at the largest int. A lone 5
    // is not a list and gives none. "NAME" comes first and wins over "name", and its object is
    // read as the values 4 and 6.
    for (const Case& c : std::vector<Case>{{R"({"name":[3.9,-2.5,true,"7",null,1e12]})", {3, -2, 1, 0, 0, 2147483647}},
                                           {R"({"name":5})", {}},
                                           {R"({"NAME":{"a":4,"b":6},"name":[1]})", {4, 6}}}) {
        protocol::QueryBasicSettingResult r;
        sbtest::readJson(r, c.json);
        EXPECT_EQ(r.name, c.name) << c.json;
        EXPECT_EQ(r.presentKeys, (Keys{"name"})) << c.json;
    }

    protocol::QueryBasicSettingResult r;
    // Filled in advance to show the two rules for absent keys: the list is cleared, whereas
    // appointmentDay keeps its 7.
    r.phone = {1};
    r.appointmentDay = 7;
    // The reply record reads its reasons from visitReasonResultList, so the entry under
    // visitReasonList is skipped. The 7 becomes a default entry, and "NAME" matches the key Name.
    sbtest::readJson(r, R"({"remark ":[1],"visitReasonList":[{}],"visitReasonResultList":[7,{"visitReasonGuid":"g","NAME":"n"}]})");
    EXPECT_TRUE(r.phone.empty());
    EXPECT_TRUE(r.remark.empty());
    EXPECT_EQ(r.appointmentDay, 7);
    ASSERT_EQ(r.visitReasonResultList.size(), 2u);
    EXPECT_EQ(r.visitReasonResultList[0].Name, "");
    EXPECT_EQ(r.visitReasonResultList[1].Name, "n");

    // The record that is sent has the opposite key, visitReasonList, and ignores the reply's name
    // for it.
    protocol::BasicSetting sent;
    sbtest::readJson(sent, R"({"visitReasonResultList":[{}]})");
    EXPECT_TRUE(sent.visitReasonList.empty());
}

TEST(BasicSettingRecords, WritesEveryKeyInOrderUnderTheFilter) {
    protocol::BasicSetting settings;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(settings), kEmptySettings));
    // A negative value and the largest int, to see both written as plain digits.
    settings.gender = {-1, 2147483647};
    settings.visitReasonList.resize(1);
    const std::string written = sbtest::writeJson(settings);
    EXPECT_NE(written.find(R"("gender":[-1,2147483647])"), std::string::npos);
    EXPECT_NE(written.find(R"("visitReasonList":[{"visitReasonGuid":"","Name":""}])"), std::string::npos);
    settings.items = {"remark"};
    EXPECT_EQ(sbtest::writeJson(settings).find("remark"), std::string::npos);
    // Until here items dropped the listed keys. With mode 1 it keeps them and drops the rest.
    settings.mode = 1;
    settings.items = {"appointmentDay"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(settings), R"({"appointmentDay":0})"));
}

class BasicSettingComm : public sbtest::RequestTableTest {};

TEST_F(BasicSettingComm, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    const std::string path = "/vireo/v1/accessController/visitorSetting/basic";
    // Both get rows fill this record. The first leaves appointmentDay at 3, so the 0 expected
    // after the wrapped reply shows that getConfig doesn't look inside a root key and doesn't keep
    // old values either.
    protocol::QueryBasicSettingResult result;
    protocol::BasicSetting settings;
    runTable(
        {
            {"get", [&] { return svcbridge::BasicSettingComm::getConfig(result); }, path, 2, "",
             reads(R"({"appointmentDay":3,"company":[1]})",
                   [&] {
                       EXPECT_EQ(result.appointmentDay, 3);
                       // A list of one number, so the check covers a list as well as a plain int
                       // from the same bare reply.
                       EXPECT_EQ(result.company, (std::vector<int>{1}));
                   })
                 .rules([&] { return result.appointmentDay == 0; }, {false, false}, {false, false}, {false, false})},
            {"wrapped reply", [&] { return svcbridge::BasicSettingComm::getConfig(result); }, path, 2, "",
             reads(R"({"queryBasicSettingResult":{"appointmentDay":3}})",
                   [&] { EXPECT_EQ(result.appointmentDay, 0); })},
            {"set", [&] { return svcbridge::BasicSettingComm::setConfig(settings); }, path, 1,
             std::string(R"({"basicSetting":)") + kEmptySettings + "}", command()},
        },
        sbtest::kFailurePaths);
}

}  // namespace
