// The consumption class's conversation with terminals: dish data, answers to events, capabilities,
// plans and person downloads.
#include "Application/Consumption/ConsumptionComm.h"
#include "consumptionrequests/ConsumptionRequestSupport.h"

using namespace sbtest;
using namespace consumptiontest;
using svcbridge::ConsumptionComm;

namespace {
// The fixture adds nothing of its own; it gives these tests their suite name, while runTable and
// the scripted replies come from the base.
class TerminalRequests : public RequestTableTest {};
}  // namespace

TEST_F(TerminalRequests, DishDataOnTerminals) {
    // The content of the list picks the request. An empty list clears all dishes with a DELETE
    // that carries no document, and a list with entries is sent as a POST that names each code.
    protocol::DelDishList none;
    protocol::DelDishList one;
    one.setMealList.resize(1);
    one.setMealList[0].setMealCode = "7";
    protocol::MealCategoryList categories;
    categories.setMealCategoryInfo.resize(1);
    categories.setMealCategoryInfo[0].setMealCategorySequenceNo = 2;
    categories.setMealCategoryInfo[0].setMealCategoryName = "soups";
    protocol::MealInfo meal;
    meal.setMealCode = "7";
    // The amount is set as a number but expected as the string "25" in the document.
    meal.setMealAmount = 25;
    const std::string terminal = kInternalDevices + "T1";
    // statusCode 1 is enough for success; the errorCode 5 beside it must not turn the result into
    // a failure.
    const std::string ok = korvaData(R"({"statusCode":1,"errorCode":5})");

    // Each row gives a label, the call, the expected address, method and body, and then the reply
    // to script. The clearings travel as korva requests whose own request line names the action,
    // while the downloads go to dagPassThrough under a command number, 1220 for the dish types and
    // 1221 for a dish. The calls capture the local records by reference, which works because the
    // table runs before the test returns.
    runTable(
        {
            {"clear dish types", [&] { return ConsumptionComm::clearDishTypeInDevice("T1"); },
             terminal + "/korvaPassThrough", 2,
             korvaBody("PUT /KORVA/Consume/ConsumeSetMealMgr/DeleteSetMealCategory?format=json",
                       formatted(R"({"taskID":"ternvireo","deleteMode":"all","setMealCategoryIDList":[]})")),
             reads(ok)},
            {"clear all dishes", [&] { return ConsumptionComm::clearDishInDevice("T1", none); },
             terminal + "/korvaPassThrough", 2, korvaBody("DELETE /KORVA/Consume/setMealInfo?format=json"),
             reads(ok)},
            {"clear one dish", [&] { return ConsumptionComm::clearDishInDevice("T1", one); },
             terminal + "/korvaPassThrough", 2,
             korvaBody("POST /KORVA/Consume/ConsumeSetMealMgr/DeleteSetMealList?format=json",
                       formatted(R"({"setMealList":[{"setMealCode":"7"}]})")),
             reads(ok)},
            {"dish types to the terminal", [&] { return ConsumptionComm::downloadDishTypeToDevice(categories, "T1"); },
             terminal + "/dagPassThrough", 2,
             dagBody(1220, "",
                     formatted(R"({"setMealCategoryInfo":[
                                   {"setMealCategorySequenceNo":2,"setMealCategoryName":"soups"}]})")),
             command()},
            {"dish to the terminal", [&] { return ConsumptionComm::downloadDishInfoToDevice(meal, "T1"); },
             terminal + "/dagPassThrough", 2,
             dagBody(1221, "",
                     formatted(R"({"setMealCode":"7","deleteSetMeal":false,"deleteSetMealPic":false,"setMealName":"",
                                   "setMealContent":[],"setMealAmount":"25","setMealOnSaleStatus":false,
                                   "setMealCategoryIDList":[],"operationType":"add","setMealBarCode":""})")),
             command()},
        },
        kFailurePaths);
}

