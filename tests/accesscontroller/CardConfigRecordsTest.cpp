/*
 * Exercises the card records: full card settings, rights, cards per person, search and delete
 * conditions, and card passwords. The full card has defaults other than zero, so its long expected
 * text is put together by a helper from a fixed part and the group list under test. The table
 * covers conversion, key case and optional keys, and the later test parses a card wrapped in its
 * root, as a device document has it, to show what a read resets and what it keeps.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/AccessController/CardConfig.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using namespace protocol;

namespace {
// The validity period with nothing set, shared by the cases that expect an untouched
// EffectiveTime.
const char* const kDefaultEffective =
    R"({"enable":false,"beginTime":"","endTime":"","enableBeginTimeFlag":false,"enableEndTimeFlag":false,"timeDurationNO":0})";

// Builds the expected text of a card where only belongGroup differs. The argument is inserted as
// it is, so it has to be valid JSON such as "[3,0,4,1]". departmentNo and shiftPlanNo default to 1
// and shiftPlanType to 2; changing those defaults in the record means changing them here too.
std::string defaultCardWith(const std::string& belongGroup) {
    return std::string(R"({"cardNo":"","cardValid":false,"cardType":0,"modifyParamType":0,"firstCard":false,"userType":0,"EffectiveTime":)") +
           kDefaultEffective + R"(,"belongGroup":)" + belongGroup +
           R"(,"password":"","doorRight":[],"cardRight":[],"maxSwipeTime":0,"SwipedTime":0,"roomNumber":0,"floorNumber":0,"employeeNo":0,"userName":"","departmentNo":1,"shiftPlanNo":1,"shiftPlanType":2,"phoneNo":""})";
}
}  // namespace

TEST(CardConfigRecords, ReadAndWritten) {
    // Group numbers convert one by one: 3 stays 3, "x" gives 0, 4.7 is cut to 4 and true gives 1,
    // so the list keeps its length. leaderCard is the exception to writing empty values, as its
    // key appears only when it has text. checkCardNo is a flag in CardForPerson but a number in
    // CardSearchCond, where true is written as 1.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<CardConfigParam>("default card: non-zero defaults, no key for the text", "{}", defaultCardWith("[]"), {}),
        readWrite<CardConfigParam>("group numbers from mixed values", R"({"belongGroup":[3,"x",4.7,true]})",
                                   defaultCardWith("[3,0,4,1]"), {"belongGroup"}),
        readWrite<CardConfigParam>("capital keys matched in any case", R"({"effectivetime":{"ENABLE":true},"swipedtime":4})",
            std::string(R"({"cardNo":"","cardValid":false,"cardType":0,"modifyParamType":0,"firstCard":false,"userType":0,"EffectiveTime":{"enable":true,"beginTime":"","endTime":"","enableBeginTimeFlag":false,"enableEndTimeFlag":false,"timeDurationNO":0},"belongGroup":[],"password":"","doorRight":[],"cardRight":[],"maxSwipeTime":0,"SwipedTime":4,"roomNumber":0,"floorNumber":0,"employeeNo":0,"userName":"","departmentNo":1,"shiftPlanNo":1,"shiftPlanType":2,"phoneNo":""})"),
            {"EffectiveTime", "SwipedTime"}),
        readWrite<CardRight>("plan template is a text", R"({"doorNo":2,"planTemplateNo":5})",
                             R"({"doorNo":2,"planTemplateNo":""})", {"doorNo", "planTemplateNo"}),
        readWrite<CardForPerson>("leader card left out while empty", R"({"cardNo":"c","cardType":1})",
                                 R"({"employeeNo":"","cardNo":"c","cardType":"","checkCardNo":false,"checkEmployeeNo":false})",
                                 {"cardNo", "cardType"}),
        readWrite<CardForPerson>("leader card written when set", R"({"leaderCard":"1","checkCardNo":true})",
            R"({"employeeNo":"","cardNo":"","cardType":"","leaderCard":"1","checkCardNo":true,"checkEmployeeNo":false})",
            {"leaderCard", "checkCardNo"}),
        readWrite<CardSearchCond>("checkCardNo is a number here", R"({"checkCardNo":true})",
                                  R"({"cardNum":0,"checkCardNo":1,"localControllerID":0,"lockID":0})", {"checkCardNo"}),
        readWrite<CardDelCondForPerson>("card list key in any case", R"({"cardnolist":[{"cardNo":"1"}]})",
                                        R"({"CardNoList":[{"cardNo":"1"}]})", {"CardNoList"}),
        readWrite<CardPasswdInfoList>("passwords per device",
            R"({"CardPasswdInfoList":[{"cardNo":"1","password":"p"},{"cardNo":"2","password":"q","cardValid":1}]})",
            R"({"deviceGuid":"","CardPasswdInfoList":[{"cardValid":false,"cardNo":"1","password":"p"},{"cardValid":true,"cardNo":"2","password":"q"}]})",
            {"CardPasswdInfoList"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(CardConfigRecords, CardFromADeviceDocument) {
    CardConfigParam card;
    // Both fields are filled before parsing to separate what a read leaves alone from what it
    // resets. employeeNoText belongs to no key and keeps its text; cardRight is emptied because
    // its key is absent.
    card.employeeNoText = "kept";
    card.cardRight.resize(2);
    ASSERT_TRUE(protocol::TParseJSONStr(card, R"({"CardInfo":{"cardValid":"true","employeeNo":"1024","departmentNo":7}})"));
    // Texts are not converted: "true" does not set the flag and "1024" does not become a number.
    // departmentNo takes the real number 7, and the absent shiftPlanNo stays at its default of 1.
    EXPECT_FALSE(card.cardValid);
    EXPECT_EQ(card.employeeNo, 0);
    EXPECT_EQ(card.departmentNo, 7);
    EXPECT_EQ(card.shiftPlanNo, 1);
    EXPECT_TRUE(card.cardRight.empty());
    EXPECT_EQ(card.employeeNoText, "kept");
    // The text field must not leak into the output, since it has no key of its own.
    EXPECT_EQ(sbtest::writeJson(card).find("kept"), std::string::npos);

    // No root is added here, so "CardPasswdInfoList" is the key of the list inside the record and
    // not a wrapper around it.
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONStringWithoutRoot(CardPasswdInfoList{}),
                                   R"({"deviceGuid":"","CardPasswdInfoList":[]})"));
}
