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

class PlatformRequests : public sbtest::RequestTableTest {};

const std::string kAc = "/vireo/v1/accessController/";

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
    p::MultiAntiBackReturn antiBackResult;
    p::AntiBackQueryResult antiBackQuery;
    p::ClearCardRecord clear;
    std::string device = "d1";
    p::CardPasswdInfoList codes;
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
    perMod.perGroupInfo.perGroupGuid = "pg 1";
    p::PerGroupQueryRspListData perFound;
    p::PerGroupQueryReq perQuery;
    p::PerGroupMemberInfoDataRspData members;
    p::PerGroupMemberInfoData setMembers;
    setMembers.deviceGuid = "d2";
    p::AuthGroupResultListData authResults;
    p::AuthGroupAddReq authAdd;
    p::AuthGroupDelRspListData authDeleted;
    p::AuthGroupDelReq authDel;
    p::AuthGroupResultData authResult;
    p::AuthGroupModReq authMod;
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
    p::DailInfosGet dialGet;
    p::DailInfosResponseDataData dials;
    p::DialInfoAdd dialAdd;
    p::DialInfoDelete dialDelete;
    p::DialInfoResultData dialResult;
    p::NoticeGet noticeGet;
    p::NoticeInfosResponseDataData notices;
    p::NoticeInfoAdd noticeAdd;
    p::NoticeInfoDelete noticeDelete;
    p::NoticeInfoResultData noticeResult;
    p::LadderControlRelayReq relaySelection;
    p::LadderControlRelaydQueryResultListData relays;
    p::AddLadderControlRelayReq relayAdd;
    p::AddLadderControlRelayResultRspData relayAdded;
    p::ModifyladderControlRelayReq relayModify;
    std::string relayGuid;
    p::DownloadedPersonDatas cabinetPersons;
    p::CabinetControlInfo open;

    runTable(
        {
            {"basic plans", [&] { return sb::ACPlanTemplate::getAllBasicPlans(basic, basicCond); }, kAc + "allBasicPlanInfos",
             2, underRoot(basicCond), reads()},
            {"add plans", [&] { return sb::ACPlanTemplate::addPlans(added, addPlan); }, kAc + "planInfos", 1,
             underRoot(addPlan), reads()},
            {"delete plans", [&] { return sb::ACPlanTemplate::deletePlans(removed, removePlan); }, kAc + "planInfos", 3,
             underRoot(removePlan), reads()},
            {"plan", [&] { return sb::ACPlanTemplate::getPlan(plan, planQuery, "P"); }, kAc + "planInfos/P", 2,
             underRoot(planQuery), reads()},
            {"modify plan", [&] { return sb::ACPlanTemplate::modifyPlan(modified, modifyPlan, "P"); }, kAc + "planInfos/P", 1,
             underRoot(modifyPlan), reads()},
            {"plan's groups", [&] { return sb::ACPlanTemplate::getAccessGroupGuids(groupGuids, "P"); },
             kAc + "planUsedAccessGroup/P", 0, "", reads()},
            {"wiegands", [&] { return sb::CGetWiegands::request(wiegands); }, kAc + "wiegands", 2, "", reads()},
            {"set wiegand", [&] { return sb::CSetWiegand::request(operations, wiegand); }, kAc + "wiegands", 1,
             underRoot(wiegand), reads()},
            {"set cross-device", [&] { return sb::CSetCrossDeviceAntiBack::request(antiBack, antiBackResult); },
             kAc + "crossdeviceantiback", 1, underRoot(antiBack),
             reads(R"({"firstCode":1,"secondCode":2,"bSuccess":true})", [&] {
                 EXPECT_EQ(antiBackResult.secondCode, 2);
                 EXPECT_TRUE(antiBackResult.bSuccess);
             }).timeout(60000)},
            {"cross-device", [&] { return sb::CGetCrossDeviceAntiBack::request(antiBackQuery); }, kAc + "crossdeviceantiback",
             2, "", reads()},
            {"clear card records", [&] { return sb::CSetClearCardRecord::request(clear, device, antiBackResult); },
             kAc + "clearcardrecord/devices/d1", 1, underRoot(clear), reads()},
            {"set auth codes", [&] { return sb::CSetAuthCode::request(codes, "d1"); }, kAc + "authcode/devices/d1", 1,
             sbtest::writeJson(codes), reads()},
            {"auth codes", [&] { return sb::CGetAuthCode::request(codes, "d1"); }, kAc + "authcode/devices/d1", 2,
             sbtest::writeJson(codes), reads()},
            {"set verify mode", [&] { return sb::CPersonnelVerify::request("d1", verify, verifyResult); },
             kAc + "personnelVerifyMode/devices/d1", 1, underRoot(verify), reads()},
            {"verify modes", [&] { return sb::CGetPersonnelVerify::request("d1", verifyCond, verifyModes); },
             kAc + "personnelVerifyMode/devices/d1", 2, underRoot(verifyCond), reads()},
            {"verify counts", [&] { return sb::CGetPersonnelVerify::requestValues("d1", verifyValues); },
             kAc + "personnelVerifyModeCount/devices/d1", 2, "", reads()},
            {"add person groups", [&] { return sb::CAddPerGroup::request(perResults, perAdd); }, kAc + "perGroups", 1,
             underRoot(perAdd), reads()},
            {"delete person groups", [&] { return sb::CDelPerGroup::request(perDeleted, perDel); }, kAc + "perGroups", 3,
             underRoot(perDel), reads()},
            {"modify person group", [&] { return sb::CModPerGroup::request(perResult, perMod); }, kAc + "perGroups/pg%201", 1,
             underRoot(perMod), reads()},
            {"search person groups", [&] { return sb::CSearchPerGroup::request(perFound, perQuery); }, kAc + "perGroups", 2,
             underRoot(perQuery), reads()},
            {"members", [&] { return sb::CGetPerGroupMember::request(members, "d1"); }, kAc + "belongGroup/devices/d1", 2, "",
             reads()},
            {"set members", [&] { return sb::CSetPerGroupMember::request(setMembers); }, kAc + "belongGroup/devices/d2", 1,
             underRoot(setMembers), command()},
            {"add auth groups", [&] { return sb::CAddAuthGroup::request(authResults, authAdd); }, kAc + "authGroups", 1,
             underRoot(authAdd), reads()},
            {"delete auth groups", [&] { return sb::CDelAuthGroup::request(authDeleted, authDel); }, kAc + "authGroups", 3,
             underRoot(authDel), reads()},
            {"modify auth group", [&] { return sb::CModAuthGroup::request(authResult, authMod); }, kAc + "authGroups/ag1", 1,
             underRoot(authMod), reads()},
            {"search auth groups", [&] { return sb::CSearchAuthGroup::request(authFound, authQuery); }, kAc + "authGroups", 2,
             underRoot(authQuery), reads()},
            {"stop", [&] { return sb::CStopApplyPerGroup::request("x"); }, kAc + "stopDownload/x", 1, "", command()},
            {"retry", [&] { return sb::CReApplyFailedInfo::request("x"); }, kAc + "reDownload/x", 1, "", command()},
            {"downloaded persons", [&] { return sb::personDownloadedComm::getDownloadedPerson(downloadedPerson, "g"); },
             kAc + "downloadPersons/g", 2, "", reads()},
            {"downloaded cards", [&] { return sb::personDownloadedComm::getDownloadedCard(downloadedCards, ""); },
             kAc + "downloadedCards/", 2, "", reads()},
            {"status change", [&] { return sb::AccessGroupStatusChange::request(change); },
             "/vireo/v1/internal/accessController/accessGroupStatusChange", 1, underRoot(change), command()},
            {"status download", [&] { return sb::AccessGroupStatusDownload::request(download); },
             "/vireo/v1/internal/accessController/accessGroupStatusDownload", 1, underRoot(download), command()},
            {"picture cache", [&] { return sb::CClearDAGPictureCache::request(); },
             "/vireo/v1/internal/deviceManagement/clearPictureCache", 1, "", command()},
            {"add first persons", [&] { return sb::FirstPersonOpenDoor::addDatas(firstAdd, firstAdded); },
             kAc + "firstPersonInfos", 1, underRoot(firstAdd), reads()},
            {"delete first persons", [&] { return sb::FirstPersonOpenDoor::deleteDatas(firstRemove, firstRemoved); },
             kAc + "firstPersonInfos", 3, underRoot(firstRemove), reads()},
            {"query first persons", [&] { return sb::FirstPersonOpenDoor::queryDatas("", firstCond, firstFound); },
             kAc + "firstPersonInfos/", 2, underRoot(firstCond), reads()},
            {"dial logs", [&] { return sb::DialLogComm::getDialLogs(dialGet, dials); }, kAc + "interCom/dailInfos", 2,
             underRoot(dialGet), reads()},
            {"add dial log", [&] { return sb::DialLogComm::addDialLog(dialAdd, dialResult); }, kAc + "interCom/dailInfos", 1,
             underRoot(dialAdd), reads()},
            {"delete dial logs", [&] { return sb::DialLogComm::deleteDialLogs(dialDelete, dialResult); },
             kAc + "interCom/dailInfos", 3, underRoot(dialDelete), reads()},
            {"notice logs", [&] { return sb::NoticeLogComm::getNoticeLogs(noticeGet, notices); }, kAc + "interCom/noticeLogs",
             2, underRoot(noticeGet), reads()},
            {"add notice log", [&] { return sb::NoticeLogComm::addNoticeLog(noticeAdd, noticeResult); },
             kAc + "interCom/noticeLogs", 1, underRoot(noticeAdd), reads()},
            {"delete notice logs", [&] { return sb::NoticeLogComm::deleteNoticeLogs(noticeDelete, noticeResult); },
             kAc + "interCom/noticeLogs", 3, underRoot(noticeDelete), reads()},
            {"relays", [&] { return sb::LadderControlRelaySession::getAllLadderControlRelays(relaySelection, relays); },
             kAc + "ladderControlRelayFromDB", 2, underRoot(relaySelection), reads()},
            {"add relays", [&] { return sb::LadderControlRelaySession::addLadderControlRelays(relayAdd, relayAdded); },
             kAc + "ladderControlRelayFromDB", 1, underRoot(relayAdd), reads()},
            {"delete relays", [&] { return sb::LadderControlRelaySession::deleteLadderControlRelays(relaySelection); },
             kAc + "ladderControlRelayFromDB", 3, underRoot(relaySelection), command()},
            {"modify relay", [&] { return sb::LadderControlRelaySession::modifyLadderControlRelays(relayModify, relayGuid); },
             kAc + "ladderControlRelayFromDB/", 1, underRoot(relayModify), command()},
            {"cabinet persons", [&] { return sb::CLockbayAccessGroupComm::queryDeviceDownloadDetails(cabinetPersons, "g"); },
             "/vireo/v1/lockbay/downloadPersons/g", 2, "",
             reads(R"({"accessGroupGuid":"G","PersonDataList":[{"employeeNo":"7"}]})", [&] {
                 EXPECT_EQ(cabinetPersons.accessgroupGuid, "G");
                 ASSERT_EQ(cabinetPersons.PersonDataList.size(), 1u);
             })},
            {"open space", [&] { return sb::CLockbayOperationComm::doControlCabinet(open, "c1"); },
             "/vireo/v1/deviceManagement/devices/c1/lockbay/openSpace", 1, underRoot(open), command()},
        },
        sbtest::kFailurePaths);
}