TEST_F(TerminalRequests, ClearingsJudgeTheTerminalsStatusCode) {
    // Only statusCode 1 counts as success, even when the text next to it says "Error". A different
    // code, a missing code, an empty answer and text that cannot be parsed all give false.
    const struct {
        const char* answer;
        bool result;
    } cases[] = {{R"({"statusCode":1,"statusString":"Error"})", true},
                 {R"({"statusCode":4})", false},
                 {"{}", false},
                 {"", false},
                 {"no JSON", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        replyData(korvaData(c.answer));
        EXPECT_EQ(ConsumptionComm::clearDishTypeInDevice("T1"), c.result);
    }
    // A download is judged differently from a clearing: the same "{}" that fails above is accepted
    // here, and so is the "0-9" passed with it.
    replyData("{}", "0-9");
    // The temporary list lives until the end of the full expression, so the reference handed to
    // the call stays valid throughout.
    EXPECT_TRUE(ConsumptionComm::downloadDishTypeToDevice(*std::make_unique<protocol::MealCategoryList>(), "T1"));
}

TEST_F(TerminalRequests, AnswersToTerminals) {
    // Few fields are filled in on purpose. The others keep their defaults and must still be
    // written, as "" or 0, in the expected documents below.
    protocol::ConsumerTransactionEventConfirm transaction;
    transaction.serialNo = 3;
    // The key is spelled diveceID in the documents as well, so correcting the spelling on one side
    // alone would break the match.
    transaction.diveceID = "d";
    protocol::ConsumerRecordEventConfirm record;
    record.serialNo = 4;
    protocol::LocalQueryResultData query;
    query.queryUUID = "q";
    protocol::TopUpStatusConfirm topUp;
    protocol::RequestConfirm confirm;
    confirm.serialNo = 8;
    protocol::TopUpStatusResult topUpStatus;
    protocol::LogOffRefundStatusResult refundStatus;
    protocol::TopUpStatusConfirmResult platform;
    // The device id is part of this address. The IoT addresses below are fixed and carry no device
    // id.
    const std::string dag = kInternalDevices + "d1/dagPassThrough";
    const std::string iot = "/vireo/v1/internal/deviceManagement/";
    // Each expected document serves two kinds of row: the pass-through call wraps it in an
    // envelope with a command number, and the IoT call sends it bare as the request body.
    const std::string transactionAnswer =
        R"({"ConsumptionEventConfirm":{"serialNo":3,"result":"","mode":"","actualPayment":"","balanceBeforeDeduct":"",
            "times":0,"remainingTimes":0,"name":"","employeeNoString":"","cardNo":"","diveceID":"d"}})";
    const std::string recordAnswer = R"({"TransactionRecordEventConfirm":{"serialNo":4,"result":"","diveceID":""}})";
    // This document has no root key around its fields, unlike the transaction and record answers
    // above, which sit under ConsumptionEventConfirm and TransactionRecordEventConfirm.
    const std::string queryAnswer =
        R"({"queryUUID":"q","queryResult":"","name":"","employeeNo":"","balance":"","remainingTimes":0,"diveceID":""})";
    const std::string topUpAnswer = R"({"serialNo":0,"confirmStatus":"","employeeNo":"","topUpPayment":"",
        "topUpBalance":"","reason":"","diveceID":""})";
    // Top-up events and log-offs share this document. On the pass-through path only the command
    // number tells them apart, 14014 for the first and 14016 for the second.
    const std::string confirmAnswer = R"({"serialNo":8,"confirmStatus":"","reason":"","diveceID":""})";
    const std::string topUpStatusAnswer = R"({"serialNo":0,"queryStatus":"","employeeNo":"","topUpPayment":"",
        "topUpBalance":"","reason":"","diveceID":""})";
    // The refund status differs from the top-up status: it has a balance in place of the two
    // top-up amounts, and no diveceID.
    const std::string refundStatusAnswer =
        R"({"serialNo":0,"queryStatus":"","employeeNo":"","balance":"","reason":""})";

    // The pass-through rows differ in command number and document but share one address, whereas
    // each IoT row has an address of its own and uses method 1 instead of 2. The "x" given to the
    // IoT top-up calls shows up neither in the address nor in the body. The last row goes to the
    // consumer component, wraps its fields in TopUpStatusConfirmResult and expects a status in the
    // reply.
    runTable(
        {
            {"transaction", [&] { return ConsumptionComm::ConsumerTransactionEventConfirm("d1", transaction); }, dag, 2,
             dagBody(14000, "", formatted(transactionAnswer)), reads()},
            {"record", [&] { return ConsumptionComm::ConsumerRecordEventConfirm("d1", record); }, dag, 2,
             dagBody(14001, "", formatted(recordAnswer)), reads()},
            {"query: own object", [&] { return ConsumptionComm::ConsumerQueryResult("d1", query); }, dag, 2,
             dagBody(14012, "", formatted(queryAnswer)), reads()},
            {"top-up", [&] { return ConsumptionComm::ConsumerTopUpConfirm("d1", topUp); }, dag, 2,
             dagBody(14013, "", formatted(topUpAnswer)), reads()},
            {"top-up event", [&] { return ConsumptionComm::ConsumerTopUpEventConfirm("d1", confirm); }, dag, 2,
             dagBody(14014, "", formatted(confirmAnswer)), reads()},
            {"top-up query", [&] { return ConsumptionComm::ConsumerTopUpQueryEventConfirm("d1", topUpStatus); }, dag, 2,
             dagBody(14015, "", formatted(topUpStatusAnswer)), reads()},
            {"log-off", [&] { return ConsumptionComm::ConsumerLogOffEventConfirm("d1", confirm); }, dag, 2,
             dagBody(14016, "", formatted(confirmAnswer)), reads()},
            {"log-off query", [&] { return ConsumptionComm::ConsumerLogOffQueryEventConfirm("d1", refundStatus); }, dag,
             2, dagBody(14017, "", formatted(refundStatusAnswer)), reads()},
            {"IoT transaction", [&] { return ConsumptionComm::ZWAPConsumerEventConfirm(transaction); },
             iot + "transactionEventConfirm", 1, transactionAnswer, reads()},
            {"IoT record", [&] { return ConsumptionComm::ZWAPConsumerRecordConfirm(record); }, iot + "recordEventConfirm",
             1, recordAnswer, reads()},
            {"IoT query", [&] { return ConsumptionComm::ZWAPConsumerQueryConfirm(query); },
             iot + "consumptionQueryResult", 1, queryAnswer, reads()},
            {"IoT top-up", [&] { return ConsumptionComm::ZWAPConsumerTopUpConfirm("x", topUp); }, iot + "topUpConfirm", 1,
             topUpAnswer, reads()},
            {"IoT top-up event", [&] { return ConsumptionComm::ZWAPConsumerTopUpEventConfirm("x", confirm); },
             iot + "topUpEventConfirm", 1, confirmAnswer, reads()},
            {"IoT top-up query", [&] { return ConsumptionComm::ZWAPConsumerTopUpQueryEventConfirm("x", topUpStatus); },
             iot + "topUpQueryConfirm", 1, topUpStatusAnswer, reads()},
            {"platform confirmation", [&] { return ConsumptionComm::topUpStatusConfirm(platform); },
             kComponent + "TopUpStatusConfirm", 1,
             R"({"TopUpStatusConfirmResult":{"serialNo":0,"confirmStatus":"","employeeNo":"","topUpPayment":"",
                 "topUpBalance":"","reason":"","deviceGuid":"","rechange":0,"diveceID":""}})",
             reads(R"({"status":"s"})")},
        },
        kFailurePaths);
}

