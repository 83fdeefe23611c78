// Private properties, custom types, serial-number rule, custom attribute, passwords and charges.
#include "Application/Personnel/ChargeComm.h"
#include "Application/Personnel/PersonSettingsComm.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol::personnelcommon;

namespace {

class PersonSettingsRequestsTest : public RequestTableTest {};

const std::string P = "/vireo/v1/personalManagement/";
const std::map<std::string, std::string> kSid{{"SID", "s1"}};

TEST_F(PersonSettingsRequestsTest, EnvelopeReplies) {
    PrivatePropertyResultListData properties;
    PrivatePropertyList add;
    add.privatePropertyList.resize(1);
    PrivatePropertyDeleteList del;
    del.guidList = {"g1"};
    CustomTypeListData types;
    PersonPasswordRepeatListData repeats;
    PersonPwdResultListData generated;
    AutoGenPersonList persons;
    persons.personPwdInfoList.resize(1);
    persons.personPwdInfoList[0].oldPassword = "plain";
    PersonPwdRes checked;
    PersonPwd pwd;
    pwd.personPwd = "1234";
    ConsumptionCheckResponseData check;
    ConsumptionCheck consumption;
    consumption.employeeNo = "e1";
    ChargeResponsedData charged;
    ChargeParam charge;
    charge.chargeList.resize(1);
    using namespace svcbridge;
    runTable(
        {
            {"properties", [&] { return FindPrivatePropertyComm::request(properties); }, P + "privateProperties", 2, "",
             reads(R"({"privatePropertyResultList":[{"guid":"g1"}]})",
                   [&] { EXPECT_EQ(properties.privatePropertyResultList.size(), 1u); })},
            {"add properties", [&] { return AddPrivatePropertyComm::request(properties, add, "s1"); },
             P + "privateProperties", 1, underRoot(add), reads().query(kSid)},
            {"delete properties", [&] { return DeletePrivatePropertyComm::request(properties, del, ""); },
             P + "privateProperties", 3, underRoot(del), reads()},
            {"types", [&] { return FindCustomTypeComm::request(types); }, P + "customType", 2, "", reads()},
            {"types, internal", [&] { return FindCustomTypeComm::requestInternal(types); },
             "/vireo/v1/internal/personalManagement/customType", 2, "", reads()},
            {"repeated passwords", [&] { return CAutoGenPersonPwd::getPersonPasswordRepeat(repeats); },
             P + "personnels/autoGenPersonPwd", 2, "", reads()},
            {"generated passwords", [&] { return CAutoGenPersonPwd::genPensonPassword(generated, persons); },
             P + "personnels/autoGenPersonPwd", 1, underRoot(persons), reads()},
            {"password check", [&] { return PersonPwdCheckComm::request(checked, pwd); }, P + "personpassword", 1,
             R"({"PersonPwd":{"PersonPwd":"1234"}})", reads()},
            {"consumption check", [&] { return CInternalConsumpitonCheck::request(check, consumption); },
             "/vireo/v1/internal/personalManagement/personnels/consumptionCheck", 2, underRoot(consumption), reads()},
            {"recharge", [&] { return CPersonRechargeComm::request(charged, charge); }, P + "personnels/charge", 1,
             underRoot(charge), reads().timeout(60000).requestFlag(0)},
            {"internal charge", [&] { return CInternalConsumpitionCharge::request(charged, charge); },
             "/vireo/v1/internal/personalManagement/personnels/charge", 1, underRoot(charge),
             reads().timeout(180000).requestFlag(0)},
        },
        kFailurePaths);
}

TEST_F(PersonSettingsRequestsTest, CommandsAndRepliesWithoutEnvelope) {
    PersonnelSNRule rule;
    rule.prefix = "P";
    PersonnelCustomAttribute attribute;
    PersonPasswordStatusChange show;
    using namespace svcbridge;
    CustomTypeName renamed;
    renamed.name_ = "Guest";
    PrivateProperty property;
    property.name_ = "Shoe size";
    runTable(
        {
            {"rename property", [&] { return ModifyPrivatePropertyComm::request("g 1", "Shoe size", "s1"); },
             P + "privateProperties/g%201", 1, underRoot(property), command().query(kSid)},
            {"rename type", [&] { return ModifyCustomTypeComm::request("g1", "Guest", ""); }, P + "customType/g1", 1,
             underRoot(renamed), command()},
            {"init types", [&] { return initCustomTypeComm::request(); }, P + "customType", 1, "", command()},
            {"set rule", [&] { return CPersonSNRuleComm::setRules(rule); }, P + "personnels/snRule", 1,
             underRoot(rule), command()},
            {"get rule", [&] { return CPersonSNRuleComm::getRules(rule); }, P + "personnels/snRule", 2, "",
             reads(R"({"personnelSNRule":{"prefix":"Q","length":6}})", [&] {
                 EXPECT_EQ(rule.prefix, "Q");
                 EXPECT_EQ(rule.length, 6);
             })},
            {"set attribute", [&] { return CPersonCustomAttributeComm::setCustomAttribute(attribute); },
             P + "personnels/customAttribute", 1, underRoot(attribute), command()},
            {"get attribute", [&] { return CPersonCustomAttributeComm::getCustomAttribute(attribute); },
             P + "personnels/customAttribute", 2, "", reads(R"({"personnelCustomAttribute":{}})")},
            {"password display", [&] { return PersonPwdStatusChange::request(show); },
             "/vireo/v1/internal/personalManagement/personpasswordStatusChange", 1, underRoot(show), command()},
            {"access", [&] { return PersonJumpToAccess::request(); }, "/vireo/v1/internal/framework/access", 1, "",
             command()},
            {"access run", [&] { return PersonJumpToAccess::requestAccess(); },
             "/vireo/v1/internal/framework/accessrun", 1, "", command()},
        },
        kFailurePaths | kWholeReply);
}

TEST_F(PersonSettingsRequestsTest, RuleInEnvelopeFormIsNotRead) {
    PersonnelSNRule rule;
    replyData(R"({"personnelSNRule":{"prefix":"Q"}})");
    EXPECT_FALSE(svcbridge::CPersonSNRuleComm::getRules(rule));
    EXPECT_EQ(rule.prefix, "");
}

TEST_F(PersonSettingsRequestsTest, ChargesReadABodyLeftByAFailureButReportIt) {
    for (int internal = 0; internal < 2; ++internal) {
        SCOPED_TRACE(internal ? "internal charge" : "recharge");
        ChargeResponsedData out;
        failWithBody(envelope(R"({"chargeResponsed":{"chargeResultList":[{"guid":"p1"}]}})"));
        const bool result = internal ? svcbridge::CInternalConsumpitionCharge::request(out, ChargeParam())
                                     : svcbridge::CPersonRechargeComm::request(out, ChargeParam());
        EXPECT_FALSE(result);
        ASSERT_EQ(out.chargeResponsed.chargeResultList.size(), 1u);
        EXPECT_EQ(out.chargeResponsed.chargeResultList[0].guid, "p1");
        EXPECT_EQ(last().params.flag, 0);
        EXPECT_EQ(last().flag, 1);
    }
}

}  // namespace
