// Rules, schedule templates, dish types, dishes, dish groups and recharge tasks of the consumption class.
#include <functional>
#include <memory>
#include <utility>

#include "Application/Consumption/ConsumptionComm.h"
#include "consumptionrequests/ConsumptionRequestSupport.h"

using namespace sbtest;
using namespace consumptiontest;
using svcbridge::ConsumptionComm;

namespace {
// Runs the catalogue functions of ConsumptionComm against prepared replies and checks the request
// each one sends and what it makes of the answer. The first test is a table whose rows pair a call
// with its expected address, method number, body and reply, and they share the records and result
// variables declared before it. The second test varies the envelope's code and the state of the
// transport to show which calls judge the code, which ignore it, and what stays untouched on
// failure. In both, result variables start with values that a successful call would replace.
class CatalogueRequests : public RequestTableTest {};
}  // namespace

TEST_F(CatalogueRequests, WhatEachFunctionSendsAndReads) {
    protocol::ConsumptionRule rule;
    // Few fields are filled, just enough to recognise the record in the expected bodies: "r" here
    // comes back in ruleBody for both the add and the delete.
    rule.RuleGuid = "r";
    protocol::ConsumptionRuleResultList rules;
    protocol::ScheduleTemplate schedule;
    protocol::ScheduleTemplateResultList schedules;
    protocol::DishTypeInfo dishType;
    protocol::DishTypeInfoResultList dishTypes;
    protocol::DishDetail dish;
    protocol::DishDetailResultList dishes;
    protocol::DishGroup dishGroup;
    protocol::DishGroupResultList dishGroups;
    protocol::DishDownloadMode mode;
    mode.DeviceGuid = "d";
    protocol::ConsumerGroupDownloadProgressData progress;
    protocol::ModDishStatus status;
    status.DishGuid = "x";
    protocol::DishDownloadStatusList statuses;
    statuses.DevGuid = "d";
    protocol::RechargeTask task;
    task.Name = "monthly";
    std::string taskGuid;
    protocol::RechargeTaskResultList tasks;
    protocol::RechargeTaskResult oneTask;
    // The caller's envelopes of the three adds, each with a record of the caller's choosing for "data".
    auto addedType = std::make_shared<protocol::DishTypeInfoResult>();
    auto addedDish = std::make_shared<protocol::DishDetailResult>();
    auto addedGroup = std::make_shared<protocol::DishGroupResult>();
    // The envelope and the test share ownership of the record. The call fills it through the
    // envelope, and the row's check then reads it through addedType.
    protocol::ReturnData typeEnvelope(addedType);
    protocol::ReturnData dishEnvelope(addedDish);
    protocol::ReturnData groupEnvelope(addedGroup);
    // -1 differs from the 0 a good code gives. Rows that check the code set it back to -1 in their
    // call, since otherwise a 0 left by an earlier row would satisfy the check.
    int err = -1;
    const std::string ruleCfg = kComponent + "ruleCfg";
    const std::string scheduleCfg = kComponent + "scheduleTemplate";
    const std::string types = kComponent + "dishTypeMgr";
    const std::string details = kComponent + "dishDetailMgr";
    const std::string groups = kComponent + "dishGroupMgr";
    // Setting and querying the status share this address and differ in method number and body.
    const std::string downloadStatus = kComponent + "dishGroupsDownloadStatus";
    const std::string recharge = kComponent + "autoRecharge";
    // Adding and deleting send the same body, the full record under its type name, so a delete
    // carries the empty fields too and differs from an add by method number, 3 instead of 1.
    const std::string ruleBody = R"({"ConsumptionRule":{"RuleGuid":"r","RuleName":"","Index":0,"ChargingType":0,
        "AmountMode":0,"AmountInfos":""}})";
    // WednessdayDatas is spelled as the record's member is, and the templates row reads the same
    // spelling from an answer. Correcting it on one side alone would break the match.
    const std::string scheduleBody =
        R"({"ScheduleTemplate":{"Guid":"","Name":"","Index":0,"MondayDatas":"","TuesdayDatas":"","WednessdayDatas":"",
            "ThursdayDatas":"","FridayDatas":"","SaturdayDatas":"","SundayDatas":"","HolidayData":[]}})";
    const std::string dishTypeBody = R"({"DishTypeInfo":{"Guid":"","Name":"","Index":0}})";
    const std::string dishBody =
        R"({"DishDetail":{"Guid":"","Name":"","DishTypeGuid":"","DishName":"","DishContent":"","DishPrice":"",
            "QRCode":"","Index":0,"OperationType":0,"PicData":"","PicSize":0}})";
    // This body also goes with both the add and the delete of a dish group.
    const std::string dishGroupBody = R"({"DishGroup":{"Guid":"","Name":"","DeviceGuid":"","GroupDishInfo":[]}})";
    // The envelope's code is 0-0: a code check hands out its second number.
    auto codeZero = [&] { EXPECT_EQ(err, 0); };

    // Some rows depart from the usual pattern. The terminal's id "t 1" is percent-encoded into the
    // path as t%201. The first argument of getDishDownloadStatus, "ignored", shows up in neither
    // the address nor the body; the terminal is taken from DevGuid in the record. getRechargeTask
    // uses method 1 although it reads, and an empty id leaves the address ending in a slash.
    runTable(
        {
            {"add rule", [&] { err = -1; return ConsumptionComm::addConsumerRule(rule, err); }, ruleCfg, 1, ruleBody,
             reads("{}", codeZero)},
            {"rules", [&] { return ConsumptionComm::getConsumerRule(rules, err); }, ruleCfg, 2, "",
             reads(R"({"ConsumptionRule":[{"RuleGuid":"r1"}]})",
                   [&] { EXPECT_EQ(rules.ConsumptionRule.at(0).RuleGuid, "r1"); })},
            {"delete rule", [&] { err = -1; return ConsumptionComm::deleteConsumerRule(rule, err); }, ruleCfg, 3,
             ruleBody, reads("{}", codeZero)},
            {"add template", [&] { err = -1; return ConsumptionComm::addScheduleTemplate(schedule, err); },
             scheduleCfg, 1, scheduleBody, reads("{}", codeZero)},
            {"templates", [&] { return ConsumptionComm::getScheduleTemplates(schedules, err); }, scheduleCfg, 2, "",
             reads(R"({"ScheduleTemplate":[{"WednessdayDatas":"w"}]})",
                   [&] { EXPECT_EQ(schedules.ScheduleTemplate.at(0).WednessdayDatas, "w"); })},
            {"delete template", [&] { err = -1; return ConsumptionComm::deleteScheduleTemplate(schedule, err); },
             scheduleCfg, 3, scheduleBody, reads("{}", codeZero)},
            {"add dish type", [&] { return ConsumptionComm::addDishTypeInfo(dishType, typeEnvelope); }, types, 1,
             dishTypeBody, reads(R"({"Guid":"t7"})", [&] { EXPECT_EQ(addedType->Guid, "t7"); })},
            {"dish types", [&] { return ConsumptionComm::getDishTypeInfoa(dishTypes, err); }, types, 2, "",
             reads(R"({"DishTypeInfo":[{"Name":"soup"}]})",
                   [&] { EXPECT_EQ(dishTypes.DishTypeInfo.at(0).Name, "soup"); })},
            {"delete dish type", [&] { err = -1; return ConsumptionComm::deleteDishTypeInfo(dishType, err); }, types,
             3, dishTypeBody, reads("{}", codeZero)},
            {"add dish", [&] { return ConsumptionComm::addDishDetail(dish, dishEnvelope); }, details, 1, dishBody,
             reads(R"({"DishPrice":"4.5"})", [&] { EXPECT_EQ(addedDish->DishPrice, "4.5"); })},
            {"dishes", [&] { return ConsumptionComm::getDishDetails(dishes, err); }, details, 2, "",
             reads(R"({"DishDetail":[{"DishName":"rice"}]})",
                   [&] { EXPECT_EQ(dishes.DishDetail.at(0).DishName, "rice"); })},
            {"delete dish", [&] { err = -1; return ConsumptionComm::deleteDishDetail(dish, err); }, details, 3,
             dishBody, reads("{}", codeZero)},
            {"add dish group", [&] { return ConsumptionComm::addDishGroup(dishGroup, groupEnvelope); }, groups, 1,
             dishGroupBody, reads(R"({"DeviceGuid":"dev"})", [&] { EXPECT_EQ(addedGroup->DeviceGuid, "dev"); })},
            {"dishes of a terminal", [&] { return ConsumptionComm::getDishGroupsByDevGuid(dishes, "t 1", err); },
             groups + "/t%201", 2, "",
             reads(R"({"DishDetail":[{"Guid":"g2"}]})", [&] { EXPECT_EQ(dishes.DishDetail.at(0).Guid, "g2"); })},
            {"dish groups", [&] { return ConsumptionComm::getDishGroups(dishGroups, err); }, groups, 2, "",
             reads(R"({"DishGroup":[{"GroupDishInfo":[{"DishGuid":"d3"}]}]})",
                   [&] { EXPECT_EQ(dishGroups.DishGroup.at(0).GroupDishInfo.at(0).DishGuid, "d3"); })},
            {"delete dish group", [&] { err = -1; return ConsumptionComm::deleteDishGroup(dishGroup, err); }, groups,
             3, dishGroupBody, reads("{}", codeZero)},
            {"download dish group", [&] { return ConsumptionComm::dishGroupDownload(mode, err); },
             kComponent + "dishGroupsDownload", 1, R"({"DeviceGuid":"d","DishGuid":[],"Mode":0,"Del":0})", command()},
            {"download progress", [&] { return ConsumptionComm::dishGroupDownloadProgress("7", progress, err); },
             kComponent + "dishGroupsDownloadProgress/7", 2, "",
             reads(R"({"consumerGroupDownloadProgress":{"groupProgress":10}})",
                   [&] { EXPECT_EQ(progress.consumerGroupDownloadProgress.groupProgress, 10); })},
            {"set status, read back", [&] { return ConsumptionComm::setDishDownloadStatus(status); }, downloadStatus, 1,
             R"({"DishGuid":"x","Status":0})", reads(R"({"DishGuid":"y","Status":2})", [&] {
                 // The same record is both request and answer, so the reply has replaced "x" with
                 // "y" by now.
                 EXPECT_EQ(status.DishGuid, "y");
                 // Puts back the value the row's expected body names; a further call with this
                 // record would otherwise send "y".
                 status.DishGuid = "x";
             })},
            {"statuses, read back", [&] { return ConsumptionComm::getDishDownloadStatus("ignored", statuses); },
             downloadStatus, 2, R"({"DevGuid":"d","DishDownloadStatus":[]})",
             reads(R"({"DevGuid":"e","DishDownloadStatus":[{"downloadTimeStamp":77}]})", [&] {
                 // This record also serves both ways: it goes out with "d" and an empty list and
                 // comes back with the answer's terminal and entries. A caller who still needs the
                 // query has to keep a copy.
                 EXPECT_EQ(statuses.DevGuid, "e");
                 EXPECT_EQ(statuses.DishDownloadStatus.at(0).downloadTimeStamp, 77);
             })},
            {"add recharge task", [&] { err = -1; return ConsumptionComm::addRechargeTask(task, taskGuid, err); },
             recharge, 1,
             R"({"RechargeTask":{"Guid":"","Name":"monthly","RechargeTime":"","RechargeMoneyoney":"","RechargeTimes":"",
                 "RechargeCycle":0,"BalanceEmpty":0,"TimesEmpty":0,"RechargePerson":[]}})",
             reads(R"({"TaskGuid":"T"})", [&] {
                 // The new task's id is handed out separately from the code, and the row needs
                 // both: the id from the data and 0 from the envelope.
                 EXPECT_EQ(taskGuid, "T");
                 EXPECT_EQ(err, 0);
             })},
            {"recharge tasks", [&] { return ConsumptionComm::getRechargeTasks(tasks, err); }, recharge, 2, "",
             reads(R"({"RechargeTask":[{"RechargeMoneyoney":"50"}]})",
                   [&] { EXPECT_EQ(tasks.RechargeTask.at(0).RechargeMoneyoney, "50"); })},
            {"recharge task: method 1", [&] { return ConsumptionComm::getRechargeTask(oneTask, "", err); },
             recharge + "/", 1, "", reads(R"({"Name":"n"})", [&] { EXPECT_EQ(oneTask.Name, "n"); })},
            {"delete recharge tasks", [&] { err = -1; return ConsumptionComm::deleteRechargeTask({"a", "b"}, err); },
             recharge, 3, R"({"RechargeTaskDelete":{"taskDeleteList":["a","b"]}})", reads("{}", codeZero)},
        },
        kFailurePaths);
}