TEST_F(TerminalRequests, IotAnswersJudgeTheExchangeAndAnyBody) {
    const protocol::RequestConfirm confirm;
    // The outcome of the exchange alone decides. An empty body or one with an error code still
    // counts as success, and a body of valid JSON does not rescue a failed exchange.
    const struct {
        const char* label;
        bool transportOk;
        const char* body;
        bool result;
    } cases[] = {{"empty body", true, "", true},
                 {"error code", true, R"({"code":"1-1"})", true},
                 {"failed with JSON", false, "{}", false},
                 {"failed without body", false, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.transportOk) {
            reply(c.body);
        } else {
            failWithBody(c.body);
        }
        EXPECT_EQ(ConsumptionComm::ZWAPConsumerTopUpEventConfirm("a", confirm), c.result);
    }
    // The result of this call is of no interest here. It differs from the last call of the loop
    // only in its first argument, "b" instead of "a", and the equal bodies below show that this
    // argument is not sent in the body.
    ConsumptionComm::ZWAPConsumerTopUpEventConfirm("b", confirm);
    // ASSERT stops the test here if there are fewer than two requests, since size() - 2 would then
    // wrap around to a huge index.
    ASSERT_GE(requests().size(), 2u);
    EXPECT_EQ(requests()[requests().size() - 1].params.body, requests()[requests().size() - 2].params.body);

    // The pass-through confirmations do not judge the code given with the reply either, so "4-4"
    // still ends in true.
    replyData("{}", "4-4");
    EXPECT_TRUE(ConsumptionComm::ConsumerTransactionEventConfirm("", protocol::ConsumerTransactionEventConfirm()));
    // An empty device id is not refused. It leaves nothing between the two slashes, and the
    // request goes to devices//dagPassThrough.
    EXPECT_EQ(last().params.url, kInternalDevices + "/dagPassThrough");
}

