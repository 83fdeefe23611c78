// Device commands that read the library's own device documents, the event-card linkage write rule, the
// cross-device anti-passback setters with the last error, the capability reads, the batch entries and
// the schedules and door plans of caller-chosen commands.
#include "Application/AccessController/AcsParamConfigComm.h"
#include "Application/AccessController/AntiBackComm.h"
#include "Application/AccessController/CrossDeviceAntiBackComm.h"
#include "Application/AccessController/DagPassThroughComm.h"
#include "Application/AccessController/DeviceCapabilityComm.h"
#include "Application/AccessController/DoorPlanComm.h"
#include "Application/AccessController/EventCardLinkageComm.h"
#include "Application/AccessController/IntercomLogComm.h"
#include "Application/AccessController/LadderControlComm.h"
#include "DeviceCommandRows.h"
#include "JSONStruct/HTTP/ReturnData.h"

using acstest::answer;
using acstest::dag;
using acstest::documentRead;
using acstest::documentWrite;
using acstest::kGuid;
using acstest::kInternal;
using acstest::kPublic;
using sbtest::command;
using sbtest::reads;
using sbtest::RequestCase;
namespace p = protocol;
namespace sb = svcbridge;

namespace {

class DeviceCommands : public sbtest::RequestTableTest {};

const std::string g = kGuid;

// A read of a document under its root key: the device answers {"<root>":{}}.
RequestCase rootRead(const char* label, std::function<bool()> call, const std::string& path, int command,
                     const std::string& root, const std::string& condition = "", const std::string& payload = "") {
    return {label, std::move(call), path, 2, dag(command, condition, payload), reads(answer("{\"" + root + "\":{}}"))};
}

TEST_F(DeviceCommands, EachReadOfALibraryDocumentSendsItsCommand) {
    p::AcsHostCfg host;
    p::CardReaderNo readerNo;
    p::DoorCap door;
    p::CardReaderCfg reader;
    p::CardReaderVerifyTypePlan verifyPlan;
    p::CommonAcsAbility acs;
    p::JpegCaptureAbility capture;
    p::AcsWorkStatus work;
    p::IntercomParamConfig intercom;
    p::WorkStatus workStatus;
    p::CommonIntercomAbility intercomCap;
    p::AccessControl total;
    p::UserInfoCapPer person;
    p::CardInfoCapPer card;
    p::LadderControlRelay relay;
    p::OutDoorUnitInfo outdoor;
    p::RemoteControlDoor gateway;
    p::SubmarineBackCap sbc;
    p::SubmarineBackModeCap sbm;
    p::SubmarineBackHostInfoCap sbh;
    p::ReaderAcrossHostCap rah;
    p::ServerDeviceCap sdc;
    p::StartReaderInfoCap sri;
    p::SubmarineBackReaderCap sbr;
    p::ClearCardRecordCap ccr;
    std::string device = g;
    std::string error = "kept";
    const std::string acsCapQuery = R"({"getAcsCap":{"matchNodeList":[{"matchNode":"a"},{"matchNode":"a"},{"matchNode":""}]}})";
    const std::vector<std::string> nodes = {"a", "a", ""};
    runTable(
        {
            rootRead("host capability", [&] { return sb::AcsParamConfig::getAcsHostAbilityRequest(host, g); }, kPublic, 114,
                     host.name()),
            rootRead("face reader capability", [&] { return sb::AcsParamConfig::getFaceCardReaderAbilityRequest(readerNo, g); },
                     kPublic, 123, readerNo.name()),
            rootRead("door capability", [&] { return sb::AcsParamConfig::getAcsDoorAbilityRequest(door, g, 2); }, kPublic, 103,
                     "Door", "2"),
            rootRead("reader capability", [&] { return sb::AcsParamConfig::getCardReaderAbilityRequest(reader, g, 1); },
                     kPublic, 104, reader.name(), "1"),
            rootRead("reader capability, second", [&] { return sb::AcsParamConfig::getCardReaderAbility(reader, g, 1); },
                     kPublic, 125, reader.name(), "1"),
            rootRead("verify types", [&] { return sb::CardReaderAuth::getCardReaderAuthAbilityRequest(verifyPlan, g, -3); },
                     kPublic, 109, "CardReaderVerifyTypePlan", "-3"),
            rootRead("common capability", [&] { return sb::CGetAcsCommonCap::request(acs, g, nodes); }, kPublic, 115,
                     "AcsAbility", "", acsCapQuery),
            rootRead("common capability inside", [&] { return sb::CGetAcsCommonCap::requestInternal(acs, g, {}); }, kInternal,
                     115, "AcsAbility", "", R"({"getAcsCap":{"matchNodeList":[]}})"),
            rootRead("capture", [&] { return sb::CGetCaptureAbility::request(capture, g); }, kPublic, 207,
                     "JpegCaptureAbility"),
            rootRead("work status", [&] { return sb::CGetAcsWorkStatus::request(work, g); }, kPublic, 2103, "AcsWorkStatus"),
            rootRead("intercom", [&] { return sb::IntercomParamConfig::getIntercomDeviceInfo(intercom, g); }, kPublic, 2138,
                     "intercomParamConfig"),
            rootRead("intercom status",
                     [&] { return sb::IntercomParamConfig::getIntercomDeviceWorkStatusAbility(workStatus, g); }, kPublic, 2148,
                     "WorkStatus"),
            rootRead("intercom capability", [&] { return sb::CGetIntercomCommonCap::request(intercomCap, g); }, kPublic, 119,
                     "CommonIntercomAbility"),
            rootRead("total", [&] { return sb::accessCapabilityComm::requestTotalCapability(total, g, error); }, kInternal, 110,
                     "AccessControl"),
            rootRead("acs", [&] { return sb::accessCapabilityComm::requestAcsCapability(acs, g); }, kInternal, 100,
                     "AcsAbility"),
            rootRead("person", [&] { return sb::accessCapabilityComm::requestPersonCapability(person, g); }, kInternal, 203,
                     "UserInfo"),
            rootRead("card", [&] { return sb::accessCapabilityComm::requestCardCapability(card, g); }, kInternal, 202,
                     "CardInfo"),
            rootRead("total public", [&] { return sb::accessCapabilityCommExtrnal::requestTotalCapability(total, g); }, kPublic,
                     110, "AccessControl"),
            rootRead("acs public", [&] { return sb::accessCapabilityCommExtrnal::requestAcsCapability(acs, g); }, kPublic, 100,
                     "AcsAbility"),
            rootRead("person public", [&] { return sb::accessCapabilityCommExtrnal::requestPersonCapability(person, g); },
                     kPublic, 203, "UserInfo"),
            rootRead("relay", [&] { return sb::LadderControlRelay::getLadderControlRelayCfg(relay, g, 3); }, kPublic, 2214,
                     "LadderControlRelay", "3"),
            rootRead("outdoor unit", [&] { return sb::DialLogComm::getOutDoorUnitInfo(outdoor, device); }, kPublic, 2135,
                     "outDoorUnitInfo"),
            rootRead("gateway capability", [&] { return sb::DialLogComm::getKorvaControlGatewayCap(gateway, device); },
                     kPublic, 1304, "RemoteControlDoor"),
            rootRead("anti-passback", [&] { return sb::AcsGetSubmarineBackCapConfig::getSubmarineBackCapRequest(sbc, g); },
                     kPublic, 1307, "SubmarineBack"),
            rootRead("mode", [&] { return sb::AcsGetSubmarineBackCapConfig::getSubmarineBackModeCapRequest(sbm, g); }, kPublic,
                     1308, "SubmarineBackMode"),
            rootRead("host info", [&] { return sb::AcsGetSubmarineBackCapConfig::getSubmarineBackHostInfoCapRequest(sbh, g); },
                     kPublic, 1309, "SubmarineBackHostInfo"),
            rootRead("across host", [&] { return sb::AcsGetSubmarineBackCapConfig::getReaderAcrossHostCapRequest(rah, g); },
                     kPublic, 1310, "ReaderAcrossHost"),
            rootRead("server", [&] { return sb::AcsGetSubmarineBackCapConfig::getServerDeviceCapRequest(sdc, g); }, kPublic,
                     1311, "ServerDevice"),
            rootRead("start reader", [&] { return sb::AcsGetSubmarineBackCapConfig::getStartReaderInfoCapRequest(sri, g); },
                     kPublic, 1312, "StartReaderInfo"),
            rootRead("readers", [&] { return sb::AcsGetSubmarineBackCapConfig::getSubmarineBackReaderCapRequest(sbr, g); },
                     kPublic, 1313, "SubmarineBackReader"),
            rootRead("clear card record", [&] { return sb::AcsGetSubmarineBackCapConfig::getClearCardRecordCapRequest(ccr, g); },
                     kPublic, 1315, "ClearCardRecord"),
            documentRead<p::WiegandRuleCfgAbility>(
                "Wiegand rules", [](p::WiegandRuleCfgAbility& o) { return sb::AcsCustomWiegandConfig::getWiegandRuleCfgCap(o, g); },
                kPublic, 1316),
            documentRead<p::CustomPersonnelTypeCap>(
                "custom types", [](p::CustomPersonnelTypeCap& o) { return sb::CSetCustomType::getCustomTypeCap(o, g); }, kInternal,
                1317),
            documentWrite<p::CustomTypeCfg>(
                "set custom type", [](const p::CustomTypeCfg& i) { return sb::CSetCustomType::request(i, g); }, kInternal, 4169,
                "", acstest::Root::without, acstest::Reply::acknowledged),
            documentRead<p::EventCardLinkageCfg>(
                "linkage", [](p::EventCardLinkageCfg& o) { return sb::EventCardLinkage::requestGET(o, g, 12); }, kPublic, 2201,
                "12"),
            {"clear linkage", [] { return sb::EventCardLinkage::requestClear(g); }, kPublic, 2, dag(4155), reads()},
        },
        sbtest::kFailurePaths);
    EXPECT_EQ(error, "kept");
}

TEST_F(DeviceCommands, EachWriteSendsItsCommandAndPayload) {
    p::LadderControlRelay relay;
    p::ResourceControl resource;
    resource.resourceNo = -1;
    p::RemoteControlGateway remote;
    p::NoticeInfo notice;
    p::WiegandModifyParam wiegand;
    std::string device = g;
    runTable(
        {
            {"relay", [&] { return sb::LadderControlRelay::setLadderControlRelayCfg(g, relay, 3); }, kPublic, 2,
             dag(4251, "3", sbtest::underRoot(relay)), reads()},
            {"resource control", [&] { return sb::DialLogComm::resourceControlGateway(resource, device); }, kPublic, 2,
             dag(4220, "", sbtest::underRoot(resource)), reads()},
            {"gateway", [&] { return sb::DialLogComm::remoteControlGateway(remote, device); }, kPublic, 2,
             dag(4221, "", sbtest::underRoot(remote)), reads()},
            {"Farlink gateway", [&] { return sb::DialLogComm::farlinkKorvaControlGateway(resource, device); }, kPublic, 2,
             dag(4230, "-1", sbtest::underRoot(resource)), reads()},
            {"notice", [&] { return sb::NoticeLogComm::sendNotice(notice, device); }, kPublic, 2,
             dag(4222, "", sbtest::underRoot(notice)), reads()},
            {"custom Wiegand", [&] { return sb::AcsCustomWiegandConfig::setAcsChannelControlParamRequest(wiegand, g); },
             kInternal, 2, dag(4208, "", sbtest::underRoot(wiegand)), command()},
        },
        sbtest::kFailurePaths);
}

TEST_F(DeviceCommands, CrossDeviceSettersHandBackTheLastErrorOnlyWhenTheyFail) {
    p::AntiSubMarineBack back;
    p::AntiHost host;
    p::HostInfo info;
    p::AntiCardReaderInfo first;
    p::AntiHostCardReader next;
    p::ClearCardRecord clear;
    using Setter = std::function<bool(p::MultiAntiBackReturn&)>;
    using S = sb::AcsSetCrossDeviceAntiBackConfig;
    const std::vector<std::pair<Setter, std::string>> setters = {
        {[&](p::MultiAntiBackReturn& r) { return S::setAcsCrossDeviceAntiBackParamRequest(back, g, r); }, dag(4211, "", sbtest::underRoot(back))},
        {[&](p::MultiAntiBackReturn& r) { return S::setAcsCrossDeviceAntiBackModeRequest(back, g, r); }, dag(4209, "", sbtest::underRoot(back))},
        {[&](p::MultiAntiBackReturn& r) { return S::setAcsCrossDeviceAntiBackInfoRequest(back, g, r); }, dag(4212, "", sbtest::underRoot(back))},
        {[&](p::MultiAntiBackReturn& r) { return S::setAcsReaderAcrossHost(host, g, r); }, dag(4210, "", sbtest::underRoot(host))},
        {[&](p::MultiAntiBackReturn& r) { return S::setAcsCrossDeviceHostInfo(info, g, r); }, dag(4215, "", sbtest::underRoot(info))},
        {[&](p::MultiAntiBackReturn& r) { return S::setAcsCrossDeviceFirstCardReaderInfo(first, g, r); }, dag(4213, "", sbtest::underRoot(first))},
        {[&](p::MultiAntiBackReturn& r) { return S::setAcsCrossDeviceNextReaderInfo(next, g, r); }, dag(4216, "", sbtest::underRoot(next))},
        {[&](p::MultiAntiBackReturn& r) { return S::setClearCardRecord(clear, g, r); }, dag(4218, "", sbtest::underRoot(clear))},
        {[&](p::MultiAntiBackReturn& r) { return S::setClearSubmarineBack(g, r); }, dag(4217)},
    };
    for (const auto& s : setters) {
        p::MultiAntiBackReturn result;
        result.firstCode = 11;
        result.bSuccess = true;
        replyData("{}", "9-9");
        EXPECT_TRUE(s.first(result));
        EXPECT_EQ(last().params.url, kInternal);
        EXPECT_TRUE(sbtest::JsonEquals(last().params.body, s.second));
        EXPECT_EQ(result.firstCode, 11);

        fail(Keel::Error::ErrorCode(3, 7));
        EXPECT_FALSE(s.first(result));
        EXPECT_EQ(result.firstCode, 3);
        EXPECT_EQ(result.secondCode, 7);
        EXPECT_TRUE(result.bSuccess);
    }
}

TEST_F(DeviceCommands, LinkageWriteTakesAResultDocumentOrADeviceStatus) {
    struct Case {
        std::string answer;
        bool result;
        bool filled;
    };
    for (const Case& c : std::vector<Case>{
             {R"({"ReturnRst":{"OperateCommand":4201,"InterfaceResultList":[{"SingleResult":"ok"}]}})", true, true},
             {R"({"statusCode":1,"errorCode":1})", true, false},
             {R"({"errorCode":0})", true, false},
             {R"({"errorCode":4})", false, false},
             {R"({"statusString":"OK"})", true, false},
             {"", true, false},
             {"busy", false, false},
         }) {
        p::EventCardLinkageCfg cfg;
        cfg.setDocument(R"({"x":1})");
        p::ReturnRst result;
        replyData(answer(c.answer));
        EXPECT_EQ(sb::EventCardLinkage::requestSET(cfg, g, -1, result), c.result) << c.answer;
        EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dag(4201, "-1", R"({"eventCardLinkageCfg":{"x":1}})")));
        EXPECT_EQ(result.OperateCommand == 4201, c.filled) << c.answer;
    }
    p::EventCardLinkageCfg cfg;
    p::ReturnRst result;
    fail();
    EXPECT_FALSE(sb::EventCardLinkage::requestSET(cfg, g, 1, result));
    reply("no json");
    EXPECT_FALSE(sb::EventCardLinkage::requestSET(cfg, g, 1, result));
}

