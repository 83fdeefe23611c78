// Radar requests: numbered device commands through the pass-through, with their condition and
// document, and the device's answer read into the caller's record.
#include <functional>
#include <iterator>

#include "Application/EMap/EmapRadarElementComm.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

using sbtest::dagBody;
using sbtest::dagData;
using sbtest::formatted;
using svcbridge::CEmapRadarElementComm;

namespace {

// Radar commands share this one path, so what tells them apart is the command number, condition
// and document in the body.
const std::string kPath = "/vireo/v1/deviceManagement/devices/r1/dagPassThrough";

}  // namespace

// Tests radar calls at two levels. The request goes to the service as a pass-through body built by
// dagBody from a command number, a condition and a document. The device's answer comes back as a
// document inside the service's reply, which dagData imitates. Since the settings travel inside a
// pass-through too, their rows expect method 2 just like the queries.
class RadarRequests : public sbtest::RequestTableTest {};

// Each call gets its own record, captured by reference, so a row's check cannot pass on a value
// that another row's reply left behind.
TEST_F(RadarRequests, CommandsConditionsAndDocuments) {
    std::string guid = "r1";
    protocol::DetectInfoCapData cap;
    protocol::DetectInfoData info;
    protocol::ZoneDrawingMode mode;
    protocol::ZoneDrawingMode modeIn;
    // A value other than the default, so the expected document shows that the caller's record is
    // what gets sent.
    modeIn.mode_ = "polygon";
    protocol::ZoneListData zones;
    protocol::ZoneIn zone;
    // The zone's id (2) differs from the number passed to setRadarZoneInfo (-3), which keeps the
    // document's content and the command's condition apart in the expected body.
    zone.id = 2;
    protocol::VirtualSceneryMarkCfgData areas;
    protocol::VirtualSceneryMarkCfg areaCfg;
    protocol::VirtualSceneryMarkCfgDataCap areaCap;
    protocol::LandformsLearningDataCap landCap;
    protocol::LandformsLearningDataRe land;
    protocol::SubSysListData arming;
    protocol::DisplayMode display;
    protocol::VideoLinkageDataRe linkage;
    protocol::VideoLinkage linkageIn;
    protocol::VideoLinkageEnable enable;
    protocol::EnvironmentLearningDataRe environment;
    protocol::EnvironmentManualLearningCapData environmentCap;
    protocol::LearningStatusData status;
    protocol::AlarmLineCapData lineCap;
    protocol::AlarmRuleCapData ruleCap;
    using sbtest::reads;
    // Shorthand for commands that carry neither condition nor document.
    const auto doc = [](int c) { return dagBody(c); };

    // A numeric argument becomes the condition as text, sign included: -3 is sent as "-3". Command
    // 10017 appears twice: setPresetPointSetting sends the whole linkage record with its preset
    // lists, setPresetPointEnable just linkage, alarmLine and presetEnabled. setFalseAlarmAreaCap
    // reads in spite of its name. Some numbers lose their fraction on reading: a pitchangle of
    // 12.8 arrives as 12 and a learningTime of 30.7 as 30.
    runTable({
        {"detection capability", [&] { return CEmapRadarElementComm::getDetectCap(cap, guid); }, kPath, 2, doc(10019),
         reads(dagData(R"({"DetectInfoCap":{"angle":{"@min":-60,"@max":60}}})"),
               [&] { EXPECT_EQ(cap.DetectInfoCap.angle.min, -60.0); })},
        {"detection settings", [&] { return CEmapRadarElementComm::getDetectInfoCfg(info, guid); }, kPath, 2,
         doc(10000), reads(dagData(R"({"DetectInfo":{"pitchangle":12.8}})"),
                           [&] { EXPECT_EQ(info.DetectInfo.pitchangle, 12.0); })},
        {"zone mode", [&] { return CEmapRadarElementComm::getRadarZoneMode(mode, guid); }, kPath, 2, doc(10001),
         reads(dagData(R"({"ZoneDrawingMode":{"mode":"line"}})"), [&] { EXPECT_EQ(mode.mode_, "line"); })},
        {"set zone mode", [&] { return CEmapRadarElementComm::setRadarZoneMode(modeIn, guid); }, kPath, 2,
         dagBody(10002, "", formatted(R"({"ZoneDrawingMode":{"mode":"polygon"}})")), reads()},
        {"zones", [&] { return CEmapRadarElementComm::getRadarZoneInfo(zones, guid); }, kPath, 2, doc(10003),
         reads(dagData(R"({"List":[{"Zone":{"id":3}}]})"), [&] { EXPECT_EQ(zones.List.at(0).Zone.id, 3); })},
        {"set zone", [&] { return CEmapRadarElementComm::setRadarZoneInfo(zone, guid, -3); }, kPath, 2,
         dagBody(10004, "-3", formatted(sbtest::underRoot("Zone", zone))), reads()},
        {"arm", [&] { return CEmapRadarElementComm::setArmRadar("x", guid); }, kPath, 2, doc(10006), reads()},
        {"disarm", [&] { return CEmapRadarElementComm::setDisarmRadar("x", guid); }, kPath, 2, doc(10007), reads()},
        {"arming state", [&] { return CEmapRadarElementComm::getRadarArmStatus(arming, guid); }, kPath, 2, doc(10008),
         reads(dagData(R"({"SubSysList":[{"SubSys":{"alarm":1}},{"SubSys":{"alarm":true}}]})"), [&] {
             // Both entries must be there before they are indexed, as the two checks below compare
             // different spellings of the same flag.
             ASSERT_EQ(arming.SubSysList.size(), 2u);
             // The number 1 does not count as true; the flag needs a JSON boolean, as in the
             // second entry.
             EXPECT_FALSE(arming.SubSysList[0].SubSys_.alarm);
             EXPECT_TRUE(arming.SubSysList[1].SubSys_.alarm);
         })},
        {"false-alarm areas", [&] { return CEmapRadarElementComm::getFalseAlarmAreaInfo(areas, guid); }, kPath, 2,
         doc(10009),
         reads(dagData(R"({"VirtualSceneryMarkCfg":{"virtualSceneryAreaList":[{"x":1.5,"radius":3}]}})"), [&] {
             ASSERT_EQ(areas.VirtualSceneryMarkCfg.virtualSceneryAreaList.size(), 1u);
             // Keeps its fraction, unlike pitchangle in the detection settings.
             EXPECT_EQ(areas.VirtualSceneryMarkCfg.virtualSceneryAreaList[0].x, 1.5);
             EXPECT_EQ(areas.VirtualSceneryMarkCfg.virtualSceneryAreaList[0].radius, 3.0);
         })},
        {"set false-alarm areas", [&] { return CEmapRadarElementComm::setFalseAlarmAreaInfo(areaCfg, guid); }, kPath,
         2, dagBody(10010, "", formatted(R"({"VirtualSceneryMarkCfg":{"virtualSceneryAreaList":[]}})")), reads()},
        {"false-alarm capability", [&] { return CEmapRadarElementComm::setFalseAlarmAreaCap(areaCap, guid); }, kPath,
         2, doc(10011), reads(dagData(R"({"VirtualSceneryMarkCfg":{"virtualSceneryAreaList":{"@size":8}}})"), [&] {
             // The reply's root key is VirtualSceneryMarkCfg, the same as for the settings, but
             // here it fills the member VirtualSceneryMarkCfgCap. Keys that begin with "@"
             // describe limits and land in members without the sign, so "@size" becomes size.
             EXPECT_EQ(areaCap.VirtualSceneryMarkCfgCap.virtualSceneryAreaList.size, 8);
         })},
        {"landform capability", [&] { return CEmapRadarElementComm::getLandformsLearningCap(landCap, guid); }, kPath,
         2, doc(10012), reads(dagData(R"({"landformsLearning":{"@opt":["auto"]}})"), [&] {
             // The capability holds a list of options under landformsLearning, while the settings
             // read in the next row hold a single string under the same key.
             EXPECT_EQ(landCap.landformsLearning.opt, (std::vector<std::string>{"auto"}));
         })},
        {"landform learning", [&] { return CEmapRadarElementComm::getLandformsLearning(land, guid, 7); }, kPath, 2,
         dagBody(10013, "7"),
         reads(dagData(R"({"landformsLearning":"manual","clearHistoricLandformInfoEnabled":true})"), [&] {
             // This answer has no root key: both values sit at the top level of the device's
             // document.
             EXPECT_EQ(land.landformsLearning, "manual");
             EXPECT_TRUE(land.clearHistoricLandformInfoEnabled);
         })},
        {"display mode", [&] { return CEmapRadarElementComm::setRadarDisplayMode(display, guid); }, kPath, 2,
         dagBody(10015, "", formatted(R"({"DisplayMode":{"mode":""}})")), reads()},
        {"preset points", [&] { return CEmapRadarElementComm::getPresetPointSetting(linkage, guid, 1); }, kPath, 2,
         dagBody(10016, "1"), reads(dagData(R"({"VideoLinkage":{"linkage":"l1","alarmLine":[4]}})"), [&] {
             EXPECT_EQ(linkage.VideoLinkage.linkage, "l1");
             // The line numbers are read as a list of ints, even when there is just one.
             EXPECT_EQ(linkage.VideoLinkage.alarmLine, (std::vector<int>{4}));
         })},
        {"set preset points", [&] { return CEmapRadarElementComm::setPresetPointSetting(linkageIn, guid, 1); }, kPath,
         2,
         dagBody(10017, "1",
                 formatted(R"({"VideoLinkage":{"linkage":"","alarmLine":[],"presetEnabled":false,"ZonePreset":[],)"
                           R"("AlarmLinePreset":[],"ZoneAssistLinkage":[],"AlarmLineAssistLinkage":[]}})")),
         reads()},
        {"preset switch", [&] { return CEmapRadarElementComm::setPresetPointEnable(enable, guid, 1); }, kPath, 2,
         dagBody(10017, "1", formatted(R"({"VideoLinkage":{"linkage":"","alarmLine":[],"presetEnabled":false}})")),
         reads()},
        {"learning environment", [&] { return CEmapRadarElementComm::getLearningEnvironment(environment, guid); },
         kPath, 2, doc(10018), reads(dagData(R"({"learningTime":30.7})"),
                                     [&] { EXPECT_EQ(environment.learningTime, 30); })},
        {"learning capability", [&] { return CEmapRadarElementComm::getLearningEnvironmentCap(environmentCap, guid); },
         kPath, 2, doc(10020),
         reads(dagData(R"({"EnvironmentManualLearningCap":{"isSupportLearningStatus":true}})"), [&] {
             EXPECT_TRUE(environmentCap.EnvironmentManualLearningCap.isSupportLearningStatus);
         })},
        {"learning status", [&] { return CEmapRadarElementComm::getLearningEnviStatus(status, guid); }, kPath, 2,
         doc(10023), reads(dagData(R"({"LearningStatus":{"time":12,"status":"done"}})"), [&] {
             EXPECT_EQ(status.LearningStatus.time, 12);
             EXPECT_EQ(status.LearningStatus.status, "done");
         })},
        {"alarm-line capability", [&] { return CEmapRadarElementComm::getAlarmLineCap(lineCap, guid); }, kPath, 2,
         doc(10021), reads(dagData(R"({"AlarmLineCap":{"alarmLineNo":{"@min":1,"@max":8}}})"),
                           [&] { EXPECT_EQ(lineCap.AlarmLineCap.alarmLineNo.max, 8); })},
        {"alarm-rule capability", [&] { return CEmapRadarElementComm::getAlarmLineRuleCap(ruleCap, guid); }, kPath, 2,
         doc(10022),
         reads(dagData(R"({"AlarmRuleCap":{"alarmLineRuleNo":{"@min":1,"@max":4},"isSptDistance":true}})"), [&] {
             EXPECT_EQ(ruleCap.AlarmRuleCap.alarmLineRuleNo.max, 4);
             EXPECT_TRUE(ruleCap.AlarmRuleCap.isSptDistance);
         })},
    }, sbtest::kFailurePaths);
}

