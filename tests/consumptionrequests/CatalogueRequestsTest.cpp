// Rules, schedule templates, dish types, dishes, dish groups and recharge tasks of the consumption class.
#include "Application/Consumption/ConsumptionComm.h"
#include "consumptionrequests/ConsumptionRequestSupport.h"

using namespace sbtest;
using namespace consumptiontest;
using svcbridge::ConsumptionComm;

namespace {
class CatalogueRequests : public RequestTableTest {};
}  // namespace

TEST_F(CatalogueRequests, WhatEachFunctionSendsAndReads) {
    protocol::ConsumptionRule rule;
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
    protocol::ReturnData envelope_;
    int err = -1;
    const std::string ruleCfg = kComponent + "ruleCfg";
    const std::string scheduleCfg = kComponent + "scheduleTemplate";
    const std::string types = kComponent + "dishTypeMgr";
    const std::string details = kComponent + "dishDetailMgr";
    const std::string groups = kComponent + "dishGroupMgr";
    const std::string downloadStatus = kComponent + "dishGroupsDownloadStatus";
    const std::string recharge = kComponent + "autoRecharge";

    runTable(
        {
            {"add rule", [&] { return ConsumptionComm::addConsumerRule(rule, err); }, ruleCfg, 1, underRoot(rule),
             reads()},
            {"rules", [&] { return ConsumptionComm::getConsumerRule(rules, err); }, ruleCfg, 2, "",
             reads(R"({"ConsumptionRule":[{"RuleGuid":"r1"}]})", [&] { EXPECT_EQ(rules.ConsumptionRule.size(), 1u); })},
            {"delete rule", [&] { return ConsumptionComm::deleteConsumerRule(rule, err); }, ruleCfg, 3, underRoot(rule),
             reads()},
            {"add template", [&] { return ConsumptionComm::addScheduleTemplate(schedule, err); }, scheduleCfg, 1,
             underRoot(schedule), reads()},
            {"templates", [&] { return ConsumptionComm::getScheduleTemplates(schedules, err); }, scheduleCfg, 2, "",
             reads()},
            {"delete template", [&] { return ConsumptionComm::deleteScheduleTemplate(schedule, err); }, scheduleCfg, 3,
             underRoot(schedule), reads()},
            {"add dish type", [&] { return ConsumptionComm::addDishTypeInfo(dishType, envelope_); }, types, 1,
             underRoot(dishType), reads()},
            {"dish types", [&] { return ConsumptionComm::getDishTypeInfoa(dishTypes, err); }, types, 2, "", reads()},
            {"delete dish type", [&] { return ConsumptionComm::deleteDishTypeInfo(dishType, err); }, types, 3,
             underRoot(dishType), reads()},
            {"add dish", [&] { return ConsumptionComm::addDishDetail(dish, envelope_); }, details, 1, underRoot(dish),
             reads()},
            {"dishes", [&] { return ConsumptionComm::getDishDetails(dishes, err); }, details, 2, "", reads()},
            {"delete dish", [&] { return ConsumptionComm::deleteDishDetail(dish, err); }, details, 3, underRoot(dish),
             reads()},
            {"add dish group", [&] { return ConsumptionComm::addDishGroup(dishGroup, envelope_); }, groups, 1,
             underRoot(dishGroup), reads()},
            {"dishes of a terminal", [&] { return ConsumptionComm::getDishGroupsByDevGuid(dishes, "t 1", err); },
             groups + "/t%201", 2, "", reads()},
            {"dish groups", [&] { return ConsumptionComm::getDishGroups(dishGroups, err); }, groups, 2, "", reads()},
            {"delete dish group", [&] { return ConsumptionComm::deleteDishGroup(dishGroup, err); }, groups, 3,
             underRoot(dishGroup), reads()},
            {"download dish group", [&] { return ConsumptionComm::dishGroupDownload(mode, err); },
             kComponent + "dishGroupsDownload", 1, writeJson(mode), command()},
            {"download progress", [&] { return ConsumptionComm::dishGroupDownloadProgress("7", progress, err); },
             kComponent + "dishGroupsDownloadProgress/7", 2, "",
             reads(R"({"consumerGroupDownloadProgress":{"groupProgress":10}})",
                   [&] { EXPECT_EQ(progress.consumerGroupDownloadProgress.groupProgress, 10); })},
            {"set status, read back", [&] { return ConsumptionComm::setDishDownloadStatus(status); }, downloadStatus, 1,
             R"({"DishGuid":"x","Status":0})", reads(R"({"DishGuid":"y","Status":2})", [&] {
                 EXPECT_EQ(status.DishGuid, "y");
                 status.DishGuid = "x";
             })},
            {"statuses, read back", [&] { return ConsumptionComm::getDishDownloadStatus("ignored", statuses); },
             downloadStatus, 2, writeJson(statuses), reads(R"({"DevGuid":"d","DishDownloadStatus":[]})")},
            {"add recharge task", [&] { return ConsumptionComm::addRechargeTask(task, taskGuid, err); }, recharge, 1,
             underRoot(task), reads(R"({"TaskGuid":"T"})", [&] { EXPECT_EQ(taskGuid, "T"); })},
            {"recharge tasks", [&] { return ConsumptionComm::getRechargeTasks(tasks, err); }, recharge, 2, "", reads()},
            {"recharge task: method 1", [&] { return ConsumptionComm::getRechargeTask(oneTask, "", err); },
             recharge + "/", 1, "", reads(R"({"Name":"n"})", [&] { EXPECT_EQ(oneTask.Name, "n"); })},
            {"delete recharge tasks", [&] { return ConsumptionComm::deleteRechargeTask({"a", "b"}, err); }, recharge, 3,
             R"({"RechargeTaskDelete":{"taskDeleteList":["a","b"]}})", reads()},
        },
        kFailurePaths);
}