TEST_F(DeviceCommands, LadderCapabilityLogsOnlyTheAnswersLength) {
    p::LadderControlRelayCapability cap;
    sbtest::CapturingLog log;
    replyData(answer(R"({"ladderControlRelayCapability":{"secret":"s3"}})"));
    EXPECT_TRUE(sb::LadderControlRelay::getLadderControlRelayCap(cap, g));
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dag(2291)));
    EXPECT_TRUE(log.contains("bytes"));
    EXPECT_FALSE(log.contains("s3"));
}

TEST_F(DeviceCommands, TotalCapabilityHandsBackTheCodeOfAFailedExchange) {
    p::AccessControl total;
    std::string error = "kept";
    failWithBody(sbtest::envelope("{}", "2-5"));
    EXPECT_FALSE(sb::accessCapabilityComm::requestTotalCapability(total, g, error));
    EXPECT_EQ(error, "2-5");
    error = "kept";
    failWithBody("");
    EXPECT_FALSE(sb::accessCapabilityComm::requestTotalCapability(total, g, error));
    EXPECT_EQ(error, "kept");
    replyData(answer(R"({"AccessControl":{}})"), "1-1");
    EXPECT_TRUE(sb::accessCapabilityComm::requestTotalCapability(total, g, error));
    EXPECT_EQ(error, "kept");
}

