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

using acstest::documentRead;
using acstest::documentWrite;
using acstest::kGuid;
using acstest::kInternal;
using acstest::kPublic;
using acstest::withoutRoot;
using sbtest::command;
using sbtest::dagBody;
using sbtest::dagData;
using sbtest::formatted;
using sbtest::reads;
using sbtest::RequestCase;
using sbtest::underRoot;
namespace p = protocol;
namespace sb = svcbridge;

namespace {

// Besides tables, the tests here script single exchanges: replyData, reply, fail or failWithBody
// sets up the outcome first, the call under test consumes it, and last() then shows the request
// that went out. A call made before its outcome is scripted would not meet the answer meant for
// it.
class DeviceCommands : public sbtest::RequestTableTest {};

const std::string g = kGuid;

// A read of one of the library's device documents: the device answers `answer`, and `check` looks at
// what the caller's record took from it.
RequestCase documentAnswer(const char* label, std::function<bool()> call, const std::string& path, int command,
                           const std::string& answer, std::function<void()> check, const std::string& condition = "",
                           const std::string& payload = "") {
    // The condition and payload come last because few rows need them, and the payload must already
    // be in the form dagBody expects, as acsCapQuery is. Inside this function the parameter named
    // command hides the imported sbtest::command.
    return {label, std::move(call), path, 2, dagBody(command, condition, payload),
            reads(dagData(answer), std::move(check))};
}

// Each row scripts an answer with one telling value and checks that the value reached the right
// field, since these records have typed members instead of one stored document. For "host
// capability" the nested opt "1,2" must arrive in host.voicePrompt.opt. The last rows use the
// whole-document helpers for records that keep their document as it came.
TEST_F(DeviceCommands, EachReadOfALibraryDocumentSendsItsCommand) {
    // The rows capture these records by reference, so they must outlive runTable. The table's
    // checks don't reset them, unlike documentRead, which assigns a fresh record after its check.
    // A new row that reuses a record needs a value of its own: acs is read four times and expects
    // 3, 4, 5 and 6.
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
    // A modifiable copy of the device id. The DialLogComm rows are given this string, while the
    // other rows pass the constant g.
    std::string device = g;
    // A starting text that requestTotalCapability could overwrite. It is looked at once, after the
    // whole table has run.
    std::string error = "kept";
    // The query lists one entry per requested node in the given order. The repeated "a" and the
    // blank one both stay, so the three nodes below must give three entries; dropping duplicates
    // or blanks would break the row.
    const std::string acsCapQuery =
        formatted(R"({"getAcsCap":{"matchNodeList":[{"matchNode":"a"},{"matchNode":"a"},{"matchNode":""}]}})");
    // This list belongs to the public row. The internal row passes an empty list instead and
    // expects "matchNodeList":[], so the key has to be present even when there is nothing to ask
    // for.
    const std::vector<std::string> nodes = {"a", "a", ""};
    // Records that two rows read take another value in each, so that a row whose read did nothing fails.
    runTable(
        {
            documentAnswer(
                "host capability", [&] { return sb::AcsParamConfig::getAcsHostAbilityRequest(host, g); }, kPublic, 114,
                R"({"AcsHostCfg":{"voicePrompt":{"opt":"1,2"}}})", [&] { EXPECT_EQ(host.voicePrompt.opt, "1,2"); }),
            documentAnswer(
                "face reader capability",
                [&] { return sb::AcsParamConfig::getFaceCardReaderAbilityRequest(readerNo, g); }, kPublic, 123,
                R"({"cardReaderNo":{"min":1,"max":4}})", [&] { EXPECT_EQ(readerNo.max, 4); }),
            documentAnswer(
                "door capability", [&] { return sb::AcsParamConfig::getAcsDoorAbilityRequest(door, g, 2); }, kPublic,
                103, R"({"Door":{"doorName":{"min":1,"max":32}}})", [&] { EXPECT_EQ(door.doorName.max, 32); }, "2"),
            documentAnswer(
                "reader capability", [&] { return sb::AcsParamConfig::getCardReaderAbilityRequest(reader, g, 1); },
                kPublic, 104, R"({"CardReaderCfg":{"swipeInterval":{"min":1,"max":9}}})",
                [&] { EXPECT_EQ(reader.swipeInterval.max, 9); }, "1"),
            documentAnswer(
                "reader capability, second", [&] { return sb::AcsParamConfig::getCardReaderAbility(reader, g, 1); },
                kPublic, 125, R"({"CardReaderCfg":{"swipeInterval":{"min":1,"max":8}}})",
                [&] { EXPECT_EQ(reader.swipeInterval.max, 8); }, "1"),
            documentAnswer(
                "verify types", [&] { return sb::CardReaderAuth::getCardReaderAuthAbilityRequest(verifyPlan, g, -3); },
                kPublic, 109, R"({"CardReaderVerifyTypePlan":{"WeekPlan":{"maxDaySegment":"8"}}})",
                [&] { EXPECT_EQ(verifyPlan.weekPlan.maxDaySegment, "8"); }, "-3"),
            documentAnswer(
                "common capability", [&] { return sb::CGetAcsCommonCap::request(acs, g, nodes); }, kPublic, 115,
                R"({"AcsAbility":{"alarmInNum":3}})", [&] { EXPECT_EQ(acs.alarmInNum, 3); }, "", acsCapQuery),
            documentAnswer(
                "common capability inside", [&] { return sb::CGetAcsCommonCap::requestInternal(acs, g, {}); },
                kInternal, 115, R"({"AcsAbility":{"alarmInNum":4}})", [&] { EXPECT_EQ(acs.alarmInNum, 4); }, "",
                formatted(R"({"getAcsCap":{"matchNodeList":[]}})")),
            documentAnswer(
                "capture", [&] { return sb::CGetCaptureAbility::request(capture, g); }, kPublic, 207,
                R"({"JpegCaptureAbility":{"channelNO":"2"}})", [&] { EXPECT_EQ(capture.channelNO, "2"); }),
            documentAnswer(
                "work status", [&] { return sb::CGetAcsWorkStatus::request(work, g); }, kPublic, 2103,
                R"({"AcsWorkStatus":{"cardNum":7}})", [&] { EXPECT_EQ(work.cardNum, 7); }),
            documentAnswer(
                "intercom", [&] { return sb::IntercomParamConfig::getIntercomDeviceInfo(intercom, g); }, kPublic, 2138,
                R"({"intercomParamConfig":{"unitType":2}})", [&] { EXPECT_EQ(intercom.unitType, 2); }),
            documentAnswer(
                "intercom status",
                [&] { return sb::IntercomParamConfig::getIntercomDeviceWorkStatusAbility(workStatus, g); }, kPublic,
                2148, R"({"WorkStatus":{"lockStatusList":{"node":{"lockStatus":{"opt":"open"}}}}})",
                [&] { EXPECT_EQ(workStatus.lockStatusList.node.lockStatus.opt, "open"); }),
            documentAnswer(
                "intercom capability", [&] { return sb::CGetIntercomCommonCap::request(intercomCap, g); }, kPublic, 119,
                R"({"CommonIntercomAbility":{"SendCardCap":{"enable":1}}})",
                [&] { EXPECT_TRUE(intercomCap.sendCardCap.enable); }),
            documentAnswer(
                "total", [&] { return sb::accessCapabilityComm::requestTotalCapability(total, g, error); }, kInternal,
                110, R"({"AccessControl":{"isSupportUserInfo":"true"}})",
                [&] { EXPECT_EQ(total.isSupportUserInfo, "true"); }),
            documentAnswer(
                "acs", [&] { return sb::accessCapabilityComm::requestAcsCapability(acs, g); }, kInternal, 100,
                R"({"AcsAbility":{"alarmInNum":5}})", [&] { EXPECT_EQ(acs.alarmInNum, 5); }),
            documentAnswer(
                "person", [&] { return sb::accessCapabilityComm::requestPersonCapability(person, g); }, kInternal, 203,
                R"({"UserInfo":{"maxBelongGroup":4}})", [&] { EXPECT_EQ(person.maxBelongGroup, 4); }),
            documentAnswer(
                "card", [&] { return sb::accessCapabilityComm::requestCardCapability(card, g); }, kInternal, 202,
                R"({"CardInfo":{"supportFunction":{"@opt":"get,put"}}})",
                [&] { EXPECT_EQ(card.supportFunction.opt, "get,put"); }),
            documentAnswer(
                "total public", [&] { return sb::accessCapabilityCommExtrnal::requestTotalCapability(total, g); },
                kPublic, 110, R"({"AccessControl":{"isSupportUserInfo":"public"}})",
                [&] { EXPECT_EQ(total.isSupportUserInfo, "public"); }),
            documentAnswer(
                "acs public", [&] { return sb::accessCapabilityCommExtrnal::requestAcsCapability(acs, g); }, kPublic,
                100, R"({"AcsAbility":{"alarmInNum":6}})", [&] { EXPECT_EQ(acs.alarmInNum, 6); }),
            documentAnswer(
                "person public", [&] { return sb::accessCapabilityCommExtrnal::requestPersonCapability(person, g); },
                kPublic, 203, R"({"UserInfo":{"maxBelongGroup":5}})", [&] { EXPECT_EQ(person.maxBelongGroup, 5); }),
            documentAnswer(
                "relay", [&] { return sb::LadderControlRelay::getLadderControlRelayCfg(relay, g, 3); }, kPublic, 2214,
                R"({"LadderControlRelay":{"nonStopFloorEnabled":1}})", [&] { EXPECT_TRUE(relay.nonStopFloorEnabled); },
                "3"),
            documentAnswer(
                "outdoor unit", [&] { return sb::DialLogComm::getOutDoorUnitInfo(outdoor, device); }, kPublic, 2135,
                R"({"outDoorUnitInfo":{"buildingNumber":12}})", [&] { EXPECT_EQ(outdoor.buildingNumber, 12); }),
            documentAnswer(
                "gateway capability", [&] { return sb::DialLogComm::getKorvaControlGatewayCap(gateway, device); },
                kPublic, 1304, R"({"RemoteControlDoor":{"cmd":{"opt":"open,close"}}})",
                [&] { EXPECT_EQ(gateway.cmd.opt, "open,close"); }),
            documentAnswer(
                "anti-passback", [&] { return sb::AcsGetSubmarineBackCapConfig::getSubmarineBackCapRequest(sbc, g); },
                kPublic, 1307, R"({"SubmarineBack":{"enabled":{"opt":"true,false"}}})",
                [&] { EXPECT_EQ(sbc.enabled.opt, "true,false"); }),
            documentAnswer(
                "mode", [&] { return sb::AcsGetSubmarineBackCapConfig::getSubmarineBackModeCapRequest(sbm, g); },
                kPublic, 1308, R"({"SubmarineBackMode":{"sectionID":{"min":1,"max":8}}})",
                [&] { EXPECT_EQ(sbm.sectionID.max, 8); }),
            documentAnswer(
                "host info",
                [&] { return sb::AcsGetSubmarineBackCapConfig::getSubmarineBackHostInfoCapRequest(sbh, g); }, kPublic,
                1309, R"({"SubmarineBackHostInfo":{"ID":{"min":1,"max":16}}})", [&] { EXPECT_EQ(sbh.ID.max, 16); }),
            documentAnswer(
                "across host", [&] { return sb::AcsGetSubmarineBackCapConfig::getReaderAcrossHostCapRequest(rah, g); },
                kPublic, 1310, R"({"ReaderAcrossHost":{"AcrossHostList":{"size":4}}})",
                [&] { EXPECT_EQ(rah.AcrossHostList.size, 4); }),
            documentAnswer(
                "server", [&] { return sb::AcsGetSubmarineBackCapConfig::getServerDeviceCapRequest(sdc, g); }, kPublic,
                1311, R"({"ServerDevice":{"port":{"min":1,"max":65535}}})", [&] { EXPECT_EQ(sdc.port.max, 65535); }),
            documentAnswer(
                "start reader", [&] { return sb::AcsGetSubmarineBackCapConfig::getStartReaderInfoCapRequest(sri, g); },
                kPublic, 1312, R"({"StartReaderInfo":{"hostNo":{"min":1,"max":3}}})",
                [&] { EXPECT_EQ(sri.hostNo.max, 3); }),
            documentAnswer(
                "readers", [&] { return sb::AcsGetSubmarineBackCapConfig::getSubmarineBackReaderCapRequest(sbr, g); },
                kPublic, 1313, R"({"SubmarineBackReader":{"selfHostNo":{"min":1,"max":2}}})",
                [&] { EXPECT_EQ(sbr.selfHostNo.max, 2); }),
            documentAnswer(
                "clear card record",
                [&] { return sb::AcsGetSubmarineBackCapConfig::getClearCardRecordCapRequest(ccr, g); }, kPublic, 1315,
                R"({"ClearCardRecord":{"clearAllCard":{"opt":"true"}}})",
                [&] { EXPECT_EQ(ccr.clearAllCard.opt, "true"); }),
            documentRead<p::WiegandRuleCfgAbility>(
                "Wiegand rules", "wiegandRuleCfgAbility",
                [](p::WiegandRuleCfgAbility& o) { return sb::AcsCustomWiegandConfig::getWiegandRuleCfgCap(o, g); },
                kPublic, 1316),
            documentRead<p::CustomPersonnelTypeCap>(
                "custom types", "customPersonnelTypeCap",
                [](p::CustomPersonnelTypeCap& o) { return sb::CSetCustomType::getCustomTypeCap(o, g); }, kInternal,
                1317),
            documentWrite<p::CustomTypeCfg>(
                "set custom type", withoutRoot,
                [](const p::CustomTypeCfg& i) { return sb::CSetCustomType::request(i, g); }, kInternal, 4169, "",
                acstest::Reply::acknowledged),
            documentRead<p::EventCardLinkageCfg>(
                "linkage", "eventCardLinkageCfg",
                [](p::EventCardLinkageCfg& o) { return sb::EventCardLinkage::requestGET(o, g, 12); }, kPublic, 2201,
                "12"),
            {"clear linkage", [] { return sb::EventCardLinkage::requestClear(g); }, kPublic, 2, dagBody(4155), reads()},
        },
        sbtest::kFailurePaths);
    // None of the runs in the table may have touched the text. The cases in which it does change
    // have a test of their own further down.
    EXPECT_EQ(error, "kept");
}

// The records are left at their defaults, apart from one number, and most expected payloads are
// built from the same record with underRoot. What these rows pin down is therefore the root key,
// the command and the condition. The spelling of the root matters: LadderControlRelay starts with
// a capital, noticeInfo and wiegandModifyParam do not.
TEST_F(DeviceCommands, EachWriteSendsItsCommandAndPayload) {
    p::LadderControlRelay relay;
    p::ResourceControl resource;
    // The value -1 shows where the number travels. Command 4220 carries it only in the payload and
    // has an empty condition, while 4230 sends the same payload and repeats the number as the
    // condition "-1".
    resource.resourceNo = -1;
    p::RemoteControlGateway remote;
    p::NoticeInfo notice;
    // This record goes out through AcsCustomWiegandConfig, whose method shares its name with the
    // channel controller setter of AcsParamConfig but sends 4208 on the internal path. Its row is
    // also the only one here that expects command() in place of reads().
    p::WiegandModifyParam wiegand;
    std::string device = g;
    runTable(
        {
            {"relay", [&] { return sb::LadderControlRelay::setLadderControlRelayCfg(g, relay, 3); }, kPublic, 2,
             dagBody(4251, "3", formatted(underRoot("LadderControlRelay", relay))), reads()},
            {"resource control", [&] { return sb::DialLogComm::resourceControlGateway(resource, device); }, kPublic, 2,
             dagBody(4220, "", formatted(R"({"ResourceControl":{"resourceNo":-1,"command":"","recvTimeOut":0}})")),
             reads()},
            {"gateway", [&] { return sb::DialLogComm::remoteControlGateway(remote, device); }, kPublic, 2,
             dagBody(4221, "", formatted(underRoot("remoteControlGateway", remote))), reads()},
            {"Farlink gateway", [&] { return sb::DialLogComm::farlinkKorvaControlGateway(resource, device); }, kPublic,
             2, dagBody(4230, "-1", formatted(R"({"ResourceControl":{"resourceNo":-1,"command":"","recvTimeOut":0}})")),
             reads()},
            {"notice", [&] { return sb::NoticeLogComm::sendNotice(notice, device); }, kPublic, 2,
             dagBody(4222, "", formatted(underRoot("noticeInfo", notice))), reads()},
            {"custom Wiegand", [&] { return sb::AcsCustomWiegandConfig::setAcsChannelControlParamRequest(wiegand, g); },
             kInternal, 2, dagBody(4208, "", formatted(underRoot("wiegandModifyParam", wiegand))), command()},
        },
        sbtest::kFailurePaths);
}

// Each setter goes through two exchanges with the same result record: one that is answered and one
// that fails. The record is an output for the failure only, so after a success it must still hold
// what the caller put there.
TEST_F(DeviceCommands, CrossDeviceSettersHandBackTheLastErrorOnlyWhenTheyFail) {
    p::AntiSubMarineBack back;
    p::AntiHost host;
    p::HostInfo info;
    p::AntiCardReaderInfo first;
    p::AntiHostCardReader next;
    p::ClearCardRecord clear;
    using Setter = std::function<bool(p::MultiAntiBackReturn&)>;
    using S = sb::AcsSetCrossDeviceAntiBackConfig;
    // Each entry pairs a call with the body it must send. The first three setters send the same
    // record under the same root and differ only in the command, 4211, 4209 and 4212, so mixing
    // them up shows nowhere else. The last one, 4217, has neither record nor payload.
    const std::vector<std::pair<Setter, std::string>> setters = {
        {[&](p::MultiAntiBackReturn& r) { return S::setAcsCrossDeviceAntiBackParamRequest(back, g, r); },
         dagBody(4211, "", formatted(underRoot("AntiSubMarineBack", back)))},
        {[&](p::MultiAntiBackReturn& r) { return S::setAcsCrossDeviceAntiBackModeRequest(back, g, r); },
         dagBody(4209, "", formatted(underRoot("AntiSubMarineBack", back)))},
        {[&](p::MultiAntiBackReturn& r) { return S::setAcsCrossDeviceAntiBackInfoRequest(back, g, r); },
         dagBody(4212, "", formatted(underRoot("AntiSubMarineBack", back)))},
        {[&](p::MultiAntiBackReturn& r) { return S::setAcsReaderAcrossHost(host, g, r); },
         dagBody(4210, "", formatted(underRoot("AntiHost", host)))},
        {[&](p::MultiAntiBackReturn& r) { return S::setAcsCrossDeviceHostInfo(info, g, r); },
         dagBody(4215, "", formatted(underRoot("HostInfo", info)))},
        {[&](p::MultiAntiBackReturn& r) { return S::setAcsCrossDeviceFirstCardReaderInfo(first, g, r); },
         dagBody(4213, "", formatted(underRoot("AntiCardReaderInfo", first)))},
        {[&](p::MultiAntiBackReturn& r) { return S::setAcsCrossDeviceNextReaderInfo(next, g, r); },
         dagBody(4216, "", formatted(underRoot("AntiHostCardReader", next)))},
        {[&](p::MultiAntiBackReturn& r) { return S::setClearCardRecord(clear, g, r); },
         dagBody(4218, "", formatted(underRoot("ClearCardRecord", clear)))},
        {[&](p::MultiAntiBackReturn& r) { return S::setClearSubmarineBack(g, r); }, dagBody(4217)},
    };
    for (const auto& s : setters) {
        p::MultiAntiBackReturn result;
        // Preset values that no exchange in this loop produces as an error: if a setter wrote a
        // code on success, the 11 would be gone.
        result.firstCode = 11;
        result.bSuccess = true;
        // The answered exchange carries the code "9-9" and still counts as a success. These
        // setters judge by whether the exchange went through, not by the code in the answer.
        replyData("{}", "9-9");
        EXPECT_TRUE(s.first(result));
        EXPECT_EQ(last().params.url, kInternal);
        EXPECT_TRUE(sbtest::JsonEquals(last().params.body, s.second));
        EXPECT_EQ(result.firstCode, 11);

        // The failed exchange leaves error (3, 7), which must come back split into firstCode 3 and
        // secondCode 7.
        fail(Keel::Error::ErrorCode(3, 7));
        EXPECT_FALSE(s.first(result));
        EXPECT_EQ(result.firstCode, 3);
        EXPECT_EQ(result.secondCode, 7);
        // The setter leaves this flag alone even when it fails, so it still has the value set
        // above. Only the returned bool tells the two outcomes apart.
        EXPECT_TRUE(result.bSuccess);
    }
}

// The answer to a linkage write can be a result document, a status document, nothing or plain
// text, and requestSET has to settle on a single bool. Only the result document fills the caller's
// record.
TEST_F(DeviceCommands, LinkageWriteTakesAResultDocumentOrADeviceStatus) {
    // The flag filled says whether the answer's OperateCommand, 4201, reached the result record;
    // result is the bool the call must return.
    struct Case {
        std::string answer;
        bool result;
        bool filled;
    };
    // A statusCode of 1 passes even next to errorCode 1. Without it the errorCode decides, so 0
    // passes and 4 fails. A statusString of "OK" passes, as does an empty answer, but text that
    // isn't JSON, such as "busy", fails.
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
        // A fresh record for each case, so that a 4201 found below can only come from this case's
        // answer and not from the first one.
        p::ReturnRst result;
        replyData(dagData(c.answer));
        EXPECT_EQ(sb::EventCardLinkage::requestSET(cfg, g, -1, result), c.result) << c.answer;
        // The request must look the same whatever the answer turns out to be, including the
        // negative number passed through as the condition "-1".
        EXPECT_TRUE(sbtest::JsonEquals(last().params.body,
                                       dagBody(4201, "-1", formatted(R"({"eventCardLinkageCfg":{"x":1}})"))));
        // Both sides are bools: the record must hold 4201 exactly when the case says it was
        // filled. A status document must leave it alone even though the call returns true.
        EXPECT_EQ(result.OperateCommand == 4201, c.filled) << c.answer;
    }
    p::EventCardLinkageCfg cfg;
    p::ReturnRst result;
    // Two failures outside the device's own answer. First the exchange itself fails; then the
    // reply as a whole isn't JSON, whereas "busy" above was text inside a well-formed reply.
    fail();
    EXPECT_FALSE(sb::EventCardLinkage::requestSET(cfg, g, 1, result));
    reply("no json");
    EXPECT_FALSE(sb::EventCardLinkage::requestSET(cfg, g, 1, result));
}