TEST_F(PlatformRequests, BelongGroupCountCopiesTheThreeFieldsBack) {
    p::UserBelongGroupNumIInboundData person;
    person.employeeNo = "e1";
    person.cardNum = "c1";
    replyData(R"({"employeeNo":"e2","belongGroupNUm":3})", "1-1");
    ASSERT_TRUE(sb::CGetPerBelongGroupNum::request(person, "d1"));
    EXPECT_EQ(last().params.url, kAc + "belongGroupnum/devices/d1");
    EXPECT_EQ(person.employeeNo, "e2");
    EXPECT_EQ(person.cardNum, "");
    EXPECT_EQ(person.belongGroupNUm, 3);
    reply("no json");
    EXPECT_FALSE(sb::CGetPerBelongGroupNum::request(person, "d1"));
    EXPECT_EQ(person.employeeNo, "e2");
}

TEST_F(PlatformRequests, CabinetStatesAreTheDocumentOfAPassThroughReply) {
    p::SearchIDData states;
    states.searchID = "keep";
    replyData(acstest::answer(R"({"numOfMatches":1,"CabinetStatus":[{"position":"A","List":[{"row":2,"lockStatus":1}]}]})"));
    ASSERT_TRUE(sb::CLockbayOperationComm::queryCabinetStates(states, "c1"));
    EXPECT_EQ(last().params.url, "/vireo/v1/deviceManagement/devices/c1/lockbay/cabinetStatus");
    EXPECT_EQ(last().params.method, 2);
    EXPECT_EQ(states.searchID, "keep");
    ASSERT_EQ(states.CabinetStatus.size(), 1u);
    ASSERT_EQ(states.CabinetStatus[0].List.size(), 1u);
    EXPECT_EQ(states.CabinetStatus[0].List[0].row, 2);
    EXPECT_TRUE(states.CabinetStatus[0].List[0].lockStatus);

    replyData(acstest::answer(""));
    EXPECT_FALSE(sb::CLockbayOperationComm::queryCabinetStates(states, "c1"));
    EXPECT_EQ(states.CabinetStatus.size(), 1u);
}

}  // namespace