TEST_F(CatalogueRequests, CodeChecksAndTheCallersEnvelope) {
    // Every code check hands out the code's second number and succeeds exactly when it is 0.
    int err = -1;
    // The calls are stored as std::function so that functions with different arguments fit one
    // table. All of them capture err by reference, which is why the loop resets it for each entry.
    const std::pair<const char*, std::function<bool()>> codeChecks[] = {
        {"add rule", [&] { return ConsumptionComm::addConsumerRule(protocol::ConsumptionRule(), err); }},
        {"delete rule", [&] { return ConsumptionComm::deleteConsumerRule(protocol::ConsumptionRule(), err); }},
        {"add template", [&] { return ConsumptionComm::addScheduleTemplate(protocol::ScheduleTemplate(), err); }},
        {"delete template",
         [&] { return ConsumptionComm::deleteScheduleTemplate(protocol::ScheduleTemplate(), err); }},
        {"delete dish type", [&] { return ConsumptionComm::deleteDishTypeInfo(protocol::DishTypeInfo(), err); }},
        {"delete dish", [&] { return ConsumptionComm::deleteDishDetail(protocol::DishDetail(), err); }},
        {"delete dish group", [&] { return ConsumptionComm::deleteDishGroup(protocol::DishGroup(), err); }},
        {"delete recharge tasks", [&] { return ConsumptionComm::deleteRechargeTask({"a"}, err); }},
    };
    for (const auto& c : codeChecks) {
        SCOPED_TRACE(c.first);
        err = -1;
        // The first number is 0 and the second 17, so a check that looked at the first number
        // alone would wrongly pass.
        replyData("{}", "0-17");
        EXPECT_FALSE(c.second());
        EXPECT_EQ(err, 17);
        // The reverse case: 5-0 has a non-zero first number and still counts as success, with err
        // set to 0.
        replyData("{}", "5-0");
        EXPECT_TRUE(c.second());
        EXPECT_EQ(err, 0);
    }

    err = -1;
    // A query does not judge the code. With 0-4 it still returns true and leaves err at -1, so
    // callers cannot learn of such a code from err.
    replyData("{}", "0-4");
    protocol::ConsumptionRuleResultList rules;
    EXPECT_TRUE(ConsumptionComm::getConsumerRule(rules, err));
    EXPECT_EQ(err, -1);

    // A failed transport fails the code check, whatever its body says.
    failWithBody(envelope("{}"));
    EXPECT_FALSE(ConsumptionComm::deleteRechargeTask({}, err));
    // err is still the -1 set before the query, which shows that a failed transport does not write
    // it. The value is meaningful only after an answer has arrived.
    EXPECT_EQ(err, -1);
    // An empty list is sent as an empty array under its key; the request is neither skipped nor
    // shortened.
    EXPECT_TRUE(JsonEquals(last().params.body, R"({"RechargeTaskDelete":{"taskDeleteList":[]}})"));

    std::string taskGuid = "before";
    // The data lacks TaskGuid but the code is good, so the call succeeds and clears the caller's
    // text. True therefore does not promise a usable id.
    replyData("{}");
    EXPECT_TRUE(ConsumptionComm::addRechargeTask(protocol::RechargeTask(), taskGuid, err));
    EXPECT_EQ(taskGuid, "");
    taskGuid = "before";
    // The data holds an id, but the code 0-2 refuses the task, so err becomes 2 and the caller's
    // text is left as it was.
    replyData(R"({"TaskGuid":"T"})", "0-2");
    EXPECT_FALSE(ConsumptionComm::addRechargeTask(protocol::RechargeTask(), taskGuid, err));
    EXPECT_EQ(err, 2);
    EXPECT_EQ(taskGuid, "before");
    // The id is not taken from a body that came with a failed transport either, even though its
    // envelope is good.
    failWithBody(envelope(R"({"TaskGuid":"T"})"));
    EXPECT_FALSE(ConsumptionComm::addRechargeTask(protocol::RechargeTask(), taskGuid, err));
    EXPECT_EQ(taskGuid, "before");

    // The caller's envelope: its record, when set, takes "data"; the code's second number decides.
    auto types = std::make_shared<protocol::DishTypeInfoResultList>();
    protocol::ReturnData withRecord(types);
    // 3-0 counts as success because the second number is 0, and the data goes into whatever record
    // the envelope was given, here a result list instead of a single dish type.
    replyData(R"({"DishTypeInfo":[{"Name":"soup"}]})", "3-0");
    EXPECT_TRUE(ConsumptionComm::addDishTypeInfo(protocol::DishTypeInfo(), withRecord));
    // Stops the test if the list was not filled, and also pins that the one reply entry yields one
    // element.
    ASSERT_EQ(types->DishTypeInfo.size(), 1u);
    // The envelope keeps both numbers of the code, so the caller can still see the 3 that the true
    // result does not reveal.
    EXPECT_EQ(withRecord.code, Keel::Error::ErrorCode(3, 0));
    protocol::ReturnData bare;
    // This envelope was given no record, so its data has nowhere to go. The code 0-6 makes the
    // call false, yet msg is filled, and the caller can read the reason from it.
    reply(R"({"code":"0-6","msg":"busy","data":{"x":1}})");
    EXPECT_FALSE(ConsumptionComm::addDishGroup(protocol::DishGroup(), bare));
    EXPECT_EQ(bare.msg, "busy");
    protocol::ReturnData afterFailure;
    // After a failed transport the body is not read into the envelope: msg stays empty although
    // the body holds "late". An empty msg with a false result is thus a possible outcome.
    failWithBody(R"({"code":"0-0","msg":"late"})");
    EXPECT_FALSE(ConsumptionComm::addDishDetail(protocol::DishDetail(), afterFailure));
    EXPECT_EQ(afterFailure.msg, "");
}