// The answer carries a marker, "s3", that could reach the log only if the content were written
// there. The log may mention the size, hence the search for "bytes", but not the text itself.
TEST_F(DeviceCommands, LadderCapabilityLogsOnlyTheAnswersLength) {
    p::LadderControlRelayCapability cap;
    // The capture has to exist before the call, or the lines written during the call would be
    // missed.
    sbtest::CapturingLog log;
    replyData(dagData(R"({"ladderControlRelayCapability":{"secret":"s3"}})"));
    EXPECT_TRUE(sb::LadderControlRelay::getLadderControlRelayCap(cap, g));
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dagBody(2291)));
    EXPECT_TRUE(log.contains("bytes"));
    EXPECT_FALSE(log.contains("s3"));
}

// The error text is an output for failures that bring a code with them. Three outcomes are tried:
// a failed exchange with a readable body, one with an empty body, and a success.
TEST_F(DeviceCommands, TotalCapabilityHandsBackTheCodeOfAFailedExchange) {
    p::AccessControl total;
    std::string error = "kept";
    // The exchange fails but its body still holds an envelope, so the code "2-5" can be taken from
    // it and handed back.
    failWithBody(sbtest::envelope("{}", "2-5"));
    EXPECT_FALSE(sb::accessCapabilityComm::requestTotalCapability(total, g, error));
    EXPECT_EQ(error, "2-5");
    error = "kept";
    // With no body there is no code to report, and the caller's text stays as it was. A false
    // result therefore doesn't promise a new code.
    failWithBody("");
    EXPECT_FALSE(sb::accessCapabilityComm::requestTotalCapability(total, g, error));
    EXPECT_EQ(error, "kept");
    // The answered exchange carries "1-1", yet the call succeeds and the code isn't handed back.
    // The text means something only after a false result.
    replyData(dagData(R"({"AccessControl":{}})"), "1-1");
    EXPECT_TRUE(sb::accessCapabilityComm::requestTotalCapability(total, g, error));
    EXPECT_EQ(error, "kept");
}

