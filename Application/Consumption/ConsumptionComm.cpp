/*
 * Builds requests to the consumer component and to consumption terminals, and reduces each reply
 * to a bool plus the outputs the caller asked for. ServiceRequest goes to service paths,
 * DagPassThrough carries a numbered command to a terminal, and CInterKORVAPassThroughComm carries
 * an HTTP request line to one. The helpers in the anonymous namespace differ in how strictly they
 * judge a reply, so the helper a method uses decides what its true means. No state is held here
 * between calls, though checkGroupParam and downloadDatas may set the library's last error.
 */
#include "Application/Consumption/ConsumptionComm.h"

#include "Application/Core/PassThrough.h"
#include "Application/Core/ServiceRequest.h"
#include "Application/DeviceManagement/PassThroughComm.h"
#include "Host/Pause.h"
#include "JSONStruct/DeviceNative/DeviceResponseStatus.h"
#include "Keel/Error.h"
#include "Private/Logging.h"

namespace svcbridge {

namespace {

// Ends in a slash because endpoint names are appended to it directly. The bases passed to under()
// must not end in one, since under() adds its own.
const std::string kComponent = "/vireo/v1/consumerComponent/";
const std::string kAccessGroups = kComponent + "accessGroups";
const std::string kRuleCfg = kComponent + "ruleCfg";
const std::string kScheduleTemplate = kComponent + "scheduleTemplate";
const std::string kDishTypeMgr = kComponent + "dishTypeMgr";
const std::string kDishDetailMgr = kComponent + "dishDetailMgr";
const std::string kDishGroupMgr = kComponent + "dishGroupMgr";
const std::string kDishDownloadStatus = kComponent + "dishGroupsDownloadStatus";
const std::string kAutoRecharge = kComponent + "autoRecharge";
const std::string kConfigurationFiles = kComponent + "configurationFiles";
const std::string kDeviceManagement = "/vireo/v1/internal/deviceManagement/";

// Used by the download details, the charge record query and the calls that pass a raw body to
// kConfigurationFiles; the other requests here set no timeout of their own.
constexpr int kLongTimeout = 60000;
// Bounds clearPersonsInDevice together with kPollPauseMs: 600 polls have 599 pauses of 1000 ms
// between them, just under ten minutes, plus the time the exchanges take.
constexpr int kMaxDeletionPolls = 600;
constexpr int kPollPauseMs = 1000;

// Encodes the id alone, so the slashes of the base stay as they are: kAutoRecharge with "a1" gives
// "/vireo/v1/consumerComponent/autoRecharge/a1".
std::string under(const std::string& base, const std::string& id) { return base + "/" + encodePathSegment(id); }

// The reply's code decides: `err` takes its second number, which must be 0.
bool codeCheck(ServiceRequest&& request, int& err) {
    Keel::Error::ErrorCode code;
    // When no code can be fetched, err keeps the caller's value, so preset it if you need to tell
    // this failure from a refusal.
    if (!request.fetchCode(code)) return false;
    err = code.second;
    // The first number is not looked at: a code of (3, 0) passes, while (0, 7) returns false with
    // err set to 7.
    return code.second == 0;
}

// The caller's envelope reads the reply; its code's second number must be 0.
bool envelopeCheck(ServiceRequest&& request, protocol::ReturnData& envelope) {
    // The envelope has to be read before its code means anything, hence the order around &&. When
    // the code is not 0 the caller still holds the envelope and can take the reason from it.
    return request.fetchEnvelope(envelope) && envelope.code.second == 0;
}

// A group change that writes only `key` (and the members the caller filled for it).
protocol::ConsumerGroupModifyParam changeOf(std::initializer_list<const char*> keys) {
    protocol::ConsumerGroupModifyParam change;
    change.mode = 1;
    // The keys must name the members the caller fills afterwards. An empty list is allowed; the
    // person and object changes start that way and add their keys one by one.
    change.items.assign(keys.begin(), keys.end());
    return change;
}

// Judges the reply's code as well as the exchange, and drops the operation result. The code
// parameter is written once the fetch has succeeded, so a refusal can be told from a failed
// exchange if the caller presets it.
bool modifyGroup(const protocol::ConsumerGroupModifyParam& change, const std::string& groupGuid, int& code) {
    protocol::ConsumerGroupOperateResultData result;
    Keel::Error::ErrorCode replyCode;
    if (!ServiceRequest(under(kAccessGroups, groupGuid), kMethodSet).body(change).fetch(result, replyCode)) {
        return false;
    }
    code = replyCode.second;
    return replyCode.second == 0;
}

// Succeeds as soon as the reply is fetched and leaves the judgement of the group's state to the
// caller. On failure groupState keeps its old value.
bool modifyGroupState(const protocol::ConsumerGroupModifyParam& change, const std::string& groupGuid,
                      int& groupState) {
    protocol::ConsumerGroupOperateResultData result;
    if (!ServiceRequest(under(kAccessGroups, groupGuid), kMethodSet).body(change).fetch(result)) return false;
    groupState = result.consumerGroupOperateResult.groupState;
    return true;
}

// Clears on the terminal through its HTTP interface; the terminal's "statusCode" 1 is success.
bool clearOnTerminal(const std::string& deviceGuid, const std::string& requestLine, const std::string& document) {
    protocol::KorvaPassThroughRspData reply;
    if (!CInterKORVAPassThroughComm::request(reply, korvaRequest(requestLine, document), deviceGuid)) return false;
    // The success of the pass-through and the verdict of the terminal are separate: the first
    // comes from the request call, the second from the document in outBuffer, and both must hold.
    return protocol::DeviceResponseStatus(reply.korvaPassThroughRsp.outBuffer).statusCode == 1;
}

// A device document for the terminal, sent by command; true when the transport succeeded.
bool sendToTerminal(const std::string& deviceGuid, int command, const std::string& document) {
    // dagCommand takes command, condition and document in that order; the empty string fills the
    // condition slot so that the document lands in the third.
    return DagPassThrough(deviceGuid, PathForm::Internal, dagCommand(command, std::string(), document)).send();
}

// An answer for the terminal, sent by command; true when the reply is JSON.
bool answerTerminal(const std::string& deviceGuid, int command, const std::string& document) {
    return DagPassThrough(deviceGuid, PathForm::Internal, dagCommand(command, std::string(), document)).acknowledge();
}

// An answer for a terminal on the IoT access protocol; a reply body, when there is one, must be JSON.
bool answerIot(const char* endpoint, const std::string& body) {
    protocol::DagPassThroughRspData reply;
    // The body arrives already serialised, because the callers differ in whether they keep the
    // root element; rawBody therefore takes it as text. The parsed reply is dropped.
    return ServiceRequest(kDeviceManagement + endpoint, kMethodSet).rawBody(body).fetchWhenPresent(reply);
}

// The command number selects what the terminal answers and T how that answer is read, so the two
// must belong together. The capability table near the end of the file holds the pairs.
template <class T>
bool readCapability(T& out, const std::string& deviceGuid, bool internalPath, int command) {
    return DagPassThrough(deviceGuid, internalPath ? PathForm::Internal : PathForm::Public, dagCommand(command))
        .fetchWithoutRoot(out);
}

// Both ends are included: 14007 and 14011 carry a plan document, 14006 and 14012 do not.
bool isPlanCommand(int command) { return command >= 14007 && command <= 14011; }

}  // namespace

// ---- consumer groups ----

bool ConsumptionComm::queryGroups(protocol::ConsumerGroupQueryResponseData& groups) {
    return ServiceRequest(kAccessGroups, kMethodGet).fetch(groups);
}

bool ConsumptionComm::getGroup(protocol::ConsumerGroupQueryResp& group, const std::string& groupGuid) {
    return ServiceRequest(under(kAccessGroups, groupGuid), kMethodGet).fetch(group);
}

bool ConsumptionComm::addAccessGroup(const protocol::ConsumerGroupAddParam& group, std::string& groupGuid, int& code) {
    protocol::ConsumerGroupOperateResult result;
    Keel::Error::ErrorCode replyCode;
    if (!ServiceRequest(kAccessGroups, kMethodSet).body(group).fetch(result, replyCode)) return false;
    // The code is handed out before it is tested, so the caller sees the number behind a refusal.
    // groupGuid is written after the test and keeps its old value on any failure.
    code = replyCode.second;
    if (replyCode.second != 0) return false;
    groupGuid = result.groupGuid;
    return true;
}

bool ConsumptionComm::downloadAccessGroups(const std::vector<std::string>& groupGuids, bool deleteGroup,
                                           int downloadMode) {
    protocol::ConsumerDownload download;
    // One request covers the whole list: each GUID gets its own entry, while deleteGroup and
    // downloadMode are the same in all of them. An empty list still sends a request, with no
    // entries.
    for (const std::string& guid : groupGuids) {
        protocol::GroupDown group;
        group.groupGuid = guid;
        group.deleteGroup = deleteGroup;
        group.downloadMode = downloadMode;
        download.groupDownList.push_back(std::move(group));
    }
    Keel::Error::ErrorCode code;
    // Stricter than codeCheck, as both numbers must be 0: a reply of (3, 0) fails here but would
    // pass there.
    return ServiceRequest(kComponent + "accessDownload", kMethodSet).body(download).fetchCode(code) &&
           code == Keel::Error::ErrorCode(0, 0);
}

bool ConsumptionComm::modifyGroupName(const std::string& name, const std::string& groupGuid, int& code) {
    // The key given to changeOf and the field filled below belong together, although they are
    // spelled differently here: the key is "name", the field name_.
    protocol::ConsumerGroupModifyParam change = changeOf({"name"});
    change.name_ = name;
    return modifyGroup(change, groupGuid, code);
}

bool ConsumptionComm::modifyGroupDescription(const std::string& description, const std::string& groupGuid) {
    protocol::ConsumerGroupModifyParam change = changeOf({"description"});
    change.description = description;
    // Unlike the name and schedule changes, this one is judged by the fetch alone, and the
    // operation result is not passed on.
    protocol::ConsumerGroupOperateResultData result;
    return ServiceRequest(under(kAccessGroups, groupGuid), kMethodSet).body(change).fetch(result);
}

bool ConsumptionComm::modifyGroupSchedule(const std::string& scheduleGuid, const std::string& groupGuid, int& code) {
    protocol::ConsumerGroupModifyParam change = changeOf({"scheduleGuid"});
    change.scheduleGuid = scheduleGuid;
    return modifyGroup(change, groupGuid, code);
}

bool ConsumptionComm::modifyGroupPersons(std::vector<protocol::PersonAdd> add, std::vector<protocol::PersonRmv> remove,
                                         const std::string& groupGuid, int& groupState) {
    // Starts without keys and adds one for each list that has entries, so an empty list is not
    // announced as a change. Two persons to add and none to remove give the single key
    // "personAddList".
    protocol::ConsumerGroupModifyParam change = changeOf({});
    if (!add.empty()) {
        // The list is this function's own copy, so it can be moved from; the emptiness test has to
        // come before the move.
        change.personAddList = std::move(add);
        change.items.push_back("personAddList");
    }
    if (!remove.empty()) {
        change.personRmvList = std::move(remove);
        change.items.push_back("personRmvList");
    }
    // With both lists empty the request still goes out, carrying mode 1 and no keys, and the
    // reply's group state is returned as usual.
    return modifyGroupState(change, groupGuid, groupState);
}

bool ConsumptionComm::modifyGroupObjects(std::vector<protocol::ConsumerAdd> add,
                                         std::vector<protocol::ConsumerRmv> remove, const std::string& groupGuid,
                                         int& groupState) {
    // Follows the scheme of modifyGroupPersons with its own pair of keys. When both lists have
    // entries, one request carries the additions and the removals together.
    protocol::ConsumerGroupModifyParam change = changeOf({});
    if (!add.empty()) {
        change.consumerAddList = std::move(add);
        change.items.push_back("consumerAddList");
    }
    if (!remove.empty()) {
        change.consumerRmvList = std::move(remove);
        change.items.push_back("consumerRmvList");
    }
    return modifyGroupState(change, groupGuid, groupState);
}

bool ConsumptionComm::getAccessGroupDownloadProgress(protocol::ConsumerGroupDownloadProgressData& progress,
                                                     const std::string& id) {
    return ServiceRequest(under(kComponent + "downloadProgress", id), kMethodGet).fetch(progress);
}

bool ConsumptionComm::queryDeviceDownloadDetails(protocol::ConsumerDownloadDetailsResponseData& details,
                                                 const protocol::ConsumerDownloadDetailsCond& condition) {
    return ServiceRequest(kComponent + "downloadDetails", kMethodGet)
        .body(condition)
        .timeout(kLongTimeout)
        .fetch(details);
}

bool ConsumptionComm::checkGroupParam(const protocol::GroupParamCheck& parameters, int& code) {
    // Uses exchange and parses the envelope by hand to keep three outcomes apart: no reply, a
    // reply that does not parse, and a parsed code. The code parameter is written in the third
    // case alone.
    RspInfos rsp;
    // A failed exchange keeps the transport's last error.
    if (!ServiceRequest(kComponent + "groupParamCheck", kMethodGet).body(parameters).exchange(rsp)) return false;
    protocol::ReturnData envelope;
    if (!envelope.Parse(rsp.body)) {
        // No service code could be read, so the last error becomes whatever code Parse left in the
        // envelope.
        Keel::Error::SetLastError(envelope.code);
        return false;
    }
    code = envelope.code.second;
    // Returns before SetLastError so that a passing check does not disturb the last error. A reply
    // of (3, 7) gives the caller 7 and stores the whole pair as last error.
    if (envelope.code.second == 0) return true;
    Keel::Error::SetLastError(envelope.code);
    return false;
}

// ---- charge records and record files ----

bool ConsumptionComm::QueryConsumptionRecord(protocol::ChargeRecordResponseData& result,
                                             const protocol::ChargeRecordsQuery& query) {
    return ServiceRequest(kComponent + "chargeRecordQuerys", kMethodGet).body(query).timeout(kLongTimeout).fetch(result);
}

bool ConsumptionComm::ConsumerRecordFileDown(std::string body) {
    // The caller supplies the finished request text. The method constant alone separates this call
    // from the export and the import, which use the same path.
    return ServiceRequest(kConfigurationFiles, kMethodGet).rawBody(body).timeout(kLongTimeout).send();
}

bool ConsumptionComm::ExportRecordFileDown(std::string body) {
    return ServiceRequest(kConfigurationFiles, kMethodZero).rawBody(body).timeout(kLongTimeout).send();
}

namespace {
// Starts an import job; after a successful exchange the GUID is the reply's, empty when it did not parse.
bool startImport(ServiceRequest&& request, std::string& guid) {
    RspInfos rsp;
    // Returning here leaves the caller's guid untouched, unlike a failed parse further down.
    if (!request.exchange(rsp)) return false;
    protocol::GuidData job;
    // The outcome is kept in a flag because guid is assigned either way; a GUID from an earlier
    // job thus cannot be mistaken for this one's.
    const bool parsed = ParseReturnData(job, rsp.body);
    guid = job.guid;
    return parsed;
}
}  // namespace

bool ConsumptionComm::ImportConsumerRecordFile(std::string& guid, std::string body) {
    // std::move lets the chained request bind to the && parameter. The temporary lives until this
    // statement ends, which covers the whole of startImport, so the request must not be stored
    // there.
    return startImport(std::move(ServiceRequest(kConfigurationFiles, kMethodSet).rawBody(body).timeout(kLongTimeout)),
                       guid);
}

bool ConsumptionComm::ImportConsumerRecordFileEx(std::string& guid, const protocol::ConsumerRecordXlsxList& rows) {
    return startImport(std::move(ServiceRequest(kComponent + "configurationRecords", kMethodSet).body(rows)), guid);
}

bool ConsumptionComm::ImportConsumerRecordProcess(protocol::ConPercentData& progress, std::string guid) {
    // Expects the GUID that starting an import handed out, as the last path segment, so an import
    // has to be started first.
    return ServiceRequest(under(kConfigurationFiles, guid), kMethodGet).fetchEvenOnFailure(progress);
}

// ---- rules, schedule templates, dishes, dish groups, recharge tasks ----

bool ConsumptionComm::addConsumerRule(const protocol::ConsumptionRule& rule, int& err) {
    // Adding, reading and deleting share one path and differ in the method. Deletion sends the
    // whole record as the body instead of putting an id in the path; templates, dish types, dishes
    // and dish groups follow the same pattern.
    return codeCheck(std::move(ServiceRequest(kRuleCfg, kMethodSet).body(rule)), err);
}

// The unnamed int is never written, here or in the other methods of this section that leave it
// unnamed, so callers must go by the return value.
bool ConsumptionComm::getConsumerRule(protocol::ConsumptionRuleResultList& rules, int&) {
    return ServiceRequest(kRuleCfg, kMethodGet).fetch(rules);
}

bool ConsumptionComm::deleteConsumerRule(const protocol::ConsumptionRule& rule, int& err) {
    return codeCheck(std::move(ServiceRequest(kRuleCfg, kMethodDelete).body(rule)), err);
}

bool ConsumptionComm::addScheduleTemplate(const protocol::ScheduleTemplate& scheduleTemplate, int& err) {
    return codeCheck(std::move(ServiceRequest(kScheduleTemplate, kMethodSet).body(scheduleTemplate)), err);
}

bool ConsumptionComm::getScheduleTemplates(protocol::ScheduleTemplateResultList& templates, int&) {
    return ServiceRequest(kScheduleTemplate, kMethodGet).fetch(templates);
}

bool ConsumptionComm::deleteScheduleTemplate(const protocol::ScheduleTemplate& scheduleTemplate, int& err) {
    return codeCheck(std::move(ServiceRequest(kScheduleTemplate, kMethodDelete).body(scheduleTemplate)), err);
}

bool ConsumptionComm::addDishTypeInfo(const protocol::DishTypeInfo& dishType, protocol::ReturnData& envelope) {
    // Hands back the whole envelope where the matching deletion gives just the code's second
    // number, so the caller reads the reason for a refusal from envelope.code.
    return envelopeCheck(std::move(ServiceRequest(kDishTypeMgr, kMethodSet).body(dishType)), envelope);
}

bool ConsumptionComm::getDishTypeInfoa(protocol::DishTypeInfoResultList& dishTypes, int&) {
    return ServiceRequest(kDishTypeMgr, kMethodGet).fetch(dishTypes);
}

bool ConsumptionComm::deleteDishTypeInfo(const protocol::DishTypeInfo& dishType, int& err) {
    return codeCheck(std::move(ServiceRequest(kDishTypeMgr, kMethodDelete).body(dishType)), err);
}

bool ConsumptionComm::addDishDetail(const protocol::DishDetail& dish, protocol::ReturnData& envelope) {
    return envelopeCheck(std::move(ServiceRequest(kDishDetailMgr, kMethodSet).body(dish)), envelope);
}

bool ConsumptionComm::getDishDetails(protocol::DishDetailResultList& dishes, int&) {
    return ServiceRequest(kDishDetailMgr, kMethodGet).fetch(dishes);
}

bool ConsumptionComm::deleteDishDetail(const protocol::DishDetail& dish, int& err) {
    return codeCheck(std::move(ServiceRequest(kDishDetailMgr, kMethodDelete).body(dish)), err);
}

bool ConsumptionComm::addDishGroup(const protocol::DishGroup& dishGroup, protocol::ReturnData& envelope) {
    return envelopeCheck(std::move(ServiceRequest(kDishGroupMgr, kMethodSet).body(dishGroup)), envelope);
}

bool ConsumptionComm::getDishGroupsByDevGuid(protocol::DishDetailResultList& dishes, std::string deviceGuid, int&) {
    // The device GUID takes the place of an id below the dish group path, and the reply is read as
    // a list of dishes, not of groups as in getDishGroups.
    return ServiceRequest(under(kDishGroupMgr, deviceGuid), kMethodGet).fetch(dishes);
}

bool ConsumptionComm::getDishGroups(protocol::DishGroupResultList& dishGroups, int&) {
    return ServiceRequest(kDishGroupMgr, kMethodGet).fetch(dishGroups);
}

bool ConsumptionComm::deleteDishGroup(const protocol::DishGroup& dishGroup, int& err) {
    return codeCheck(std::move(ServiceRequest(kDishGroupMgr, kMethodDelete).body(dishGroup)), err);
}

bool ConsumptionComm::dishGroupDownload(const protocol::DishDownloadMode& mode, int&) {
    // True speaks for this request, not for dishes having reached a terminal;
    // dishGroupDownloadProgress reads the progress separately.
    return ServiceRequest(kComponent + "dishGroupsDownload", kMethodSet).bodyWithoutRoot(mode).send();
}

bool ConsumptionComm::dishGroupDownloadProgress(std::string id, protocol::ConsumerGroupDownloadProgressData& progress,
                                                int&) {
    return ServiceRequest(under(kComponent + "dishGroupsDownloadProgress", id), kMethodGet).fetch(progress);
}

bool ConsumptionComm::setDishDownloadStatus(protocol::ModDishStatus& status) {
    // The record is both request and result: it supplies the body and then receives the reply, so
    // keep a copy if the values sent are still needed afterwards.
    return ServiceRequest(kDishDownloadStatus, kMethodSet).bodyWithoutRoot(status).fetch(status);
}

bool ConsumptionComm::getDishDownloadStatus(std::string, protocol::DishDownloadStatusList& statuses) {
    return ServiceRequest(kDishDownloadStatus, kMethodGet).bodyWithoutRoot(statuses).fetch(statuses);
}

bool ConsumptionComm::addRechargeTask(protocol::RechargeTask task, std::string& taskGuid, int& err) {
    protocol::RechargeAddResult result;
    Keel::Error::ErrorCode code;
    if (!ServiceRequest(kAutoRecharge, kMethodSet).body(task).fetch(result, code)) return false;
    // As in addAccessGroup, the number is passed on before the test and the new GUID after it, so
    // taskGuid changes just on success.
    err = code.second;
    if (code.second != 0) return false;
    taskGuid = result.TaskGuid;
    return true;
}

bool ConsumptionComm::getRechargeTasks(protocol::RechargeTaskResultList& tasks, int&) {
    return ServiceRequest(kAutoRecharge, kMethodGet).fetch(tasks);
}

bool ConsumptionComm::getRechargeTask(protocol::RechargeTaskResult& task, const std::string& taskGuid, int&) {
    return ServiceRequest(under(kAutoRecharge, taskGuid), kMethodSet).fetch(task);
}

bool ConsumptionComm::deleteRechargeTask(const std::vector<std::string>& taskGuids, int& err) {
    protocol::RechargeTaskDelete deletion;
    // All tasks go into one request and are answered by one code, so err cannot tell which task
    // was the cause.
    deletion.taskDeleteList = taskGuids;
    return codeCheck(std::move(ServiceRequest(kAutoRecharge, kMethodDelete).body(deletion)), err);
}

// ---- dish data on terminals ----

bool ConsumptionComm::clearDishTypeInDevice(const std::string& deviceGuid) {
    protocol::DeleteSetMealCategory all;
    // The id is a fixed text, so repeated clearings, on whichever terminal, carry the same one.
    all.taskID = "ternvireo";
    all.deleteMode = "all";
    return clearOnTerminal(deviceGuid, "PUT /KORVA/Consume/ConsumeSetMealMgr/DeleteSetMealCategory?format=json",
                           StructToJSONStringWithoutRoot(all));
}

bool ConsumptionComm::clearDishInDevice(const std::string& deviceGuid, const protocol::DelDishList& dishes) {
    // An empty list does not mean that there is nothing to do: it sends a DELETE on setMealInfo
    // that names no dish, whereas a filled list posts exactly those dishes. A caller whose
    // selection came out empty must not call this expecting no effect.
    if (dishes.setMealList.empty()) {
        return clearOnTerminal(deviceGuid, "DELETE /KORVA/Consume/setMealInfo?format=json", std::string());
    }
    return clearOnTerminal(deviceGuid, "POST /KORVA/Consume/ConsumeSetMealMgr/DeleteSetMealList?format=json",
                           StructToJSONStringWithoutRoot(dishes));
}

bool ConsumptionComm::downloadDishTypeToDevice(protocol::MealCategoryList& dishTypes, const std::string& deviceGuid) {
    // The number tells the terminal which document follows: 1220 goes with the list of dish types,
    // 1221 below with a single dish. Number and record type must be changed together.
    return sendToTerminal(deviceGuid, 1220, StructToJSONStringWithoutRoot(dishTypes));
}

bool ConsumptionComm::downloadDishInfoToDevice(protocol::MealInfo& dish, const std::string& deviceGuid) {
    return sendToTerminal(deviceGuid, 1221, StructToJSONStringWithoutRoot(dish));
}

// ---- answers to terminals ----

bool ConsumptionComm::ConsumerTransactionEventConfirm(std::string deviceGuid,
                                                      const protocol::ConsumerTransactionEventConfirm& answer) {
    // The transaction and record confirmations keep their root element, while the answers sent
    // with 14012 to 14017 go without it. The IoT versions further down make the same choice for
    // the same records, so keep the two sets in step.
    return answerTerminal(deviceGuid, 14000, StructToJSONString(answer));
}

bool ConsumptionComm::ConsumerRecordEventConfirm(std::string deviceGuid,
                                                 const protocol::ConsumerRecordEventConfirm& answer) {
    return answerTerminal(deviceGuid, 14001, StructToJSONString(answer));
}

bool ConsumptionComm::ConsumerQueryResult(std::string deviceGuid, const protocol::LocalQueryResultData& answer) {
    return answerTerminal(deviceGuid, 14012, StructToJSONStringWithoutRoot(answer));
}

bool ConsumptionComm::ConsumerTopUpConfirm(std::string deviceGuid, const protocol::TopUpStatusConfirm& confirmation) {
    return answerTerminal(deviceGuid, 14013, StructToJSONStringWithoutRoot(confirmation));
}

bool ConsumptionComm::ConsumerTopUpEventConfirm(std::string deviceGuid, const protocol::RequestConfirm& confirmation) {
    return answerTerminal(deviceGuid, 14014, StructToJSONStringWithoutRoot(confirmation));
}

bool ConsumptionComm::ConsumerTopUpQueryEventConfirm(std::string deviceGuid,
                                                     const protocol::TopUpStatusResult& status) {
    return answerTerminal(deviceGuid, 14015, StructToJSONStringWithoutRoot(status));
}

bool ConsumptionComm::ConsumerLogOffEventConfirm(std::string deviceGuid, const protocol::RequestConfirm& confirmation) {
    return answerTerminal(deviceGuid, 14016, StructToJSONStringWithoutRoot(confirmation));
}

bool ConsumptionComm::ConsumerLogOffQueryEventConfirm(std::string deviceGuid,
                                                      const protocol::LogOffRefundStatusResult& status) {
    return answerTerminal(deviceGuid, 14017, StructToJSONStringWithoutRoot(status));
}

bool ConsumptionComm::ZWAPConsumerEventConfirm(const protocol::ConsumerTransactionEventConfirm& answer) {
    // The endpoint name is appended to kDeviceManagement, giving
    // "/vireo/v1/internal/deviceManagement/transactionEventConfirm". No device GUID is added on
    // the way; endpoint and body are all that the helper receives.
    return answerIot("transactionEventConfirm", StructToJSONString(answer));
}

bool ConsumptionComm::ZWAPConsumerRecordConfirm(const protocol::ConsumerRecordEventConfirm& answer) {
    return answerIot("recordEventConfirm", StructToJSONString(answer));
}

bool ConsumptionComm::ZWAPConsumerQueryConfirm(const protocol::LocalQueryResultData& answer) {
    return answerIot("consumptionQueryResult", StructToJSONStringWithoutRoot(answer));
}

// The first argument has no effect in this method or the next two; the answer is sent without it.
bool ConsumptionComm::ZWAPConsumerTopUpConfirm(std::string, const protocol::TopUpStatusConfirm& confirmation) {
    return answerIot("topUpConfirm", StructToJSONStringWithoutRoot(confirmation));
}

bool ConsumptionComm::ZWAPConsumerTopUpEventConfirm(std::string, const protocol::RequestConfirm& confirmation) {
    return answerIot("topUpEventConfirm", StructToJSONStringWithoutRoot(confirmation));
}

bool ConsumptionComm::ZWAPConsumerTopUpQueryEventConfirm(std::string, const protocol::TopUpStatusResult& status) {
    return answerIot("topUpQueryConfirm", StructToJSONStringWithoutRoot(status));
}

bool ConsumptionComm::topUpStatusConfirm(const protocol::TopUpStatusConfirmResult& confirmation) {
    protocol::UserInfoDetailDeleteProcess result;
    return ServiceRequest(kComponent + "TopUpStatusConfirm", kMethodSet).body(confirmation).fetch(result);
}

// ---- persons on terminals ----

bool ConsumptionComm::clearPersonsInDevice(const std::string& deviceGuid) {
    protocol::UserInfoBatchDeleteDetail deletion;
    deletion.mode_ = "all";
    protocol::KorvaPassThroughRspData reply;
    // Not const, because the same request object is turned into the progress query once the
    // deletion has been accepted.
    protocol::KorvaPassThroughReq request =
        korvaRequest("PUT /KORVA/AccessControl/UserInfoDetail/Delete?format=json", StructToJSONString(deletion));
    if (!CInterKORVAPassThroughComm::request(reply, request, deviceGuid)) return false;
    // Status 1 answers the deletion request itself; whether the persons are gone is known only
    // from the progress polls below.
    if (protocol::DeviceResponseStatus(reply.korvaPassThroughRsp.outBuffer).statusCode != 1) return false;

    protocol::UserInfoDetailDeleteProcessData progress;
    request.requestUrl = "GET /KORVA/AccessControl/UserInfoDetail/DeleteProcess?format=json";
    // The progress query is a GET without a document; if the buffer were not cleared, each poll
    // would carry the deletion document again.
    request.inBuffer.clear();
    // The loop ends by return alone. "success" gives true; a failed exchange, a filled status
    // buffer, an unreadable answer, "failed" or the poll limit gives false. Any other status text
    // counts as still running.
    for (int poll = 1;; ++poll) {
        if (!CInterKORVAPassThroughComm::request(reply, request, deviceGuid)) return false;
        const protocol::KorvaPassThroughRsp& answer = reply.korvaPassThroughRsp;
        if (!answer.statusBuffer.empty()) return false;
        if (!protocol::TParseJSONStrWithoutRoot(progress, answer.outBuffer)) {
            SB_LOG_INFO("ConsumptionComm::clearPersonsInDevice strStatusBuffer length=%zu /n, strOutBuffer length=%zu",
                        answer.statusBuffer.size(), answer.outBuffer.size());
            return false;
        }
        const std::string& status = progress.UserInfoDetailDeleteProcess.status;
        if (status == "success") return true;
        if (status == "failed") return false;
        // Tested after the status, so the answer to poll 600 still counts, and before the pause,
        // so giving up does not wait another second.
        if (poll >= kMaxDeletionPolls) {
            SB_LOG_INFO("ConsumptionComm::clearPersonsInDevice gave up after %d progress polls", kMaxDeletionPolls);
            return false;
        }
        Host::Sleep(kPollPauseMs);
    }
}

bool ConsumptionComm::downloadDatas(protocol::PersonDownloadResponse& answer,
                                    const protocol::UserInfoAndRightWithData& person, std::string deviceGuid) {
    protocol::DagPassThroughRspData reply;
    if (!DagPassThrough(deviceGuid, PathForm::Internal, dagCommand(1217, std::string(), StructToJSONString(person)))
             .fetchReply(reply)) {
        return false;
    }
    const protocol::DagPassThroughRsp& terminal = reply.dagPassThroughRsp;
    // A filled status buffer takes precedence and outBuffer is then ignored. Its text is first
    // tried as the normal answer; the status document is the fallback when that parse fails.
    if (!terminal.statusBuffer.empty()) {
        if (!protocol::TParseJSONStr(answer, terminal.statusBuffer)) {
            protocol::DeviceResponseStatus status(terminal.statusBuffer);
            // Keeps the terminal's own error text and code as last error unless its status is 1.
            // The method returns false in both cases, because no person answer was read.
            if (status.statusCode != 1) Keel::Error::SetLastErrorJson(status.errorMsg, 68, status.errorCode);
            return false;
        }
    } else if (!protocol::TParseJSONStr(answer, terminal.outBuffer)) {
        return false;
    }
    // A parsed answer is not yet success: an errorCode of 0 returns false, since 1 is the good
    // value. The answer stays filled, so the caller can inspect it after such a failure.
    return answer.errorCode == 1;
}

// ---- terminal capabilities and plans ----

#define CONSUMPTION_CAPABILITY(FUNCTION, TYPE, COMMAND)                                                   \
    bool ConsumptionComm::FUNCTION(protocol::consumption::TYPE& out, const std::string& deviceGuid,       \
                                   bool internalPath) {                                                   \
        return readCapability(out, deviceGuid, internalPath, COMMAND);                                    \
    }
// Each line defines one method, and the type of the out argument picks the overload and with it
// the command: a ModePlanCapData sends 1210. A new capability needs a line here and a matching
// declaration in the class.
CONSUMPTION_CAPABILITY(getConsumptionEventConfirmAbility, ConsumptionEventConfirmCapData, 1203)
CONSUMPTION_CAPABILITY(getTransactionRecordEventConfirmAbility, TransactionRecordEventConfirmCapData, 1204)
CONSUMPTION_CAPABILITY(getConsumptionEventConfirmAbility, TransactionRecordEventCapData, 1205)
CONSUMPTION_CAPABILITY(getConsumptionEventConfirmAbility, ModeWeekPlanCapData, 1206)
CONSUMPTION_CAPABILITY(getConsumptionEventConfirmAbility, ModeHolidayPlanCapData, 1207)
CONSUMPTION_CAPABILITY(getConsumptionEventConfirmAbility, ModeHolidayGroupCapData, 1208)
CONSUMPTION_CAPABILITY(getConsumptionEventConfirmAbility, ModePlanTemplateCapData, 1209)
CONSUMPTION_CAPABILITY(getConsumptionEventConfirmAbility, ModePlanCapData, 1210)
CONSUMPTION_CAPABILITY(getConsumptionEventConfirmAbility, ConsumptionVerifyModeCapData, 1211)
CONSUMPTION_CAPABILITY(getConsumptionEventConfirmAbility, OfflineModeCapData, 1212)
CONSUMPTION_CAPABILITY(getConsumptionEventConfirmAbility, OnlineLocalCfgCapData, 1213)
CONSUMPTION_CAPABILITY(getConsumptionEventConfirmAbility, DefaultModeCapData, 1214)
CONSUMPTION_CAPABILITY(getConsumptionEventConfirmAbility, ClearPlansCapData, 1215)
CONSUMPTION_CAPABILITY(getUserInfoAndRightAbility, UserInfoAndRightCapData, 1216)
#undef CONSUMPTION_CAPABILITY

bool ConsumptionComm::getConsuplanStatusInfo(int command, std::string& answer, const std::string& deviceGuid,
                                             const std::string& condition) {
    // The answer is handed over as text because its form depends on the command, which the caller
    // chose. Just the condition goes out; no document is sent.
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(command, condition)).fetchText(answer);
}

bool ConsumptionComm::setConsuplanStatusInfo(int command, const protocol::IInboundData* plan,
                                             const std::string& deviceGuid, const std::string& condition) {
    // Holds for every command, including those that send no document, so callers must pass a plan
    // even where its content is not used.
    if (plan == nullptr) return false;
    // For 14009 the plan is serialised through its IInboundData interface; for 14006 the document
    // stays empty and just the condition accompanies the command.
    const std::string document = isPlanCommand(command) ? StructToJSONString(*plan) : std::string();
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(command, condition, document)).acknowledge();
}

}  // namespace svcbridge