TEST_F(TerminalRequests, CapabilitiesAndPlans) {
    // The type of the record selects the overload, and with it the command number: a week plan
    // asks with 1206, a holiday plan with 1207. Passing the wrong record type would therefore
    // query a different capability.
    protocol::consumption::ConsumptionEventConfirmCapData eventConfirm;
    protocol::consumption::TransactionRecordEventConfirmCapData recordConfirm;
    protocol::consumption::TransactionRecordEventCapData recordEvent;
    protocol::consumption::ModeWeekPlanCapData weekPlan;
    protocol::consumption::ModeHolidayPlanCapData holidayPlan;
    protocol::consumption::ModeHolidayGroupCapData holidayGroup;
    protocol::consumption::ModePlanTemplateCapData planTemplate;
    protocol::consumption::ModePlanCapData plan;
    protocol::consumption::ConsumptionVerifyModeCapData verifyMode;
    protocol::consumption::OfflineModeCapData offline;
    protocol::consumption::OnlineLocalCfgCapData online;
    protocol::consumption::DefaultModeCapData defaultMode;
    protocol::consumption::ClearPlansCapData clearPlans;
    protocol::consumption::UserInfoAndRightCapData userInfo;
    std::string answer;
    protocol::ModePlan modePlan;
    modePlan.templateNo = 3;
    const std::string pub = kPublicDevices + "T/dagPassThrough";
    const std::string internal = kInternalDevices + "T/dagPassThrough";
    // Every capability row gets this same answer, so a row proves itself by its command number and
    // by the record that received the Cap key.
    const std::string doc = dagData(R"({"Cap":{"x":1}})");
    // Builds one capability row. The check runs after this lambda has returned, so it holds a
    // reference to the caller's record, which has to stay alive until runTable is done.
    auto capability = [&](const char* label, std::function<bool()> call, int command, bool internalPath,
                          const protocol::IJSONStruct& record) {
        // The flag passed to the call and internalPath must agree in each row: true expects the
        // internal address, false the public one.
        return RequestCase{label, std::move(call), internalPath ? internal : pub, 2, dagBody(command),
                           reads(doc, [&record] { EXPECT_EQ(record.presentKeys.count("Cap"), 1u); })};
    };
    using C = ConsumptionComm;
    // The last three rows are no capabilities. The plan status hands back the answer text
    // unparsed, so "raw answer" need not be JSON. Setting a plan sends the record only with
    // command 14011; with 14012 the same pointer is passed, yet the expected body holds just the
    // command and the condition.
    runTable(
        {
            capability("1203", [&] { return C::getConsumptionEventConfirmAbility(eventConfirm, "T", false); }, 1203,
                       false, eventConfirm),
            capability("1204", [&] { return C::getTransactionRecordEventConfirmAbility(recordConfirm, "T", true); },
                       1204, true, recordConfirm),
            capability("1205", [&] { return C::getConsumptionEventConfirmAbility(recordEvent, "T", false); }, 1205,
                       false, recordEvent),
            capability("1206", [&] { return C::getConsumptionEventConfirmAbility(weekPlan, "T", false); }, 1206, false,
                       weekPlan),
            capability("1207", [&] { return C::getConsumptionEventConfirmAbility(holidayPlan, "T", false); }, 1207,
                       false, holidayPlan),
            capability("1208", [&] { return C::getConsumptionEventConfirmAbility(holidayGroup, "T", false); }, 1208,
                       false, holidayGroup),
            capability("1209", [&] { return C::getConsumptionEventConfirmAbility(planTemplate, "T", false); }, 1209,
                       false, planTemplate),
            capability("1210", [&] { return C::getConsumptionEventConfirmAbility(plan, "T", false); }, 1210, false,
                       plan),
            capability("1211", [&] { return C::getConsumptionEventConfirmAbility(verifyMode, "T", false); }, 1211,
                       false, verifyMode),
            capability("1212", [&] { return C::getConsumptionEventConfirmAbility(offline, "T", false); }, 1212, false,
                       offline),
            capability("1213", [&] { return C::getConsumptionEventConfirmAbility(online, "T", false); }, 1213, false,
                       online),
            capability("1214", [&] { return C::getConsumptionEventConfirmAbility(defaultMode, "T", false); }, 1214,
                       false, defaultMode),
            capability("1215", [&] { return C::getConsumptionEventConfirmAbility(clearPlans, "T", true); }, 1215, true,
                       clearPlans),
            capability("1216", [&] { return C::getUserInfoAndRightAbility(userInfo, "T", false); }, 1216, false,
                       userInfo),
            {"plan status", [&] { return C::getConsuplanStatusInfo(14006, answer, "T", "cond"); }, pub, 2,
             dagBody(14006, "cond"), reads(dagData("raw answer"), [&] { EXPECT_EQ(answer, "raw answer"); })},
            {"set a plan", [&] { return C::setConsuplanStatusInfo(14011, &modePlan, "T", "c"); }, pub, 2,
             dagBody(14011, "c", formatted(R"({"ModePlan":{"templateNo":3}})")), reads()},
            {"another command: no document", [&] { return C::setConsuplanStatusInfo(14012, &modePlan, "T", "c"); }, pub,
             2, dagBody(14012, "c"), reads()},
        },
        kFailurePaths);
}