// Both calls return false without any exchange. No other call is made in this test, so the list of
// requests can be checked for being entirely empty.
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
    // With no root key to look for, even a bare status document is taken as the content and the
    // read succeeds. The reads that need a root, such as the door read, reject the same answer.
    replyData(dagData(R"({"statusCode":1})"));
    EXPECT_TRUE(sb::CGetFDLibCapability::request(faceLibrary, g));
    EXPECT_EQ(last().params.url, kInternal);
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dagBody(120)));
    replyData(dagData("{}"));
    EXPECT_TRUE(sb::CGetALgorithmInfo::request(algorithms, g));
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dagBody(121)));
    // An empty object was accepted just before, but an empty text is no document at all and must
    // fail.
    replyData(dagData(""));
    EXPECT_FALSE(sb::CGetALgorithmInfo::request(algorithms, g));
}

// The condition is wrapped under SearchDescription on the way out, while the answer is read from
// its top level. The result record has a SearchResult member of its own, so that key isn't
// stripped before reading: numOfMatches 2 arrives at result.SearchResult.numOfMatches.
TEST_F(DeviceCommands, DeviceListSendsTheConditionAndReadsTheWholeAnswer) {
    p::DeviceListCond cond;
    p::SubDeviceRsp result;
    replyData(dagData(R"({"SearchResult":{"numOfMatches":2}})"));
    EXPECT_TRUE(sb::CGetDeviceList::getDeviceList(cond, result, g));
    EXPECT_EQ(result.SearchResult.numOfMatches, 2);
    EXPECT_TRUE(
        sbtest::JsonEquals(last().params.body, dagBody(8255, "", formatted(underRoot("SearchDescription", cond)))));
}

