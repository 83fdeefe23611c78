// Private properties, custom types, serial-number rule, custom attribute, passwords and charges.
#include "Application/Personnel/ChargeComm.h"
#include "Application/Personnel/PersonSettingsComm.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol::personnelcommon;

namespace {

// Checks the requests for person settings and charges with two tables, split by the shape of the
// reply. In the first, the row's JSON is the data inside a reply envelope; in the second,
// kWholeReply makes it the entire reply, because those calls look for their root at the top level.
// Two smaller tests then pin the edges: a rule that arrives inside an envelope is refused, and a
// charge reads its results even out of a failed reply. Output records are shared between rows of a
// table, and in the second table some of them serve as input as well.
class PersonSettingsRequestsTest : public RequestTableTest {};

// Shared by both tables. Internal URLs do not start with this prefix, so their rows spell them out
// in full.
const std::string P = "/vireo/v1/personalManagement/";
// Expected on the two rows that pass "s1" as the last argument: adding and renaming a property.
// The argument travels in the query, not in the body.
const std::map<std::string, std::string> kSid{{"SID", "s1"}};

TEST_F(PersonSettingsRequestsTest, EnvelopeReplies) {
    PrivatePropertyResultListData properties;
    PrivatePropertyList add;
    // One default record, so the expected body holds a one-element array and not an empty one.
    add.privatePropertyList.resize(1);
    PrivatePropertyDeleteList del;
    del.guidList = {"g1"};
    CustomTypeListData types;
    PersonPasswordRepeatListData repeats;
    PersonPwdResultListData generated;
    AutoGenPersonList persons;
    persons.personPwdInfoList.resize(1);
    // The expected body is built from this same record, so the old password must go out exactly as
    // it is set here.
    persons.personPwdInfoList[0].oldPassword = "plain";
    PersonPwdRes checked;
    PersonPwd pwd;
    // The member ends in an underscore but its JSON key is PersonPwd, the same as the root. The
    // row writes the body out by hand, {"PersonPwd":{"PersonPwd":"1234"}}, to pin that doubled
    // name.
    pwd.PersonPwd_ = "1234";
    ConsumptionCheckResponseData check;
    ConsumptionCheck consumption;
    consumption.employeeNo = "e1";
    // Both charge rows read into this record.
    ChargeResponsedData charged;
    ChargeParam charge;
    charge.chargeList.resize(1);
    using namespace svcbridge;
    // Several rows share a URL and differ in method number: for privateProperties 2 lists, 1 adds
    // and 3 deletes, and for autoGenPersonPwd 2 fetches the repeated passwords while 1 generates
    // new ones. The two charge rows also expect flag 0 in their request parameters.
    runTable(
        {
            {"properties", [&] { return FindPrivatePropertyComm::request(properties); }, P + "privateProperties", 2, "",
             reads(R"({"privatePropertyResultList":[{"guid":"g1"}]})",
                   [&] { EXPECT_EQ(properties.privatePropertyResultList.size(), 1u); })},
            {"add properties", [&] { return AddPrivatePropertyComm::request(properties, add, "s1"); },
             P + "privateProperties", 1, underRoot("privatePropertyList", add),
             reads(R"({"privatePropertyResultList":[{"guid":"g2","code":"0-0"}]})", [&] {
                 ASSERT_EQ(properties.privatePropertyResultList.size(), 1u);
                 EXPECT_EQ(properties.privatePropertyResultList[0].guid, "g2");
             }).query(kSid)},
            {"delete properties", [&] { return DeletePrivatePropertyComm::request(properties, del, ""); },
             P + "privateProperties", 3, underRoot("privatePropertyDeleteList", del),
             reads(R"({"privatePropertyResultList":[{"name":"Shoe size"}]})", [&] {
                 // Three rows fill this list, so a size of one shows that each reply replaces the
                 // list instead of adding to it.
                 ASSERT_EQ(properties.privatePropertyResultList.size(), 1u);
                 EXPECT_EQ(properties.privatePropertyResultList[0].name, "Shoe size");
             })},
            {"types", [&] { return FindCustomTypeComm::request(types); }, P + "customType", 2, "",
             reads(R"({"CustomTypeList":[{"guid":"t1","name":"Guest"}]})", [&] {
                 ASSERT_EQ(types.CustomTypeList.size(), 1u);
                 EXPECT_EQ(types.CustomTypeList[0].name, "Guest");
             })},
            {"types, internal", [&] { return FindCustomTypeComm::requestInternal(types); },
             "/vireo/v1/internal/personalManagement/customType", 2, "",
             reads(R"({"CustomTypeList":[{"guid":"t2"}]})", [&] {
                 // The internal call reads the same reply shape as the public one into the same
                 // record; t2 instead of t1 shows that this reply was the one read.
                 ASSERT_EQ(types.CustomTypeList.size(), 1u);
                 EXPECT_EQ(types.CustomTypeList[0].guid, "t2");
             })},
            {"repeated passwords", [&] { return CAutoGenPersonPwd::getPersonPasswordRepeat(repeats); },
             P + "personnels/autoGenPersonPwd", 2, "",
             reads(R"({"personPasswordRepeatList":[{"personName":"Ann","repeatPassword":"1234"}]})", [&] {
                 ASSERT_EQ(repeats.personPasswordRepeatList.size(), 1u);
                 EXPECT_EQ(repeats.personPasswordRepeatList[0].repeatPassword, "1234");
             })},
            {"generated passwords", [&] { return CAutoGenPersonPwd::genPensonPassword(generated, persons); },
             P + "personnels/autoGenPersonPwd", 1, underRoot("autoGenPersonList", persons),
             reads(R"({"personPwdResultList":[{"personGuid":"p1","newPassword":"9876"}]})", [&] {
                 ASSERT_EQ(generated.personPwdResultList.size(), 1u);
                 EXPECT_EQ(generated.personPwdResultList[0].newPassword, "9876");
             })},
            {"password check", [&] { return PersonPwdCheckComm::request(checked, pwd); }, P + "personpassword", 1,
             R"({"PersonPwd":{"PersonPwd":"1234"}})",
             reads(R"({"PersonPassword":"1234","PersonPwdDumpState":true})", [&] {
                 // The reply has no root of its own: both fields sit directly in the data, unlike
                 // the consumption and charge replies.
                 EXPECT_EQ(checked.PersonPassword, "1234");
                 EXPECT_TRUE(checked.PersonPwdDumpState);
             })},
            {"consumption check", [&] { return CInternalConsumpitonCheck::request(check, consumption); },
             "/vireo/v1/internal/personalManagement/personnels/consumptionCheck", 2,
             underRoot("consumptionCheck", consumption),
             reads(R"({"consumptionCheckResponse":{"isCheck":true,"balance":"12.5"}})", [&] {
                 EXPECT_TRUE(check.consumptionCheckResponse.isCheck);
                 // The balance arrives as text and stays text, so "12.5" is compared without any
                 // rounding.
                 EXPECT_EQ(check.consumptionCheckResponse.balance, "12.5");
             })},
            {"recharge", [&] { return CPersonRechargeComm::request(charged, charge); }, P + "personnels/charge", 1,
             underRoot("chargeParam", charge),
             reads(R"({"chargeResponsed":{"chargeResultList":[{"guid":"p1","SpareAmount":"3"}]}})", [&] {
                 // The results lie two levels deep, a list inside the chargeResponsed object.
                 ASSERT_EQ(charged.chargeResponsed.chargeResultList.size(), 1u);
                 EXPECT_EQ(charged.chargeResponsed.chargeResultList[0].SpareAmount, "3");
             }).timeout(60000).requestFlag(0)},
            {"internal charge", [&] { return CInternalConsumpitionCharge::request(charged, charge); },
             "/vireo/v1/internal/personalManagement/personnels/charge", 1, underRoot("chargeParam", charge),
             reads(R"({"chargeResponsed":{"chargeResultList":[{"remainingTimes":4}]}})", [&] {
                 ASSERT_EQ(charged.chargeResponsed.chargeResultList.size(), 1u);
                 // A number here, while SpareAmount in the recharge reply is text.
                 EXPECT_EQ(charged.chargeResponsed.chargeResultList[0].remainingTimes, 4);
             }).timeout(180000).requestFlag(0)},
        },
        kFailurePaths);
}

TEST_F(PersonSettingsRequestsTest, CommandsAndRepliesWithoutEnvelope) {
    PersonnelSNRule rule;
    // This record is the input of the set row and the output of the get row. The set row has to
    // come first: once the get row has read prefix "Q" and length 6, a later set would no longer
    // send the body expected for "P". The custom attribute is used in the same way.
    rule.prefix = "P";
    PersonnelCustomAttribute attribute;
    PersonPasswordStatusChange show;
    using namespace svcbridge;
    // This record and the property below are never passed to a call. The rename calls take plain
    // strings and build their own body, and these only supply the body to compare with.
    CustomTypeName renamed;
    renamed.name_ = "Guest";
    PrivateProperty property;
    property.name_ = "Shoe size";
    // Identifiers in the path are percent-encoded here as well, so "g 1" is expected as g%201.
    // Most rows only send a command and have nothing to read back.
    runTable(
        {
            {"rename property", [&] { return ModifyPrivatePropertyComm::request("g 1", "Shoe size", "s1"); },
             P + "privateProperties/g%201", 1, underRoot("privateProperty", property), command().query(kSid)},
            {"rename type", [&] { return ModifyCustomTypeComm::request("g1", "Guest", ""); }, P + "customType/g1", 1,
             underRoot("CustomTypeName", renamed), command()},
            {"init types", [&] { return initCustomTypeComm::request(); }, P + "customType", 1, "", command()},
            {"set rule", [&] { return CPersonSNRuleComm::setRules(rule); }, P + "personnels/snRule", 1,
             underRoot("personnelSNRule", rule), command()},
            {"get rule", [&] { return CPersonSNRuleComm::getRules(rule); }, P + "personnels/snRule", 2, "",
             reads(R"({"personnelSNRule":{"prefix":"Q","length":6}})", [&] {
                 // Differs from the "P" set at the top, so it proves that the reply was read into
                 // the record.
                 EXPECT_EQ(rule.prefix, "Q");
                 EXPECT_EQ(rule.length, 6);
             })},
            {"set attribute", [&] { return CPersonCustomAttributeComm::setCustomAttribute(attribute); },
             P + "personnels/customAttribute", 1, underRoot("personnelCustomAttribute", attribute), command()},
            {"get attribute", [&] { return CPersonCustomAttributeComm::getCustomAttribute(attribute); },
             P + "personnels/customAttribute", 2, "",
             reads(R"({"personnelCustomAttribute":{"customAttribute":"badge"}})",
                   [&] { EXPECT_EQ(attribute.customAttribute, "badge"); })},
            {"password display", [&] { return PersonPwdStatusChange::request(show); },
             "/vireo/v1/internal/personalManagement/personpasswordStatusChange", 1,
             underRoot("personPasswordStatusChange", show), command()},
            {"access", [&] { return PersonJumpToAccess::request(); }, "/vireo/v1/internal/framework/access", 1, "",
             command()},
            {"access run", [&] { return PersonJumpToAccess::requestAccess(); },
             "/vireo/v1/internal/framework/accessrun", 1, "", command()},
        },
        kFailurePaths | kWholeReply);
}

// The counterpart of the get rule row: the same root is accepted at the top level of a reply and
// refused one level down.
TEST_F(PersonSettingsRequestsTest, RuleInEnvelopeFormIsNotRead) {
    PersonnelSNRule rule;
    replyData(R"({"personnelSNRule":{"prefix":"Q"}})");
    EXPECT_FALSE(svcbridge::CPersonSNRuleComm::getRules(rule));
    // A refused reply must leave the rule as it was constructed.
    EXPECT_EQ(rule.prefix, "");
}

// Both charge calls must try to read the body before they report the failure. Returning early on a
// failed request would lose the per-person results that callers can still find in the output.
TEST_F(PersonSettingsRequestsTest, ChargesReadABodyLeftByAFailureButReportIt) {
    for (int internal = 0; internal < 2; ++internal) {
        SCOPED_TRACE(internal ? "internal charge" : "recharge");
        // A new record for each pass, so the second call cannot pass on results left by the first.
        ChargeResponsedData out;
        // The envelope is added by hand because this helper sends its text as the complete body.
        failWithBody(envelope(R"({"chargeResponsed":{"chargeResultList":[{"guid":"p1"}]}})"));
        const bool result = internal ? svcbridge::CInternalConsumpitionCharge::request(out, ChargeParam())
                                     : svcbridge::CPersonRechargeComm::request(out, ChargeParam());
        EXPECT_FALSE(result);
        ASSERT_EQ(out.chargeResponsed.chargeResultList.size(), 1u);
        EXPECT_EQ(out.chargeResponsed.chargeResultList[0].guid, "p1");
        // Two separate flags are recorded for a request: the one inside its parameters is 0, while
        // the one kept beside them is 1.
        EXPECT_EQ(last().params.flag, 0);
        EXPECT_EQ(last().flag, 1);
    }
}

}  // namespace