TEST_F(DeviceCommands, StubsSendNothing) {
    p::CardReadMode mode;
    p::DoorStatusPlan plan;
    EXPECT_FALSE(sb::CGetCardReadMode::getCardReadMode(mode));
    EXPECT_FALSE(sb::ACDoorPlan::getDoorStatusAbilityRequest(plan, g, 1));
    EXPECT_TRUE(requests().empty());
}

TEST_F(DeviceCommands, FaceLibraryAndAlgorithmDocumentsComeWithoutRoot) {
    p::FDLibCapabilityData faceLibrary;
    p::ALgorithmsInfoData algorithms;
    replyData(answer(R"({"statusCode":1})"));
    EXPECT_TRUE(sb::CGetFDLibCapability::request(faceLibrary, g));
    EXPECT_EQ(last().params.url, kInternal);
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dag(120)));
    replyData(answer("{}"));
    EXPECT_TRUE(sb::CGetALgorithmInfo::request(algorithms, g));
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dag(121)));
    replyData(answer(""));
    EXPECT_FALSE(sb::CGetALgorithmInfo::request(algorithms, g));
}

TEST_F(DeviceCommands, DeviceListSendsTheConditionAndReadsTheWholeAnswer) {
    p::DeviceListCond cond;
    p::SubDeviceRsp result;
    replyData(answer(R"({"SearchResult":{}})"));
    EXPECT_TRUE(sb::CGetDeviceList::getDeviceList(cond, result, g));
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dag(8255, "", sbtest::underRoot(cond))));
}

