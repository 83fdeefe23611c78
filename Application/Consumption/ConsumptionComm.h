#pragma once
// Canteen consumption: consumer groups and their download, charge records and record files, rules,
// schedule templates, dishes, dish groups and recharge tasks on the platform's consumer component,
// and the conversation with consumption terminals (confirmations, top-ups, refunds, capabilities,
// plans, person downloads, clearing of persons and dishes).
#include <string>
#include <vector>

#include "Host/ConsumptionCapability.h"
#include "JSONStruct/Consumption/ChargeRecord.h"
#include "JSONStruct/Consumption/ConsumerGroup.h"
#include "JSONStruct/Consumption/ConsumptionEvent.h"
#include "JSONStruct/Consumption/ConsumptionPlan.h"
#include "JSONStruct/Consumption/ConsumptionRule.h"
#include "JSONStruct/Consumption/Dish.h"
#include "JSONStruct/Consumption/DishDownload.h"
#include "JSONStruct/Consumption/PersonDeletion.h"
#include "JSONStruct/Consumption/PersonDownload.h"
#include "JSONStruct/Consumption/RechargeTask.h"
#include "JSONStruct/Consumption/SetMeal.h"
#include "JSONStruct/Consumption/TopUp.h"
#include "JSONStruct/HTTP/ReturnData.h"

namespace svcbridge {

class ConsumptionComm {
public:
    // ---- consumer groups ----
    static bool queryGroups(protocol::ConsumerGroupQueryResponseData& groups);
    static bool getGroup(protocol::ConsumerGroupQueryResp& group, const std::string& groupGuid);
    // True when the reply's code ends in 0; `code` takes that second number, `groupGuid` the new GUID.
    static bool addAccessGroup(const protocol::ConsumerGroupAddParam& group, std::string& groupGuid, int& code);
    // True when the reply's code is 0-0.
    static bool downloadAccessGroups(const std::vector<std::string>& groupGuids, bool deleteGroup, int downloadMode);
    static bool modifyGroupName(const std::string& name, const std::string& groupGuid, int& code);
    static bool modifyGroupDescription(const std::string& description, const std::string& groupGuid);
    static bool modifyGroupSchedule(const std::string& scheduleGuid, const std::string& groupGuid, int& code);
    static bool modifyGroupPersons(std::vector<protocol::PersonAdd> add, std::vector<protocol::PersonRmv> remove,
                                   const std::string& groupGuid, int& groupState);
    static bool modifyGroupObjects(std::vector<protocol::ConsumerAdd> add, std::vector<protocol::ConsumerRmv> remove,
                                   const std::string& groupGuid, int& groupState);
    static bool getAccessGroupDownloadProgress(protocol::ConsumerGroupDownloadProgressData& progress,
                                               const std::string& id);
    static bool queryDeviceDownloadDetails(protocol::ConsumerDownloadDetailsResponseData& details,
                                           const protocol::ConsumerDownloadDetailsCond& condition);
    // A failing code also becomes the last error.
    static bool checkGroupParam(const protocol::GroupParamCheck& parameters, int& code);

    // ---- charge records and record files ----
    static bool QueryConsumptionRecord(protocol::ChargeRecordResponseData& result,
                                       const protocol::ChargeRecordsQuery& query);
    static bool ConsumerRecordFileDown(std::string body);
    static bool ExportRecordFileDown(std::string body);
    // After a successful exchange `guid` takes the job's GUID, emptied when the reply does not parse.
    static bool ImportConsumerRecordFile(std::string& guid, std::string body);
    static bool ImportConsumerRecordFileEx(std::string& guid, const protocol::ConsumerRecordXlsxList& rows);
    static bool ImportConsumerRecordProcess(protocol::ConPercentData& progress, std::string guid);

