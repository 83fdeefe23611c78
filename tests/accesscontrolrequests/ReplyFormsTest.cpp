// One member of each reply form over the same replies: success, failed transport with and without a
// body, a body that is no JSON, a non-zero code, an envelope without "data", an answer without the
// record's root key.
#include "Application/AccessController/AccessGroupComm.h"
#include "Application/AccessController/AccessPlanComm.h"
#include "Application/AccessController/AntiBackComm.h"
#include "Application/AccessController/DeviceConfigComm.h"
#include "Application/AccessController/DoorPlanComm.h"
#include "DeviceCommandRows.h"

namespace p = protocol;
namespace sb = svcbridge;

namespace {

class ReplyForms : public sbtest::RequestTableTest {};

// The order is the column order of Form::results. kScenarios has to stay last, because its value,
// 7, is the loop bound. A new scenario needs a column in every row and a case in the switch, or
// the lookup runs past the vector.
enum Scenario { success, failedBare, failedWithEnvelope, noJson, errorCode, noData, noRootKey, kScenarios };

TEST_F(ReplyForms, EachFormDecidesByItsOwnRule) {
    const std::string g = acstest::kGuid;
    p::SnapConfig snap;
    p::ClearUserAuthStatus progress;
    p::AcsAntiSneakParamCfg antiSneak;
    p::ACBasicPlanInfoResponseListData plans;
    p::ACBasicPlanQueryCondition planCond;
    p::AccessParamCheck check;
    std::string text;
    int errorNo = 0;
    struct Form {
        const char* name;
        std::function<bool()> call;
        std::vector<bool> results;  // per scenario
    };
    // Read a row against Scenario. The two document forms differ in the last column alone: the
    // first needs its root key, the second does not. The sent form accepts even a body that is no
    // JSON, since it asks just for a completed exchange.
    const std::vector<Form> forms = {
        {"document", [&] { return sb::cfginterface::getConfigRequest(snap, g); }, {1, 0, 0, 0, 1, 0, 0}},
        {"document without root", [&] { return sb::cfginterface::getUserAuthenticationProgress(progress, g); },
         {1, 0, 0, 0, 1, 0, 1}},
        {"acknowledged", [&] { return sb::cfginterface::setConfigRequest(g, snap); }, {1, 0, 0, 0, 1, 1, 1}},
        {"sent", [&] { return sb::AntiBack::setAntiBackParamRequest(antiSneak, g); }, {1, 0, 0, 1, 1, 1, 1}},
        {"raw text", [&] { return sb::ACDoorPlan::getDoorStatusInfo(2133, text, g, ""); }, {1, 0, 0, 0, 1, 1, 1}},
        {"record", [&] { return sb::ACPlanTemplate::getAllBasicPlans(plans, planCond); }, {1, 0, 0, 0, 1, 1, 1}},
        {"error number", [&] { return sb::CAccessGroupComm::checkAccessParam(check, errorNo); }, {1, 0, 0, 0, 0, 1, 1}},
        {"success code", [&] { return sb::CAccessGroupComm::downloadAccessGroups({"g"}, false, 1); },
         {1, 0, 0, 0, 0, 1, 1}},
    };
    const std::string good = sbtest::dagData(R"({"snapConfig":{"a":1}})");
    // Well-formed, but without snapConfig, so a form that insists on its root key has to refuse
    // it.
    const std::string status = sbtest::dagData(R"({"statusCode":4,"errorCode":1})");
    for (const Form& form : forms) {
        for (int s = 0; s < kScenarios; ++s) {
            switch (s) {
                case success: replyData(good); break;
                case failedBare: fail(); break;
                // The body is the very one that succeeds in the first scenario, so a false result
                // here can come only from the failed transport.
                case failedWithEnvelope: failWithBody(sbtest::envelope(good)); break;
                case noJson: reply("<html>busy</html>"); break;
                // Only the last two forms, error number and success code, turn this code into a
                // failure.
                case errorCode: replyData(good, "0-5"); break;
                case noData: reply(R"({"code":"0-0","msg":""})"); break;
                case noRootKey: replyData(status); break;
            }
            EXPECT_EQ(form.call(), form.results[static_cast<std::size_t>(s)]) << form.name << ", scenario " << s;
        }
    }
}

}  // namespace