// ---- batch pass-through ----

TEST_F(DeviceCommands, BatchEntriesHandBackTheCode) {
    p::BatchPassThroughReq request;
    const std::string data = R"({"batchPassThroughRsp":{"guid":"t1","isFinish":true}})";
    struct Case {
        const char* code;
        bool result;
    };
    for (const Case& c : std::vector<Case>{{"0-3", false}, {"4-0", true}, {"0-0", true}}) {
        p::BatchPassThroughRspData reply;
        std::string text;
        replyData(data, c.code);
        EXPECT_EQ(sb::accessParamComm::batchPassThroughRequest(request, "d 1", reply, text), c.result) << c.code;
        EXPECT_EQ(last().params.url, "/vireo/v1/internal/deviceManagement/devices/d%201/batchPassThrough");
        EXPECT_EQ(text, c.code);
        EXPECT_EQ(reply.batchPassThroughRsp.guid, "t1");

        Keel::Error::ErrorCode code;
        replyData(data, c.code);
        EXPECT_EQ(sb::accessParamComm::batchPassThroughRequestExternal(reply, code, request, "d"), c.result);
        EXPECT_EQ(last().params.url, "/vireo/v1/deviceManagement/devices/d/batchPassThrough");
        EXPECT_EQ(protocol::ErrorCode2Str(code), c.code);
    }

    p::BatchPassThroughRspData reply;
    reply.batchPassThroughRsp.guid = "old";
    std::string text;
    TransportTest::reply("not json");
    EXPECT_FALSE(sb::accessParamComm::batchPassThroughRequest(request, "d", reply, text));
    EXPECT_EQ(text, "1-7");
    EXPECT_EQ(reply.batchPassThroughRsp.guid, "old");

    failWithBody(sbtest::envelope(data, "0-0"));
    Keel::Error::ErrorCode code;
    EXPECT_FALSE(sb::accessParamComm::batchPassThroughRequestExternal(reply, code, request, "d"));
    EXPECT_EQ(code, Keel::Error::ErrorCode(7, 9));
    EXPECT_EQ(reply.batchPassThroughRsp.guid, "t1");
}