    // ---- rules, schedule templates, dishes, dish groups, recharge tasks ----
    // The adds and deletes that take `err` are true when the reply's code ends in 0 (`err` takes that
    // number); the reads leave `err` alone. The three adds with an envelope fill the caller's one.
    static bool addConsumerRule(const protocol::ConsumptionRule& rule, int& err);
    static bool getConsumerRule(protocol::ConsumptionRuleResultList& rules, int& err);
    static bool deleteConsumerRule(const protocol::ConsumptionRule& rule, int& err);
    static bool addScheduleTemplate(const protocol::ScheduleTemplate& scheduleTemplate, int& err);
    static bool getScheduleTemplates(protocol::ScheduleTemplateResultList& templates, int& err);
    static bool deleteScheduleTemplate(const protocol::ScheduleTemplate& scheduleTemplate, int& err);
    static bool addDishTypeInfo(const protocol::DishTypeInfo& dishType, protocol::ReturnData& envelope);
    static bool getDishTypeInfoa(protocol::DishTypeInfoResultList& dishTypes, int& err);
    static bool deleteDishTypeInfo(const protocol::DishTypeInfo& dishType, int& err);
    static bool addDishDetail(const protocol::DishDetail& dish, protocol::ReturnData& envelope);
    static bool getDishDetails(protocol::DishDetailResultList& dishes, int& err);
    static bool deleteDishDetail(const protocol::DishDetail& dish, int& err);
    static bool addDishGroup(const protocol::DishGroup& dishGroup, protocol::ReturnData& envelope);
    static bool getDishGroupsByDevGuid(protocol::DishDetailResultList& dishes, std::string deviceGuid, int& err);
    static bool getDishGroups(protocol::DishGroupResultList& dishGroups, int& err);
    static bool deleteDishGroup(const protocol::DishGroup& dishGroup, int& err);
    static bool dishGroupDownload(const protocol::DishDownloadMode& mode, int& err);
    static bool dishGroupDownloadProgress(std::string id, protocol::ConsumerGroupDownloadProgressData& progress,
                                          int& err);
    static bool setDishDownloadStatus(protocol::ModDishStatus& status);
    static bool getDishDownloadStatus(std::string unused, protocol::DishDownloadStatusList& statuses);
    static bool addRechargeTask(protocol::RechargeTask task, std::string& taskGuid, int& err);
    static bool getRechargeTasks(protocol::RechargeTaskResultList& tasks, int& err);
    static bool getRechargeTask(protocol::RechargeTaskResult& task, const std::string& taskGuid, int& err);
    static bool deleteRechargeTask(const std::vector<std::string>& taskGuids, int& err);

    // ---- dish data on terminals ----
    // The clearings are true when the terminal answers "statusCode" 1; the downloads when sent.
    static bool clearDishTypeInDevice(const std::string& deviceGuid);
    static bool clearDishInDevice(const std::string& deviceGuid, const protocol::DelDishList& dishes);
    static bool downloadDishTypeToDevice(protocol::MealCategoryList& dishTypes, const std::string& deviceGuid);
    static bool downloadDishInfoToDevice(protocol::MealInfo& dish, const std::string& deviceGuid);

    // ---- answers to terminals ----
    // True when the reply is JSON; neither the envelope's code nor the terminal's answer is judged.
    static bool ConsumerTransactionEventConfirm(std::string deviceGuid,
                                                const protocol::ConsumerTransactionEventConfirm& answer);
    static bool ConsumerRecordEventConfirm(std::string deviceGuid, const protocol::ConsumerRecordEventConfirm& answer);
    static bool ConsumerQueryResult(std::string deviceGuid, const protocol::LocalQueryResultData& answer);
    static bool ConsumerTopUpConfirm(std::string deviceGuid, const protocol::TopUpStatusConfirm& confirmation);
    static bool ConsumerTopUpEventConfirm(std::string deviceGuid, const protocol::RequestConfirm& confirmation);
    static bool ConsumerTopUpQueryEventConfirm(std::string deviceGuid, const protocol::TopUpStatusResult& status);
    static bool ConsumerLogOffEventConfirm(std::string deviceGuid, const protocol::RequestConfirm& confirmation);
    static bool ConsumerLogOffQueryEventConfirm(std::string deviceGuid,
                                                const protocol::LogOffRefundStatusResult& status);
    // Terminals on the IoT access protocol: the answer itself goes to a device-management endpoint.
    static bool ZWAPConsumerEventConfirm(const protocol::ConsumerTransactionEventConfirm& answer);
    static bool ZWAPConsumerRecordConfirm(const protocol::ConsumerRecordEventConfirm& answer);
    static bool ZWAPConsumerQueryConfirm(const protocol::LocalQueryResultData& answer);
    static bool ZWAPConsumerTopUpConfirm(std::string unused, const protocol::TopUpStatusConfirm& confirmation);
    static bool ZWAPConsumerTopUpEventConfirm(std::string unused, const protocol::RequestConfirm& confirmation);
    static bool ZWAPConsumerTopUpQueryEventConfirm(std::string unused, const protocol::TopUpStatusResult& status);
    static bool topUpStatusConfirm(const protocol::TopUpStatusConfirmResult& confirmation);

