// The access-control platform requests that read their reply into the caller's record (the code is not
// looked at) or only send: plans, settings, person and authentication groups, notices, first-person
// assignments, dial and notice logs, the relay table and the cabinet operations.
#include "Application/AccessController/AccessPlanComm.h"
#include "Application/AccessController/AccessSettingsComm.h"
#include "Application/AccessController/IntercomLogComm.h"
#include "Application/AccessController/LadderControlComm.h"
#include "Application/AccessController/PersonGroupComm.h"
#include "Application/AccessController/PlatformNoticeComm.h"
#include "Application/Lockbay/LockbayComm.h"
#include "DeviceCommandRows.h"

using sbtest::command;
using sbtest::reads;
using sbtest::underRoot;
namespace p = protocol;
namespace sb = svcbridge;

namespace {

// The class adds nothing to its base; GoogleTest takes the name as the suite name. The fixture
// supplies runTable and the canned replies. A row names a call, the path, method number and body
// expected of it, and an answer; a check then looks for that answer in the caller's record. The
// two tests after the table cover calls whose treatment of the caller's record needs more than one
// reply to show.
class PlatformRequests : public sbtest::RequestTableTest {};

// Ends in a slash, so rows append the bare resource name. Rows outside this prefix, such as the
// internal status and picture cache requests and the lockbay ones, write their path in full.
const std::string kAc = "/vireo/v1/accessController/";

// The table is built completely before runTable is entered, so the paths are fixed by then. The
// calls and checks are lambdas that capture by reference and run later. For that reason the
// records are locals declared ahead of the table: they have to outlive the runTable call, and a
// check sees what its call has just written.
TEST_F(PlatformRequests, EachRequestSendsItsPathMethodAndBody) {
    p::ACBasicPlanInfoResponseListData basic;
    p::ACBasicPlanQueryCondition basicCond;
    p::ACPlanInfoAddedReturnData added;
    p::ACPlanInfoAddParam addPlan;
    p::ACPlanInfoRemoveResultListData removed;
    p::ACPlanInfoRemoveParam removePlan;
    p::ACSinglePlanQueryResultData plan;
    p::ACSinglePlanQuery planQuery;
    p::ACPlanInfoModifyResultData modified;
    p::ACPlanInfoModifyParam modifyPlan;
    p::AccessGroupGuidsListData groupGuids;
    p::WiegandQueryResultListData wiegands;
    p::OperationResultListData operations;
    p::WiegandModifyParam wiegand;
    p::MultiAntiBackParam antiBack;
    // Two rows read into this record: setting the cross-device rule and clearing the card records.
    // The first answer gives firstCode 1 and the second gives 5, so the check for 5 cannot be met
    // by what the earlier answer left behind.
    p::MultiAntiBackReturn antiBackResult;
    p::AntiBackQueryResult antiBackQuery;
    p::ClearCardRecord clear;
    // The clear row passes this variable where other rows pass a literal, and its value has to
    // turn up as the last part of the path, clearcardrecord/devices/d1.
    std::string device = "d1";
    // This record and getCodes are both the body that is sent and the target of the reply. Their
    // body has no root key, so the two rows write the JSON out in place of calling underRoot. A
    // caller has to expect its own input to be overwritten: setCodes goes out with its default
    // deviceGuid and comes back holding d7.
    p::CardPasswdInfoList setCodes;
    p::CardPasswdInfoList getCodes;
    p::SetVerifyModeReq verify;
    p::SetVerifyModeRspData verifyResult;
    p::PersonnelVerifyModeCondition verifyCond;
    p::PersonnelVerifyModeRspData verifyModes;
    p::PersonnelVerifyValuesData verifyValues;
    p::PerGroupResultListData perResults;
    p::PerGroupAddReq perAdd;
    p::PerGroupDelRspListData perDeleted;
    p::PerGroupDelReq perDel;
    p::PerGroupResultData perResult;
    p::PerGroupModReq perMod;
    // The modify call gets no separate identifier; the path takes it from inside the record. The
    // space is there on purpose: it must arrive as pg%201, which shows that the identifier is
    // percent-encoded before it joins the path.
    perMod.perGroupInfo.perGroupGuid = "pg 1";
    p::PerGroupQueryRspListData perFound;
    p::PerGroupQueryReq perQuery;
    p::PerGroupMemberInfoDataRspData members;
    p::PerGroupMemberInfoData setMembers;
    // The set call takes the device from the record as well, giving belongGroup/devices/d2, while
    // the query row is handed d1 as an argument. The different values keep the two sources apart.
    setMembers.deviceGuid = "d2";
    p::AuthGroupResultListData authResults;
    p::AuthGroupAddReq authAdd;
    p::AuthGroupDelRspListData authDeleted;
    p::AuthGroupDelReq authDel;
    p::AuthGroupResultData authResult;
    p::AuthGroupModReq authMod;
    // As with the person group, this value inside the record becomes the end of the path,
    // authGroups/ag1. It has to be set before the call runs.
    authMod.authGroupInfo.authGroupGuid = "ag1";
    p::AuthGroupQueryRspListData authFound;
    p::AuthGroupQueryReq authQuery;
    p::DownloadedPersonData downloadedPerson;
    p::DownloadedCardListData downloadedCards;
    p::AccessGroupStatusChange change;
    p::AccessGroupStatusDownload download;
    p::FirstPersonAddParam firstAdd;
    p::FirstPersonAddReturnListData firstAdded;
    p::FirstPersonRemoveList firstRemove;
    p::FirstPersonRemoveResultListData firstRemoved;
    p::FirstPersonCondition firstCond;
    p::FirstPersonQueryResultRspData firstFound;
    // The path and the root keys of the dial requests spell the word dail, as in dailInfosGet and
    // dailReturnData, while the class and its functions use Dial. The strings in the rows stand
    // for what is sent and received, so the two spellings must not be merged on one side alone.
    p::DailInfosGet dialGet;
    p::DailInfosResponseDataData dials;
    p::DialInfoAdd dialAdd;
    p::DialInfoDelete dialDelete;
    // Filled by both the add and the delete row. The answers differ, added and then deleted, so a
    // delete that read nothing would still show the text of the add and fail its check.
    p::DialInfoResultData dialResult;
    p::NoticeGet noticeGet;
    p::NoticeInfosResponseDataData notices;
    p::NoticeInfoAdd noticeAdd;
    p::NoticeInfoDelete noticeDelete;
    p::NoticeInfoResultData noticeResult;
    // The query and the delete send this same record under the same root key to the same path.
    // What separates the two requests is the method number, 2 for the query and 3 for the delete.
    p::LadderControlRelayReq relaySelection;
    p::LadderControlRelaydQueryResultListData relays;
    p::AddLadderControlRelayReq relayAdd;
    p::AddLadderControlRelayResultRspData relayAdded;
    p::ModifyladderControlRelayReq relayModify;
    // Left unset, so the modify row expects the path to stop right after the slash. The call still
    // goes out in that case; it does not refuse an identifier without text.
    std::string relayGuid;
    p::DownloadedPersonDatas cabinetPersons;
    p::CabinetControlInfo open;

    // Records that two rows read take another value in each, so that a row whose read did nothing fails.
    runTable(
        {
            {"basic plans", [&] { return sb::ACPlanTemplate::getAllBasicPlans(basic, basicCond); },
             kAc + "allBasicPlanInfos", 2, underRoot("basicPlanQueryCondition", basicCond),
             reads(R"({"basicPlanInfoResponseList":[{"planInfoGuid":"b1"}]})",
                   [&] {
                       // ASSERT_EQ stops this lambda when the size is wrong, so the element access
                       // below does not index an empty vector. It returns from the lambda and not
                       // from the test body. The other list checks in the table follow the same
                       // pattern.
                       ASSERT_EQ(basic.basicPlanInfoResponseList.size(), 1u);
                       EXPECT_EQ(basic.basicPlanInfoResponseList[0].planInfoGuid, "b1");
                   })},
            {"add plans", [&] { return sb::ACPlanTemplate::addPlans(added, addPlan); }, kAc + "planInfos", 1,
             underRoot("planInfoAddParam", addPlan),
             reads(R"({"planInfoAddedReturn":{"planInfoGuid":"a1"}})",
                   [&] { EXPECT_EQ(added.planInfoAddedReturn.planInfoGuid, "a1"); })},
            {"delete plans", [&] { return sb::ACPlanTemplate::deletePlans(removed, removePlan); }, kAc + "planInfos", 3,
             underRoot("planInfoRemoveParam", removePlan),
             reads(R"({"planInfoRemoveResultList":[{"planInfoGuid":"r1","code":"0"}]})",
                   [&] {
                       // Adding and deleting plans share the path planInfos and differ in the
                       // method number, 1 against 3, and in the root key of the body. The answer
                       // has a result per plan in a list, where the add answer has a single
                       // object.
                       ASSERT_EQ(removed.planInfoRemoveResultList.size(), 1u);
                       EXPECT_EQ(removed.planInfoRemoveResultList[0].planInfoGuid, "r1");
                   })},
            {"plan", [&] { return sb::ACPlanTemplate::getPlan(plan, planQuery, "P"); }, kAc + "planInfos/P", 2,
             underRoot("singlePlanQuery", planQuery),
             reads(R"({"singlePlanQueryResult":{"detailInfo":"d1"}})",
                   [&] { EXPECT_EQ(plan.singlePlanQueryResult.detailInfo, "d1"); })},
            {"modify plan", [&] { return sb::ACPlanTemplate::modifyPlan(modified, modifyPlan, "P"); },
             kAc + "planInfos/P", 1, underRoot("planInfoModifyParam", modifyPlan),
             reads(R"({"planInfoModifyResult":{"code":"c1"}})",
                   [&] { EXPECT_EQ(modified.planInfoModifyResult.code, "c1"); })},
            {"plan's groups", [&] { return sb::ACPlanTemplate::getAccessGroupGuids(groupGuids, "P"); },
             kAc + "planUsedAccessGroup/P", 0, "",
             reads(R"({"accessGroupGuidsList":[{"guid":"ag1"}]})",
                   [&] {
                       // This is the one row of the table that expects method 0. The plan is named
                       // by the path alone and no body is expected, whereas the search rows use
                       // method 2 and mostly carry a condition.
                       ASSERT_EQ(groupGuids.accessGroupGuidsList.size(), 1u);
                       EXPECT_EQ(groupGuids.accessGroupGuidsList[0].guid, "ag1");
                   })},
            {"wiegands", [&] { return sb::CGetWiegands::request(wiegands); }, kAc + "wiegands", 2, "",
             reads(R"({"wiegandQueryResultList":[{"name":"w1"}]})",
                   [&] {
                       // The member is called name_, but the JSON key it is read from is plain
                       // name. The underscore belongs to the C++ side and must not reach the wire.
                       ASSERT_EQ(wiegands.wiegandQueryResultList.size(), 1u);
                       EXPECT_EQ(wiegands.wiegandQueryResultList[0].name_, "w1");
                   })},
            {"set wiegand", [&] { return sb::CSetWiegand::request(operations, wiegand); }, kAc + "wiegands", 1,
             underRoot("wiegandModifyParam", wiegand),
             reads(R"({"operationResultList":[{"code":"o1"}]})",
                   [&] {
                       // The answer to a change is a list of operation results and not the changed
                       // record, so the call takes the result list and the parameter separately.
                       // The code o1 is an entry's own field and is handed on as text.
                       ASSERT_EQ(operations.operationResultList.size(), 1u);
                       EXPECT_EQ(operations.operationResultList[0].code, "o1");
                   })},
            {"set cross-device", [&] { return sb::CSetCrossDeviceAntiBack::request(antiBack, antiBackResult); },
             kAc + "crossdeviceantiback", 1, underRoot("MultiAntiBackParam", antiBack),
             reads(R"({"firstCode":1,"secondCode":2,"bSuccess":true})",
                   [&] {
                       // This answer has no root key: its fields stand directly in the document,
                       // although the request body does have the root MultiAntiBackParam. The row
                       // also expects a timeout of 60000 on the request, which it states
                       // explicitly; a change to that value in the call would fail here.
                       EXPECT_EQ(antiBackResult.secondCode, 2);
                       EXPECT_TRUE(antiBackResult.bSuccess);
                   })
                 .timeout(60000)},
            {"cross-device", [&] { return sb::CGetCrossDeviceAntiBack::request(antiBackQuery); },
             kAc + "crossdeviceantiback", 2, "",
             reads(R"({"AntiBackQueryResult":[{"AntiBackGUID":"x1"}]})",
                   [&] {
                       // The key is AntiBackQueryResult and the member has an underscore added.
                       // The query uses the same path as the set request above it, with method 2
                       // in place of 1 and without a body.
                       ASSERT_EQ(antiBackQuery.AntiBackQueryResult_.size(), 1u);
                       EXPECT_EQ(antiBackQuery.AntiBackQueryResult_[0].AntiBackGUID, "x1");
                   })},
            {"clear card records", [&] { return sb::CSetClearCardRecord::request(clear, device, antiBackResult); },
             kAc + "clearcardrecord/devices/d1", 1, underRoot("ClearCardRecord", clear),
             reads(R"({"firstCode":5})", [&] { EXPECT_EQ(antiBackResult.firstCode, 5); })},
            {"set auth codes", [&] { return sb::CSetAuthCode::request(setCodes, "d1"); }, kAc + "authcode/devices/d1",
             1, R"({"deviceGuid":"","CardPasswdInfoList":[]})",
             reads(R"({"deviceGuid":"d7"})", [&] { EXPECT_EQ(setCodes.deviceGuid, "d7"); })},
            {"auth codes", [&] { return sb::CGetAuthCode::request(getCodes, "d1"); }, kAc + "authcode/devices/d1", 2,
             R"({"deviceGuid":"","CardPasswdInfoList":[]})",
             reads(R"({"CardPasswdInfoList":[{"password":"p1"}]})",
                   [&] {
                       // The answer is read into the record that was sent as the body. The list
                       // member ends in an underscore, while its key, in the body as well as in
                       // the answer, is CardPasswdInfoList.
                       ASSERT_EQ(getCodes.CardPasswdInfoList_.size(), 1u);
                       EXPECT_EQ(getCodes.CardPasswdInfoList_[0].password, "p1");
                   })},
            {"set verify mode", [&] { return sb::CPersonnelVerify::request("d1", verify, verifyResult); },
             kAc + "personnelVerifyMode/devices/d1", 1, underRoot("setVerifyModeReq", verify),
             reads(R"({"setVerifyModeRsp":{"code":"v1"}})",
                   [&] { EXPECT_EQ(verifyResult.setVerifyModeRsp.code, "v1"); })},
            {"verify modes", [&] { return sb::CGetPersonnelVerify::request("d1", verifyCond, verifyModes); },
             kAc + "personnelVerifyMode/devices/d1", 2, underRoot("personnelVerifyModeCondition", verifyCond),
             reads(R"({"personnelVerifyModeRsp":{"total":2}})",
                   [&] { EXPECT_EQ(verifyModes.personnelVerifyModeRsp.total, 2); })},
            {"verify counts", [&] { return sb::CGetPersonnelVerify::requestValues("d1", verifyValues); },
             kAc + "personnelVerifyModeCount/devices/d1", 2, "",
             reads(R"({"PersonnelVerifyValues":{"count":9}})",
                   [&] { EXPECT_EQ(verifyValues.PersonnelVerifyValues.count, 9); })},
            {"add person groups", [&] { return sb::CAddPerGroup::request(perResults, perAdd); }, kAc + "perGroups", 1,
             underRoot("perGroupAddReq", perAdd),
             reads(R"({"perGroupResultList":[{"perGroupGuid":"pg1"}]})",
                   [&] {
                       // Adding answers with a list under perGroupResultList, while modifying one
                       // group answers with a single object under perGroupResult. That is why the
                       // two rows need different result records.
                       ASSERT_EQ(perResults.perGroupResultList.size(), 1u);
                       EXPECT_EQ(perResults.perGroupResultList[0].perGroupGuid, "pg1");
                   })},
            {"delete person groups", [&] { return sb::CDelPerGroup::request(perDeleted, perDel); }, kAc + "perGroups",
             3, underRoot("perGroupDelReq", perDel),
             reads(R"({"perGroupDelRspList":[{"perGroupGuid ":"pg2","code ":"0"}]})",
                   [&] {
                       // The keys inside the entries of this answer end in a space, "perGroupGuid
                       // " and "code ", and the fields are filled from exactly those keys.
                       // Trimming the space in the answer or in the record's key alone would leave
                       // both fields unread and fail the two checks below.
                       ASSERT_EQ(perDeleted.perGroupDelRspList.size(), 1u);
                       EXPECT_EQ(perDeleted.perGroupDelRspList[0].perGroupGuid, "pg2");
                       EXPECT_EQ(perDeleted.perGroupDelRspList[0].code, "0");
                   })},
            {"modify person group", [&] { return sb::CModPerGroup::request(perResult, perMod); },
             kAc + "perGroups/pg%201", 1, underRoot("perGroupModReq", perMod),
             reads(R"({"perGroupResult":{"code":"m1"}})", [&] { EXPECT_EQ(perResult.perGroupResult.code, "m1"); })},
            {"search person groups", [&] { return sb::CSearchPerGroup::request(perFound, perQuery); },
             kAc + "perGroups", 2, underRoot("perGroupQueryReq", perQuery),
             reads(R"({"perGroupQueryRspList":[{"perGroupName":"n1"}]})",
                   [&] {
                       // Searching uses the path of the add and delete rows with method 2, and the
                       // answer lists the groups found. One field is enough to show that an entry
                       // was read; the name is chosen because the neighbouring rows already check
                       // the GUID.
                       ASSERT_EQ(perFound.perGroupQueryRspList.size(), 1u);
                       EXPECT_EQ(perFound.perGroupQueryRspList[0].perGroupName, "n1");
                   })},
            {"members", [&] { return sb::CGetPerGroupMember::request(members, "d1"); }, kAc + "belongGroup/devices/d1",
             2, "",
             reads(R"({"perGroupMemberInfoDataRsp":{"deviceGuid":"d3"}})",
                   [&] { EXPECT_EQ(members.perGroupMemberInfoDataRsp.deviceGuid, "d3"); })},
            {"set members", [&] { return sb::CSetPerGroupMember::request(setMembers); }, kAc + "belongGroup/devices/d2",
             1, underRoot("perGroupMemberInfoData", setMembers), command()},
            {"add auth groups", [&] { return sb::CAddAuthGroup::request(authResults, authAdd); }, kAc + "authGroups", 1,
             underRoot("authGroupAddReq", authAdd),
             reads(R"({"authGroupResultList":[{"authGroupGuid":"ag2"}]})",
                   [&] {
                       // The value ag2 is unlike the ag1 that authMod carries, so the GUID checked
                       // here can only come from the answer.
                       ASSERT_EQ(authResults.authGroupResultList.size(), 1u);
                       EXPECT_EQ(authResults.authGroupResultList[0].authGroupGuid, "ag2");
                   })},
            {"delete auth groups", [&] { return sb::CDelAuthGroup::request(authDeleted, authDel); }, kAc + "authGroups",
             3, underRoot("authGroupDelReq", authDel),
             reads(R"({"authGroupDelRspList":[{"authGroupGuid ":"ag3","code ":"1"}]})",
                   [&] {
                       // These entry keys end in a space too, as in the answer to deleting person
                       // groups. The delete request itself is written under the ordinary root key
                       // authGroupDelReq.
                       ASSERT_EQ(authDeleted.authGroupDelRspList.size(), 1u);
                       EXPECT_EQ(authDeleted.authGroupDelRspList[0].authGroupGuid, "ag3");
                       // An entry's code is 1 here and 0 in the person group answer. Either value
                       // is handed to the caller as plain text, so whoever needs the outcome for a
                       // single group has to look at the entries.
                       EXPECT_EQ(authDeleted.authGroupDelRspList[0].code, "1");
                   })},
            {"modify auth group", [&] { return sb::CModAuthGroup::request(authResult, authMod); },
             kAc + "authGroups/ag1", 1, underRoot("authGroupModReq", authMod),
             reads(R"({"authGroupResult":{"code":"m2"}})", [&] { EXPECT_EQ(authResult.authGroupResult.code, "m2"); })},
            {"search auth groups", [&] { return sb::CSearchAuthGroup::request(authFound, authQuery); },
             kAc + "authGroups", 2, underRoot("authGroupQueryReq", authQuery),
             reads(R"({"authGroupQueryRspList":[{"PlanTemplateGuid":"t1"}]})",
                   [&] {
                       // The key starts with a capital P, unlike most keys of these answers. The
                       // record's member is spelled the same way, so the two have to change
                       // together.
                       ASSERT_EQ(authFound.authGroupQueryRspList.size(), 1u);
                       EXPECT_EQ(authFound.authGroupQueryRspList[0].PlanTemplateGuid, "t1");
                   })},
            {"stop", [&] { return sb::CStopApplyPerGroup::request("x"); }, kAc + "stopDownload/x", 1, "", command()},
            {"retry", [&] { return sb::CReApplyFailedInfo::request("x"); }, kAc + "reDownload/x", 1, "", command()},
            {"downloaded persons", [&] { return sb::personDownloadedComm::getDownloadedPerson(downloadedPerson, "g"); },
             kAc + "downloadPersons/g", 2, "",
             reads(R"({"downloadedPerson":["e1"]})",
                   [&] { EXPECT_EQ(downloadedPerson.downloadedPerson, std::vector<std::string>{"e1"}); })},
            {"downloaded cards", [&] { return sb::personDownloadedComm::getDownloadedCard(downloadedCards, ""); },
             kAc + "downloadedCards/", 2, "",
             reads(R"({"downloadedCardList":[{"employeeNo":"7"}]})",
                   [&] {
                       // The employee number is a JSON string even though it looks like a number,
                       // and it is compared as text. The persons row before this one gets a plain
                       // list of strings, while cards come as objects.
                       ASSERT_EQ(downloadedCards.downloadedCardList.size(), 1u);
                       EXPECT_EQ(downloadedCards.downloadedCardList[0].employeeNo, "7");
                   })},
            {"status change", [&] { return sb::AccessGroupStatusChange::request(change); },
             "/vireo/v1/internal/accessController/accessGroupStatusChange", 1,
             underRoot("accessGroupStatusChange", change), command()},
            {"status download", [&] { return sb::AccessGroupStatusDownload::request(download); },
             "/vireo/v1/internal/accessController/accessGroupStatusDownload", 1,
             underRoot("accessGroupStatusDownload", download), command()},
            {"picture cache", [&] { return sb::CClearDAGPictureCache::request(); },
             "/vireo/v1/internal/deviceManagement/clearPictureCache", 1, "", command()},
            {"add first persons", [&] { return sb::FirstPersonOpenDoor::addDatas(firstAdd, firstAdded); },
             kAc + "firstPersonInfos", 1, underRoot("firstPersonAddParam", firstAdd),
             reads(R"({"firstPersonAddReturnList":[{"personnelGuid":"f1"}]})",
                   [&] {
                       // The answer to adding names the person personnelGuid, while the answer to
                       // deleting below uses personGuid. The two result records follow their own
                       // answers, so the names are not interchangeable.
                       ASSERT_EQ(firstAdded.firstPersonAddReturnList.size(), 1u);
                       EXPECT_EQ(firstAdded.firstPersonAddReturnList[0].personnelGuid, "f1");
                   })},
            {"delete first persons", [&] { return sb::FirstPersonOpenDoor::deleteDatas(firstRemove, firstRemoved); },
             kAc + "firstPersonInfos", 3, underRoot("firstPersonRemove", firstRemove),
             reads(R"({"firstPersonRemoveResultList":[{"personGuid":"f2"}]})",
                   [&] {
                       // The body of this request has the root firstPersonRemove, which is shorter
                       // than the name of the record type, FirstPersonRemoveList. The root key
                       // cannot be derived from the type name.
                       ASSERT_EQ(firstRemoved.firstPersonRemoveResultList.size(), 1u);
                       EXPECT_EQ(firstRemoved.firstPersonRemoveResultList[0].personGuid, "f2");
                   })},
            {"query first persons", [&] { return sb::FirstPersonOpenDoor::queryDatas("", firstCond, firstFound); },
             kAc + "firstPersonInfos/", 2, underRoot("firstPersonCondition", firstCond),
             reads(R"({"firstPersonQueryResultRsp":{"total":3}})",
                   [&] { EXPECT_EQ(firstFound.firstPersonQueryResultRsp.total, 3); })},
            {"dial logs", [&] { return sb::DialLogComm::getDialLogs(dialGet, dials); }, kAc + "interCom/dailInfos", 2,
             underRoot("dailInfosGet", dialGet),
             reads(R"({"dailInfosResponseData":{"totalPages":2}})",
                   [&] { EXPECT_EQ(dials.dailInfosResponseData.totalPages, 2); })},
            {"add dial log", [&] { return sb::DialLogComm::addDialLog(dialAdd, dialResult); },
             kAc + "interCom/dailInfos", 1, underRoot("dailInfosAdd", dialAdd),
             reads(R"({"dailReturnData":"added"})", [&] { EXPECT_EQ(dialResult.dailReturnData, "added"); })},
            {"delete dial logs", [&] { return sb::DialLogComm::deleteDialLogs(dialDelete, dialResult); },
             kAc + "interCom/dailInfos", 3, underRoot("dailInfosDelete", dialDelete),
             reads(R"({"dailReturnData":"deleted"})", [&] { EXPECT_EQ(dialResult.dailReturnData, "deleted"); })},
            {"notice logs", [&] { return sb::NoticeLogComm::getNoticeLogs(noticeGet, notices); },
             kAc + "interCom/noticeLogs", 2, underRoot("noticeGet", noticeGet),
             reads(R"({"noticeInfosResponseData":{"totalPages":4}})",
                   [&] { EXPECT_EQ(notices.noticeInfosResponseData.totalPages, 4); })},
            {"add notice log", [&] { return sb::NoticeLogComm::addNoticeLog(noticeAdd, noticeResult); },
             kAc + "interCom/noticeLogs", 1, underRoot("noticeAdd", noticeAdd),
             reads(R"({"noticeReturnData":"added"})", [&] { EXPECT_EQ(noticeResult.noticeReturnData, "added"); })},
            {"delete notice logs", [&] { return sb::NoticeLogComm::deleteNoticeLogs(noticeDelete, noticeResult); },
             kAc + "interCom/noticeLogs", 3, underRoot("noticeDelete", noticeDelete),
             reads(R"({"noticeReturnData":"deleted"})", [&] { EXPECT_EQ(noticeResult.noticeReturnData, "deleted"); })},
            {"relays", [&] { return sb::LadderControlRelaySession::getAllLadderControlRelays(relaySelection, relays); },
             kAc + "ladderControlRelayFromDB", 2, underRoot("ladderControlRelayReq", relaySelection),
             reads(R"({"ladderControlRelaydQueryResultList":[{"floorguid":"fl1"}]})",
                   [&] {
                       // The root key has an extra d in Relayd, and floorguid is written in lower
                       // case throughout. Both are matched as they stand; a tidied spelling on one
                       // side would leave the list empty and stop at the size check.
                       ASSERT_EQ(relays.ladderControlRelaydQueryResultList.size(), 1u);
                       EXPECT_EQ(relays.ladderControlRelaydQueryResultList[0].floorguid, "fl1");
                   })},
            {"add relays", [&] { return sb::LadderControlRelaySession::addLadderControlRelays(relayAdd, relayAdded); },
             kAc + "ladderControlRelayFromDB", 1, underRoot("addLadderControlRelayReq", relayAdd),
             reads(R"({"addLadderControlRelayResultRsp":[{"guid":"r1"}]})",
                   [&] {
                       // The root key holds the list itself, although its name reads like a single
                       // response object. The GUID of a new relay is found in the entries.
                       ASSERT_EQ(relayAdded.addLadderControlRelayResultRsp.size(), 1u);
                       EXPECT_EQ(relayAdded.addLadderControlRelayResultRsp[0].guid, "r1");
                   })},
            {"delete relays", [&] { return sb::LadderControlRelaySession::deleteLadderControlRelays(relaySelection); },
             kAc + "ladderControlRelayFromDB", 3, underRoot("ladderControlRelayReq", relaySelection), command()},
            {"modify relay",
             [&] { return sb::LadderControlRelaySession::modifyLadderControlRelays(relayModify, relayGuid); },
             kAc + "ladderControlRelayFromDB/", 1, underRoot("modifyladderControlRelayReq", relayModify), command()},
            {"cabinet persons",
             [&] { return sb::CLockbayAccessGroupComm::queryDeviceDownloadDetails(cabinetPersons, "g"); },
             "/vireo/v1/lockbay/downloadPersons/g", 2, "",
             reads(R"({"accessGroupGuid":"G","PersonDataList":[{"employeeNo":"7"}]})",
                   [&] {
                       // The key is accessGroupGuid and the member accessgroupGuid, with a small g
                       // in the middle. This check guards that mapping; the fields of this answer
                       // stand directly in the document, without a root key around them.
                       EXPECT_EQ(cabinetPersons.accessgroupGuid, "G");
                       ASSERT_EQ(cabinetPersons.PersonDataList.size(), 1u);
                   })},
            {"open space", [&] { return sb::CLockbayOperationComm::doControlCabinet(open, "c1"); },
             "/vireo/v1/deviceManagement/devices/c1/lockbay/openSpace", 1, underRoot("CabinetControlInfo", open),
             command()},
        },
        sbtest::kFailurePaths);
}

// The one record is both input and output here. The call sends it, parses the answer and copies
// employeeNo, cardNum and belongGroupNUm back, so the test fills two of them first to see what
// happens to old values.
TEST_F(PlatformRequests, BelongGroupCountCopiesTheThreeFieldsBack) {
    p::UserBelongGroupNumIInboundData person;
    person.employeeNo = "e1";
    person.cardNum = "c1";
    // The code 1-1 is not a success code, and the call is still expected to return true: the
    // outcome rests on whether the reply can be parsed.
    replyData(R"({"employeeNo":"e2","belongGroupNUm":3})", "1-1");
    ASSERT_TRUE(sb::CGetPerBelongGroupNum::request(person, "d1"));
    EXPECT_EQ(last().params.url, kAc + "belongGroupnum/devices/d1");
    EXPECT_EQ(person.employeeNo, "e2");
    // The answer names no cardNum, yet the field is among the three copied, so the c1 set above
    // does not survive. A caller that needs its card number afterwards has to keep its own copy.
    EXPECT_EQ(person.cardNum, "");
    EXPECT_EQ(person.belongGroupNUm, 3);
    reply("no json");
    EXPECT_FALSE(sb::CGetPerBelongGroupNum::request(person, "d1"));
    // A body that is no JSON makes the call return false before anything is copied back. The
    // record still holds e2 from the previous reply, so its contents alone do not tell whether the
    // last call worked.
    EXPECT_EQ(person.employeeNo, "e2");
}

// The states are read from the document inside a pass-through reply, and they are read over the
// caller's record and not into a fresh one. The checks show both sides of that: fields absent from
// the answer stay, and a failed call leaves the earlier states in place.
TEST_F(PlatformRequests, CabinetStatesAreTheDocumentOfAPassThroughReply) {
    p::SearchIDData states;
    states.searchID = "keep";
    replyData(
        sbtest::dagData(R"({"numOfMatches":1,"CabinetStatus":[{"position":"A","List":[{"row":2,"lockStatus":1}]}]})"));
    ASSERT_TRUE(sb::CLockbayOperationComm::queryCabinetStates(states, "c1"));
    EXPECT_EQ(last().params.url, "/vireo/v1/deviceManagement/devices/c1/lockbay/cabinetStatus");
    EXPECT_EQ(last().params.method, 2);
    // The answer has no searchID and the caller's value remains. This differs from the group count
    // above, where a field absent from the answer is overwritten.
    EXPECT_EQ(states.searchID, "keep");
    ASSERT_EQ(states.CabinetStatus.size(), 1u);
    // The lists are nested, a cabinet position with its spaces, so both sizes are asserted before
    // the inner element is touched.
    ASSERT_EQ(states.CabinetStatus[0].List.size(), 1u);
    EXPECT_EQ(states.CabinetStatus[0].List[0].row, 2);
    // The answer gives lockStatus as the number 1, and the field has to come out as true.
    EXPECT_TRUE(states.CabinetStatus[0].List[0].lockStatus);

    replyData(sbtest::dagData(""));
    EXPECT_FALSE(sb::CLockbayOperationComm::queryCabinetStates(states, "c1"));
    // The failed call does not clear the record: the one cabinet of the first reply is still
    // there. Callers must go by the return value, since old states look just like new ones.
    EXPECT_EQ(states.CabinetStatus.size(), 1u);
}

}  // namespace