// ---- schedules and door plans ----

struct WeekPlanCfg : p::ScheduleDocument {
    WeekPlanCfg() : p::ScheduleDocument("WeekPlanCfg") {}
};

TEST_F(DeviceCommands, ScheduleCommandsSendTheRecordAndNeedCodeZero) {
    WeekPlanCfg plan;
    plan.planNo = -3;
    plan.setDocument(R"({"enable":true})");
    std::string error = "kept";
    replyData("{}");
    EXPECT_TRUE(sb::accessParamComm::setSchedule(4125, &plan, g, error));
    EXPECT_EQ(last().params.url, kInternal);
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dag(4125, "-3", R"({"weekPlanCfg":{"enable":true}})")));
    replyData("{}");
    EXPECT_TRUE(sb::accessParamComm::setSchedule(4127, &plan, g, error));
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dag(4127)));
    EXPECT_EQ(error, "kept");

    for (const char* code : {"0-9", "2-0"}) {
        replyData("{}", code);
        EXPECT_FALSE(sb::accessParamComm::setSchedule(4123, &plan, g, error));
        EXPECT_EQ(error, code);
    }
    failWithBody(sbtest::envelope("{}", "5-6"));
    EXPECT_FALSE(sb::accessParamComm::setSchedule(4124, &plan, g, error));
    EXPECT_EQ(error, "5-6");
    error = "kept";
    reply("no json");
    EXPECT_FALSE(sb::accessParamComm::setSchedule(4124, &plan, g, error));
    EXPECT_EQ(error, "kept");

    const std::size_t sent = requests().size();
    EXPECT_FALSE(sb::accessParamComm::setSchedule(4123, nullptr, g, error));
    EXPECT_FALSE(sb::ACDoorPlan::setDoorPlan(4107, nullptr, g, "c"));
    EXPECT_EQ(requests().size(), sent);
}

TEST_F(DeviceCommands, DoorPlansAndDoorStatus) {
    WeekPlanCfg plan;
    replyData("{}", "3-3");
    EXPECT_TRUE(sb::ACDoorPlan::setDoorPlan(4131, &plan, g, "c"));
    EXPECT_EQ(last().params.url, kPublic);
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dag(4131, "c", R"({"weekPlanCfg":{}})")));
    replyData("{}");
    EXPECT_TRUE(sb::ACDoorPlan::setDoorPlan(4107, &plan, g, "c"));
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dag(4107, "c")));

    std::string text = "old";
    replyData(answer("raw answer"));
    EXPECT_TRUE(sb::ACDoorPlan::getDoorStatusInfo(2133, text, g, "1"));
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dag(2133, "1")));
    EXPECT_EQ(text, "raw answer");
    replyData("{}");
    EXPECT_TRUE(sb::ACDoorPlan::getDoorStatusInfo(2133, text, g, "1"));
    EXPECT_EQ(text, "");
}

}  // namespace