// Separates failures by the layer they occur in: the service's reply, the device's document inside
// it, and the root key inside that document. What is logged, and whether the call fails at all,
// depends on the layer and on the call.
TEST_F(RadarRequests, DeviceAnswersThatAreNoDocumentFailWithoutALogLine) {
    protocol::DetectInfoData info;
    // A marker that is not the default: it must survive the failed reads below.
    info.DetectInfo.angle = 5;
    // The reply around these texts is valid in both passes; just the device's document is empty or
    // unreadable.
    for (const char* text : {"", "not JSON"}) {
        replyData(dagData(text));
        // Created anew in each pass, so a line logged for one text cannot be counted against the
        // other.
        sbtest::CapturingLog quiet;
        EXPECT_FALSE(CEmapRadarElementComm::getDetectInfoCfg(info, "r1")) << text;
        EXPECT_EQ(info.DetectInfo.angle, 5.0);
        EXPECT_TRUE(quiet.lines().empty()) << quiet.joined();
    }
    // Every request that reads the device's document logs nothing of its own for an answer that is no
    // JSON.
    {
        std::string guid = "r1";
        protocol::DetectInfoCapData cap;
        protocol::ZoneListData zones;
        protocol::SubSysListData arming;
        protocol::VirtualSceneryMarkCfgData areas;
        protocol::VirtualSceneryMarkCfgDataCap areaCap;
        protocol::LandformsLearningDataCap landCap;
        protocol::LandformsLearningDataRe land;
        protocol::VideoLinkageDataRe linkage;
        protocol::EnvironmentLearningDataRe environment;
        protocol::EnvironmentManualLearningCapData environmentCap;
        protocol::LearningStatusData status;
        protocol::AlarmLineCapData lineCap;
        protocol::AlarmRuleCapData ruleCap;
        // getDetectInfoCfg is left out because the loop above covers it, and getRadarZoneMode
        // because it does log for such an answer, as checked further down. A new call that reads a
        // device document silently belongs in this list.
        const std::function<bool()> reads[] = {
            [&] { return CEmapRadarElementComm::getDetectCap(cap, guid); },
            [&] { return CEmapRadarElementComm::getRadarZoneInfo(zones, guid); },
            [&] { return CEmapRadarElementComm::getRadarArmStatus(arming, guid); },
            [&] { return CEmapRadarElementComm::getFalseAlarmAreaInfo(areas, guid); },
            [&] { return CEmapRadarElementComm::setFalseAlarmAreaCap(areaCap, guid); },
            [&] { return CEmapRadarElementComm::getLandformsLearningCap(landCap, guid); },
            [&] { return CEmapRadarElementComm::getLandformsLearning(land, guid, 1); },
            [&] { return CEmapRadarElementComm::getPresetPointSetting(linkage, guid, 1); },
            [&] { return CEmapRadarElementComm::getLearningEnvironment(environment, guid); },
            [&] { return CEmapRadarElementComm::getLearningEnvironmentCap(environmentCap, guid); },
            [&] { return CEmapRadarElementComm::getLearningEnviStatus(status, guid); },
            [&] { return CEmapRadarElementComm::getAlarmLineCap(lineCap, guid); },
            [&] { return CEmapRadarElementComm::getAlarmLineRuleCap(ruleCap, guid); },
        };
        // The lambdas have no names, so the index is what identifies the failing call in the
        // messages; it counts from 0 in the order of the array.
        for (std::size_t i = 0; i < std::size(reads); ++i) {
            replyData(dagData("not JSON"));
            // Starts empty for each request, so a logged line is blamed on the call that caused
            // it.
            sbtest::CapturingLog quiet;
            EXPECT_FALSE(reads[i]()) << "request " << i;
            EXPECT_TRUE(quiet.lines().empty()) << "request " << i << ": " << quiet.joined();
        }
    }
    // The reply envelope's own parse still logs a body that is no JSON.
    {
        // Unlike replyData, this makes the whole reply unreadable, so parsing stops before any
        // device document is reached.
        reply("not JSON");
        sbtest::CapturingLog log;
        EXPECT_FALSE(CEmapRadarElementComm::getDetectInfoCfg(info, "r1"));
        EXPECT_TRUE(log.contains("Failed to cJSON_Parse"));
    }
    // A document without the record's keys is read in place.
    replyData(dagData(R"({"other":1})"));
    // True here means that the document could be parsed, not that it held any settings; a caller
    // cannot tell from the result whether DetectInfo was present.
    EXPECT_TRUE(CEmapRadarElementComm::getDetectInfoCfg(info, "r1"));
    // Still the 5 set at the start, after three failed reads and one that found nothing to fill.
    EXPECT_EQ(info.DetectInfo.angle, 5.0);

    // The zone mode is read under its root key and logs as the text reader does, except for an empty
    // answer.
    protocol::ZoneDrawingMode mode;
    {
        // One capture serves both answers, so the empty one must come first: its check wants no
        // lines at all, and the unreadable one adds some.
        sbtest::CapturingLog log;
        replyData(dagData(""));
        EXPECT_FALSE(CEmapRadarElementComm::getRadarZoneMode(mode, "r1"));
        EXPECT_TRUE(log.lines().empty()) << log.joined();
        replyData(dagData("not JSON"));
        EXPECT_FALSE(CEmapRadarElementComm::getRadarZoneMode(mode, "r1"));
        EXPECT_TRUE(log.contains("Failed to cJSON_Parse"));
    }
    {
        // A fresh capture, so the message can be put down to this answer alone.
        sbtest::CapturingLog log;
        // Valid JSON without the root key fails here and is logged, whereas getDetectInfoCfg
        // accepts such a document.
        replyData(dagData("{}"));
        EXPECT_FALSE(CEmapRadarElementComm::getRadarZoneMode(mode, "r1"));
        EXPECT_TRUE(log.contains("Failed to cJSON_GetObjectItem([ZoneDrawingMode])"));
    }

    // The notification is parsed from text that the caller hands over, so no reply is queued for
    // these calls.
    protocol::PointCloudStruct cloud;
    {
        sbtest::CapturingLog quiet;
        // Empty text and a cut-off object are both refused without a log line.
        EXPECT_FALSE(CEmapRadarElementComm::getPointCloudStruct(cloud, ""));
        EXPECT_FALSE(CEmapRadarElementComm::getPointCloudStruct(cloud, "{"));
        EXPECT_TRUE(quiet.lines().empty()) << quiet.joined();
    }
    // Two keys are enough, one in the head and one in the nested event; the many others of the
    // notification may be missing.
    EXPECT_TRUE(CEmapRadarElementComm::getPointCloudStruct(cloud, R"({"deviceID":"d","PointCloudEvent":{"info":"p"}})"));
    EXPECT_EQ(cloud.deviceID, "d");
    EXPECT_EQ(cloud.PointCloudEvent.info, "p");
}