    // ---- persons on terminals ----
    // Deletes every person on the terminal and follows its progress once a second, at most 600 times.
    static bool clearPersonsInDevice(const std::string& deviceGuid);
    // True when the terminal's answer was read and its "errorCode" is 1; a failing status document
    // becomes the last error.
    static bool downloadDatas(protocol::PersonDownloadResponse& answer,
                              const protocol::UserInfoAndRightWithData& person, std::string deviceGuid);

    // ---- terminal capabilities and plans ----
    // The terminal's answer document read into the caller's record; `internalPath` selects the
    // service-internal path.
    static bool getConsumptionEventConfirmAbility(protocol::consumption::ConsumptionEventConfirmCapData& out,
                                                  const std::string& deviceGuid, bool internalPath);
    static bool getTransactionRecordEventConfirmAbility(
        protocol::consumption::TransactionRecordEventConfirmCapData& out, const std::string& deviceGuid,
        bool internalPath);
    static bool getConsumptionEventConfirmAbility(protocol::consumption::TransactionRecordEventCapData& out,
                                                  const std::string& deviceGuid, bool internalPath);
    static bool getConsumptionEventConfirmAbility(protocol::consumption::ModeWeekPlanCapData& out,
                                                  const std::string& deviceGuid, bool internalPath);
    static bool getConsumptionEventConfirmAbility(protocol::consumption::ModeHolidayPlanCapData& out,
                                                  const std::string& deviceGuid, bool internalPath);
    static bool getConsumptionEventConfirmAbility(protocol::consumption::ModeHolidayGroupCapData& out,
                                                  const std::string& deviceGuid, bool internalPath);
    static bool getConsumptionEventConfirmAbility(protocol::consumption::ModePlanTemplateCapData& out,
                                                  const std::string& deviceGuid, bool internalPath);
    static bool getConsumptionEventConfirmAbility(protocol::consumption::ModePlanCapData& out,
                                                  const std::string& deviceGuid, bool internalPath);
    static bool getConsumptionEventConfirmAbility(protocol::consumption::ClearPlansCapData& out,
                                                  const std::string& deviceGuid, bool internalPath);
    static bool getConsumptionEventConfirmAbility(protocol::consumption::ConsumptionVerifyModeCapData& out,
                                                  const std::string& deviceGuid, bool internalPath);
    static bool getConsumptionEventConfirmAbility(protocol::consumption::OfflineModeCapData& out,
                                                  const std::string& deviceGuid, bool internalPath);
    static bool getConsumptionEventConfirmAbility(protocol::consumption::OnlineLocalCfgCapData& out,
                                                  const std::string& deviceGuid, bool internalPath);
    static bool getConsumptionEventConfirmAbility(protocol::consumption::DefaultModeCapData& out,
                                                  const std::string& deviceGuid, bool internalPath);
    static bool getUserInfoAndRightAbility(protocol::consumption::UserInfoAndRightCapData& out,
                                           const std::string& deviceGuid, bool internalPath);
    // The terminal's answer to `command` as text.
    static bool getConsuplanStatusInfo(int command, std::string& answer, const std::string& deviceGuid,
                                       const std::string& condition);
    // Sends `command`; for 14007 to 14011 with `plan` (one of the plan records) as the document.
    // A null plan sends nothing.
    static bool setConsuplanStatusInfo(int command, const protocol::IInboundData* plan, const std::string& deviceGuid,
                                       const std::string& condition);
};

}  // namespace svcbridge