// ---- batch pass-through ----

TEST_F(DeviceCommands, BatchEntriesHandBackTheCode) {
    // The request is left at its defaults, since these checks are about the address, the code and
    // the reply. The two entries report the code differently: the internal one as text, the
    // external one as an ErrorCode.
    p::BatchPassThroughReq request;
    const std::string data = R"({"batchPassThroughRsp":{"guid":"t1","isFinish":true}})";
    struct Case {
        const char* code;
        bool result;
    };
    // Only the second number of the code decides: "0-3" fails, while "4-0" and "0-0" pass. The
    // schedule commands below are stricter and reject a nonzero first number as well.
    for (const Case& c : std::vector<Case>{{"0-3", false}, {"4-0", true}, {"0-0", true}}) {
        p::BatchPassThroughRspData reply;
        std::string text;
        replyData(data, c.code);
        EXPECT_EQ(sb::accessParamComm::batchPassThroughRequest(request, "d 1", reply, text), c.result) << c.code;
        // The device id is escaped for the address, so the space in "d 1" becomes %20.
        EXPECT_EQ(last().params.url, "/vireo/v1/internal/deviceManagement/devices/d%201/batchPassThrough");
        // The code is handed back on success as well, unlike the total capability read, which
        // leaves the caller's text alone then.
        EXPECT_EQ(text, c.code);
        // The reply is filled even for "0-3", where the call returns false, so a caller can still
        // look at the device's part of a refused batch.
        EXPECT_EQ(reply.batchPassThroughRsp.guid, "t1");

        Keel::Error::ErrorCode code;
        replyData(data, c.code);
        // This entry takes its outputs first, then the request and the device id, the reverse of
        // the internal one.
        EXPECT_EQ(sb::accessParamComm::batchPassThroughRequestExternal(reply, code, request, "d"), c.result);
        EXPECT_EQ(last().params.url, "/vireo/v1/deviceManagement/devices/d/batchPassThrough");
        EXPECT_EQ(protocol::ErrorCode2Str(code), c.code);
    }

    p::BatchPassThroughRspData reply;
    // An old value in the reply shows whether a reply that can't be read leaves the record alone.
    reply.batchPassThroughRsp.guid = "old";
    std::string text;
    // The local variable named reply hides the fixture's method of that name, so the call has to
    // name the class.
    TransportTest::reply("not json");
    EXPECT_FALSE(sb::accessParamComm::batchPassThroughRequest(request, "d", reply, text));
    // A reply that can't be parsed has no code of its own, and the entry puts "1-7" in its place.
    EXPECT_EQ(text, "1-7");
    EXPECT_EQ(reply.batchPassThroughRsp.guid, "old");

    // The body says "0-0" but the exchange itself failed, and the failure wins: the call returns
    // false with the code (7, 9), not the zero code from the body. The body is still read, so the
    // reply ends up with the guid "t1" in place of "old".
    failWithBody(sbtest::envelope(data, "0-0"));
    Keel::Error::ErrorCode code;
    EXPECT_FALSE(sb::accessParamComm::batchPassThroughRequestExternal(reply, code, request, "d"));
    EXPECT_EQ(code, Keel::Error::ErrorCode(7, 9));
    EXPECT_EQ(reply.batchPassThroughRsp.guid, "t1");
}