// Covers two calls that read the reply's data directly, with no device document wrapped inside it.
TEST_F(RadarRequests, CapabilityFlagsComeFromTheReplysDataAndHttpRequestsKeepTheirTimeLimit) {
    protocol::RadarCapData cap;
    // Set beforehand and absent from the reply, so that the check below can tell a replaced record
    // from one filled in place.
    cap.RadarCap.isSupportDetectInfo = true;
    // The keys are in the wrong case on purpose: "radarcap" and "ISSUPPORTALARMLINE" must still be
    // found.
    replyData(R"({"radarcap":{"ISSUPPORTALARMLINE":true,"isSupportSensitivity":2}})");
    // Stops the test on failure, because the flag checks below mean nothing unless the record was
    // read.
    ASSERT_TRUE(CEmapRadarElementComm::getRadarCap(cap, "r1"));
    EXPECT_TRUE(cap.RadarCap.isSupportAlarmLine);
    EXPECT_FALSE(cap.RadarCap.isSupportDetectInfo);  // a new record replaces the caller's
    // The value 2 is a number, not a JSON true, so the flag stays false.
    EXPECT_FALSE(cap.RadarCap.isSupportSensitivity);
    // The request is still an ordinary numbered command; it is the answer that is read
    // differently.
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, dagBody(10005)));

    protocol::KorvaPassThroughReq request;
    // The limit belongs to the request record, and must reach the transport's timeout unchanged as
    // 60000.
    request.recvTimeOut = 60000;
    protocol::KorvaPassThroughRspData out;
    replyData(R"({"korvaPassThroughRsp":{"outBuffer":"x"}})");
    // The space in the device GUID is escaped as %20 in the path.
    EXPECT_TRUE(CEmapRadarElementComm::korvaRequest("r 1", out, request));
    EXPECT_EQ(last().params.url, "/vireo/v1/deviceManagement/devices/r%201/korvaPassThrough");
    EXPECT_EQ(last().params.timeout, 60000);
    EXPECT_EQ(last().params.flag, 1);
    EXPECT_EQ(last().flag, 1);
    // A failed exchange that still carries a body: the call returns false, yet the body is read
    // and "left" replaces the earlier "x". The output record can therefore change on failure,
    // unlike the detection settings above.
    failWithBody(sbtest::envelope(R"({"korvaPassThroughRsp":{"outBuffer":"left"}})"));
    EXPECT_FALSE(CEmapRadarElementComm::korvaRequest("r1", out, request));
    EXPECT_EQ(out.korvaPassThroughRsp.outBuffer, "left");
}