TEST_F(TerminalRequests, CapabilityNeedsAnAnswerDocumentAndAPlanNeedsARecord) {
    protocol::consumption::ModePlanCapData plan;
    // The exchange succeeds both times, but a capability also needs a document that can be parsed.
    // The record stays without keys, so it can be used again for the second round.
    for (const char* outBuffer : {"", "no JSON"}) {
        SCOPED_TRACE(outBuffer);
        replyData(dagData(outBuffer));
        EXPECT_FALSE(ConsumptionComm::getConsumptionEventConfirmAbility(plan, "T", false));
        EXPECT_TRUE(plan.presentKeys.empty());
    }
    std::string answer = "before";
    // Plan status has no such demand: an empty answer is a success, even with "1-1", and it
    // replaces the caller's text.
    replyData(dagData(""), "1-1");
    EXPECT_TRUE(ConsumptionComm::getConsuplanStatusInfo(1, answer, "T", ""));
    EXPECT_EQ(answer, "");
    // The previous call left the string empty, so it is filled again to show that a failed
    // exchange does not touch it.
    answer = "before";
    fail();
    EXPECT_FALSE(ConsumptionComm::getConsuplanStatusInfo(1, answer, "T", ""));
    EXPECT_EQ(answer, "before");

    // A missing record is refused before anything is sent, whatever the command, which is why the
    // number of requests must not change.
    const std::size_t before = requests().size();
    EXPECT_FALSE(ConsumptionComm::setConsuplanStatusInfo(14007, nullptr, "T", ""));
    EXPECT_FALSE(ConsumptionComm::setConsuplanStatusInfo(5, nullptr, "T", ""));
    EXPECT_EQ(requests().size(), before);
}