// ---- schedules and door plans ----

struct WeekPlanCfg : p::ScheduleDocument {
    // The base gets the name with a capital W, but the payload key checked below is weekPlanCfg,
    // with the first letter in lower case.
    WeekPlanCfg() : p::ScheduleDocument("WeekPlanCfg") {}
};

// The command number decides what setSchedule sends. For 4125 the plan number goes out as the
// condition "-3" and the document as the payload; for 4127 the same plan gives a body with
// neither. The plan is still passed in both cases.
TEST_F(DeviceCommands, ScheduleCommandsSendTheRecordAndNeedCodeZero) {
    WeekPlanCfg plan;
    plan.planNo = -3;
    plan.setDocument(R"({"enable":true})");
    std::string error = "kept";
    replyData("{}");
    EXPECT_TRUE(sb::accessParamComm::setSchedule(4125, &plan, g, error));
    EXPECT_EQ(last().params.url, kInternal);
    EXPECT_TRUE(
        sbtest::JsonEquals(last().params.body, dagBody(4125, "-3", formatted(R"({"weekPlanCfg":{"enable":true}})"))));
    replyData("{}");
    EXPECT_TRUE(sb::accessParamComm::setSchedule(4127, &plan, g, error));
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dagBody(4127)));
    EXPECT_EQ(error, "kept");

    // Both numbers of the code must be zero: "0-9" and "2-0" each make an answered exchange fail,
    // and the code is handed back as text.
    for (const char* code : {"0-9", "2-0"}) {
        replyData("{}", code);
        EXPECT_FALSE(sb::accessParamComm::setSchedule(4123, &plan, g, error));
        EXPECT_EQ(error, code);
    }
    // A failed exchange whose body holds an envelope gives its code, "5-6", just as an answered
    // one with a bad code does.
    failWithBody(sbtest::envelope("{}", "5-6"));
    EXPECT_FALSE(sb::accessParamComm::setSchedule(4124, &plan, g, error));
    EXPECT_EQ(error, "5-6");
    // The text is reset because the last failure changed it. A reply that isn't JSON must then
    // leave it alone, whereas the batch entry reports "1-7" in that situation.
    error = "kept";
    reply("no json");
    EXPECT_FALSE(sb::accessParamComm::setSchedule(4124, &plan, g, error));
    EXPECT_EQ(error, "kept");

    // Requests have already gone out in this test, so the count is compared. A null plan is
    // refused before anything is sent, even for 4107, a command that sends no record when it does
    // get a plan.
    const std::size_t sent = requests().size();
    EXPECT_FALSE(sb::accessParamComm::setSchedule(4123, nullptr, g, error));
    EXPECT_FALSE(sb::ACDoorPlan::setDoorPlan(4107, nullptr, g, "c"));
    EXPECT_EQ(requests().size(), sent);
}