TEST_F(CatalogueRequests, CodeChecksAndTheCallersEnvelope) {
    int err = -1;
    replyData("{}", "0-17");
    EXPECT_FALSE(ConsumptionComm::deleteConsumerRule(protocol::ConsumptionRule(), err));
    EXPECT_EQ(err, 17);
    replyData("{}", "5-0");
    EXPECT_TRUE(ConsumptionComm::deleteConsumerRule(protocol::ConsumptionRule(), err));
    EXPECT_EQ(err, 0);

    err = -1;
    replyData("{}", "0-4");
    protocol::ConsumptionRuleResultList rules;
    EXPECT_TRUE(ConsumptionComm::getConsumerRule(rules, err));
    EXPECT_EQ(err, -1);

    // A failed transport fails the code check, whatever its body says.
    failWithBody(envelope("{}"));
    EXPECT_FALSE(ConsumptionComm::deleteRechargeTask({}, err));
    EXPECT_EQ(err, -1);
    EXPECT_TRUE(JsonEquals(last().params.body, R"({"RechargeTaskDelete":{"taskDeleteList":[]}})"));

    std::string taskGuid = "before";
    replyData("{}");
    EXPECT_TRUE(ConsumptionComm::addRechargeTask(protocol::RechargeTask(), taskGuid, err));
    EXPECT_EQ(taskGuid, "");
    taskGuid = "before";
    replyData(R"({"TaskGuid":"T"})", "0-2");
    EXPECT_FALSE(ConsumptionComm::addRechargeTask(protocol::RechargeTask(), taskGuid, err));
    EXPECT_EQ(err, 2);
    EXPECT_EQ(taskGuid, "before");
    failWithBody(envelope(R"({"TaskGuid":"T"})"));
    EXPECT_FALSE(ConsumptionComm::addRechargeTask(protocol::RechargeTask(), taskGuid, err));
    EXPECT_EQ(taskGuid, "before");

    // The caller's envelope: its record, when set, takes "data"; the code's second number decides.
    auto types = std::make_shared<protocol::DishTypeInfoResultList>();
    protocol::ReturnData withRecord(types);
    replyData(R"({"DishTypeInfo":[{"Name":"soup"}]})", "3-0");
    EXPECT_TRUE(ConsumptionComm::addDishTypeInfo(protocol::DishTypeInfo(), withRecord));
    ASSERT_EQ(types->DishTypeInfo.size(), 1u);
    EXPECT_EQ(withRecord.code, Keel::Error::ErrorCode(3, 0));
    protocol::ReturnData bare;
    reply(R"({"code":"0-6","msg":"busy","data":{"x":1}})");
    EXPECT_FALSE(ConsumptionComm::addDishGroup(protocol::DishGroup(), bare));
    EXPECT_EQ(bare.msg, "busy");
    protocol::ReturnData afterFailure;
    failWithBody(R"({"code":"0-0","msg":"late"})");
    EXPECT_FALSE(ConsumptionComm::addDishDetail(protocol::DishDetail(), afterFailure));
    EXPECT_EQ(afterFailure.msg, "");
}