// The expected body is written from the same person record, so this row checks the root name, the
// command and the address rather than the single fields of a person.
TEST_F(TerminalRequests, PersonDownload) {
    protocol::UserInfoAndRightWithData person;
    person.UserInfoAndRight.employeeNo = "e1";
    // The call fills this record and the row's check reads it afterwards, both by reference.
    protocol::PersonDownloadResponse answer;
    runTable({{"download", [&] { return ConsumptionComm::downloadDatas(answer, person, "T"); },
               kInternalDevices + "T/dagPassThrough", 2,
               dagBody(1217, "", formatted(underRoot("UserInfoAndRightWithData", person))),
               reads(dagData(R"({"DetailInfo":{"errorCode":1,"employeeNo":"e1"}})"),
                     [&] { EXPECT_EQ(answer.employeeNo, "e1"); })}},
             kFailurePaths);
}

TEST_F(TerminalRequests, PersonDownloadReadsTheStatusBufferFirst) {
    // The status buffer is looked at before the answer. If it holds a DetailInfo, in any letter
    // case as the first row shows, that one is used and the out buffer is ignored. If it holds
    // statusCode 1 without a DetailInfo, the call fails but sets no error. Unparsable text gives
    // {68, 0}, and a failing status passes on its own errorCode and errorMsg, so 12 and "full"
    // become {68, 12} with the text "full". Errors nested deeper, such as deleteErrorCode 3, do
    // not change the result.
    const struct {
        const char* label;
        const char* outBuffer;
        const char* statusBuffer;
        bool result;
        Keel::Error::ErrorCode lastError;
        const char* lastErrorText;
    } cases[] = {
        {"answer in the status buffer wins", R"({"DetailInfo":{"errorCode":2}})", R"({"detailinfo":{"errorCode":1}})",
         true, {0, 0}, ""},
        {"status 1 without answer", "", R"({"statusCode":1})", false, {0, 0}, ""},
        {"status that is no JSON", "", "no JSON", false, {68, 0}, ""},
        {"failing status", "", R"({"statusCode":4,"errorCode":12,"errorMsg":"full"})", false, {68, 12}, "full"},
        {"answer with errors inside", R"({"DetailInfo":{"errorCode":1,"FPInfo":{"deleteErrorCode":3}}})", "", true,
         {0, 0}, ""},
        {"answer without DetailInfo", "{}", "", false, {0, 0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The last error outlives a call, so the {68, 12} of the failing status could otherwise
        // still be there in the next row, which expects {0, 0}.
        Keel::Error::SetLastError(Keel::Error::ErrorCode(0, 0));
        protocol::PersonDownloadResponse answer;
        // All rows carry "9-9", and some of them still succeed, so that code has no say in the
        // result.
        replyData(dagData(c.outBuffer, c.statusBuffer), "9-9");
        EXPECT_EQ(ConsumptionComm::downloadDatas(answer, protocol::UserInfoAndRightWithData(), "T"), c.result);
        EXPECT_EQ(Keel::Error::GetLastError(), c.lastError);
        EXPECT_EQ(Keel::Error::GetLastErrorText(), c.lastErrorText);
    }
    protocol::PersonDownloadResponse kept;
    // The record goes in with errorCode 1 and the empty DetailInfo supplies none; the call still
    // succeeds.
    kept.errorCode = 1;
    replyData(dagData(R"({"DetailInfo":{}})"));
    EXPECT_TRUE(ConsumptionComm::downloadDatas(kept, protocol::UserInfoAndRightWithData(), "T"));
    // A failed exchange is a failure, and keeps the transport's last error.
    failWithBody(envelope(dagData(R"({"DetailInfo":{"errorCode":1}})")));
    // The body holds an errorCode of 1, which would count as success after a good exchange, so the
    // failed exchange is the sole reason for false.
    EXPECT_FALSE(ConsumptionComm::downloadDatas(kept, protocol::UserInfoAndRightWithData(), "T"));
}