// Door plans go to the public path and take their condition from the caller, not from the plan
// number. As with schedules, the command decides whether the record is sent: 4131 carries it, 4107
// does not.
TEST_F(DeviceCommands, DoorPlansAndDoorStatus) {
    WeekPlanCfg plan;
    // The code "3-3" doesn't make setDoorPlan fail, whereas setSchedule would return false for it.
    // Sharing one result check between the two would break one of these tests.
    replyData("{}", "3-3");
    EXPECT_TRUE(sb::ACDoorPlan::setDoorPlan(4131, &plan, g, "c"));
    EXPECT_EQ(last().params.url, kPublic);
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dagBody(4131, "c", formatted(R"({"weekPlanCfg":{}})"))));
    replyData("{}");
    EXPECT_TRUE(sb::ACDoorPlan::setDoorPlan(4107, &plan, g, "c"));
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dagBody(4107, "c")));

    std::string text = "old";
    // The answer isn't JSON, and it must come back word for word, since this call hands over the
    // device's text without reading it.
    replyData(dagData("raw answer"));
    EXPECT_TRUE(sb::ACDoorPlan::getDoorStatusInfo(2133, text, g, "1"));
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dagBody(2133, "1")));
    EXPECT_EQ(text, "raw answer");
    // The reply has no device text in it. The call still succeeds, but it must empty the caller's
    // string so that the previous answer isn't taken for a new one.
    replyData("{}");
    EXPECT_TRUE(sb::ACDoorPlan::getDoorStatusInfo(2133, text, g, "1"));
    EXPECT_EQ(text, "");
}

}  // namespace
