// Radar requests: numbered device commands through the pass-through, with their condition and
// document, and the device's answer read into the caller's record.
#include <cjson/cJSON.h>

#include "Application/Core/PassThrough.h"
#include "Application/EMap/EmapRadarElementComm.h"
#include "support/RequestTable.h"

using svcbridge::CEmapRadarElementComm;

namespace {

const std::string kPath = "/vireo/v1/deviceManagement/devices/r1/dagPassThrough";

// The pass-through body of a command, with its condition and input document.
std::string commandBody(int command, const std::string& condition = "", const std::string& input = "") {
    return sbtest::underRoot(svcbridge::dagCommand(command, condition, input));
}

// The envelope "data" carrying a device answer.
std::string answer(const std::string& document) {
    cJSON* text = cJSON_CreateString(document.c_str());
    return R"({"dagPassThroughRsp":{"outBuffer":)" + sbtest::printAndDelete(text) + "}}";
}

}  // namespace

class RadarRequests : public sbtest::RequestTableTest {};

TEST_F(RadarRequests, CommandsConditionsAndDocuments) {
    std::string guid = "r1";
    protocol::DetectInfoCapData cap;
    protocol::DetectInfoData info;
    protocol::ZoneDrawingMode mode;
    protocol::ZoneDrawingMode modeIn;
    modeIn.mode_ = "polygon";
    protocol::ZoneListData zones;
    protocol::ZoneIn zone;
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
    const auto doc = [](int c) { return commandBody(c); };

    runTable({
        {"detection capability", [&] { return CEmapRadarElementComm::getDetectCap(cap, guid); }, kPath, 2, doc(10019),
         reads(answer(R"({"DetectInfoCap":{"angle":{"@min":-60,"@max":60}}})"),
               [&] { EXPECT_EQ(cap.detectInfoCap.angle.min, -60.0); })},
        {"detection settings", [&] { return CEmapRadarElementComm::getDetectInfoCfg(info, guid); }, kPath, 2,
         doc(10000), reads(answer(R"({"DetectInfo":{"pitchangle":12.8}})"),
                           [&] { EXPECT_EQ(info.detectInfo.pitchangle, 12.0); })},
        {"zone mode", [&] { return CEmapRadarElementComm::getRadarZoneMode(mode, guid); }, kPath, 2, doc(10001),
         reads(answer(R"({"ZoneDrawingMode":{"mode":"line"}})"), [&] { EXPECT_EQ(mode.mode_, "line"); })},
        {"set zone mode", [&] { return CEmapRadarElementComm::setRadarZoneMode(modeIn, guid); }, kPath, 2,
         commandBody(10002, "", svcbridge::StructToJSONString(modeIn)), reads()},
        {"zones", [&] { return CEmapRadarElementComm::getRadarZoneInfo(zones, guid); }, kPath, 2, doc(10003),
         reads(answer(R"({"List":[{"Zone":{"id":3}}]})"), [&] { EXPECT_EQ(zones.list.at(0).zone.id, 3); })},
        {"set zone", [&] { return CEmapRadarElementComm::setRadarZoneInfo(zone, guid, -3); }, kPath, 2,
         commandBody(10004, "-3", svcbridge::StructToJSONString(zone)), reads()},
        {"arm", [&] { return CEmapRadarElementComm::setArmRadar("x", guid); }, kPath, 2, doc(10006), reads()},
        {"disarm", [&] { return CEmapRadarElementComm::setDisarmRadar("x", guid); }, kPath, 2, doc(10007), reads()},
        {"arming state", [&] { return CEmapRadarElementComm::getRadarArmStatus(arming, guid); }, kPath, 2, doc(10008),
         reads(answer(R"({"SubSysList":[{"SubSys":{"alarm":1}},{"SubSys":{"alarm":true}}]})"), [&] {
             ASSERT_EQ(arming.subSysList.size(), 2u);
             EXPECT_FALSE(arming.subSysList[0].subSys.alarm);
             EXPECT_TRUE(arming.subSysList[1].subSys.alarm);
         })},
        {"false-alarm areas", [&] { return CEmapRadarElementComm::getFalseAlarmAreaInfo(areas, guid); }, kPath, 2,
         doc(10009), reads(answer("{}"))},
        {"set false-alarm areas", [&] { return CEmapRadarElementComm::setFalseAlarmAreaInfo(areaCfg, guid); }, kPath,
         2, commandBody(10010, "", svcbridge::StructToJSONString(areaCfg)), reads()},
        {"false-alarm capability", [&] { return CEmapRadarElementComm::setFalseAlarmAreaCap(areaCap, guid); }, kPath,
         2, doc(10011), reads(answer("{}"))},
        {"landform capability", [&] { return CEmapRadarElementComm::getLandformsLearningCap(landCap, guid); }, kPath,
         2, doc(10012), reads(answer("{}"))},
        {"landform learning", [&] { return CEmapRadarElementComm::getLandformsLearning(land, guid, 7); }, kPath, 2,
         commandBody(10013, "7"), reads(answer("{}"))},
        {"display mode", [&] { return CEmapRadarElementComm::setRadarDisplayMode(display, guid); }, kPath, 2,
         commandBody(10015, "", svcbridge::StructToJSONString(display)), reads()},
        {"preset points", [&] { return CEmapRadarElementComm::getPresetPointSetting(linkage, guid, 1); }, kPath, 2,
         commandBody(10016, "1"), reads(answer("{}"))},
        {"set preset points", [&] { return CEmapRadarElementComm::setPresetPointSetting(linkageIn, guid, 1); }, kPath,
         2, commandBody(10017, "1", svcbridge::StructToJSONString(linkageIn)), reads()},
        {"preset switch", [&] { return CEmapRadarElementComm::setPresetPointEnable(enable, guid, 1); }, kPath, 2,
         commandBody(10017, "1", svcbridge::StructToJSONString(enable)), reads()},
        {"learning environment", [&] { return CEmapRadarElementComm::getLearningEnvironment(environment, guid); },
         kPath, 2, doc(10018), reads(answer(R"({"learningTime":30.7})"),
                                     [&] { EXPECT_EQ(environment.learningTime, 30); })},
        {"learning capability", [&] { return CEmapRadarElementComm::getLearningEnvironmentCap(environmentCap, guid); },
         kPath, 2, doc(10020), reads(answer("{}"))},
        {"learning status", [&] { return CEmapRadarElementComm::getLearningEnviStatus(status, guid); }, kPath, 2,
         doc(10023), reads(answer("{}"))},
        {"alarm-line capability", [&] { return CEmapRadarElementComm::getAlarmLineCap(lineCap, guid); }, kPath, 2,
         doc(10021), reads(answer(R"({"AlarmLineCap":{"alarmLineNo":{"@min":1,"@max":8}}})"),
                           [&] { EXPECT_EQ(lineCap.alarmLineCap.alarmLineNo.max, 8); })},
        {"alarm-rule capability", [&] { return CEmapRadarElementComm::getAlarmLineRuleCap(ruleCap, guid); }, kPath, 2,
         doc(10022), reads(answer("{}"))},
    }, sbtest::kFailurePaths);
}

TEST_F(RadarRequests, DeviceAnswersThatAreNoDocumentFail) {
    protocol::DetectInfoData info;
    info.detectInfo.angle = 5;
    for (const char* text : {"", "not JSON"}) {
        replyData(answer(text));
        EXPECT_FALSE(CEmapRadarElementComm::getDetectInfoCfg(info, "r1")) << text;
        EXPECT_EQ(info.detectInfo.angle, 5.0);
    }
    // A document without the record's keys is read in place.
    replyData(answer(R"({"other":1})"));
    EXPECT_TRUE(CEmapRadarElementComm::getDetectInfoCfg(info, "r1"));
    EXPECT_EQ(info.detectInfo.angle, 5.0);

    sbtest::CapturingLog log;
    protocol::ZoneDrawingMode mode;
    replyData(answer("{}"));
    EXPECT_FALSE(CEmapRadarElementComm::getRadarZoneMode(mode, "r1"));
    EXPECT_TRUE(log.contains("Failed to cJSON_GetObjectItem([ZoneDrawingMode])"));

    protocol::PointCloudStruct cloud;
    EXPECT_FALSE(CEmapRadarElementComm::getPointCloudStruct(cloud, ""));
    EXPECT_FALSE(CEmapRadarElementComm::getPointCloudStruct(cloud, "{"));
    EXPECT_TRUE(CEmapRadarElementComm::getPointCloudStruct(cloud, R"({"deviceID":"d","PointCloudEvent":{"info":"p"}})"));
    EXPECT_EQ(cloud.deviceID, "d");
    EXPECT_EQ(cloud.pointCloudEvent.info, "p");
}

TEST_F(RadarRequests, CapabilityFlagsComeFromTheReplysDataAndHttpRequestsKeepTheirTimeLimit) {
    protocol::RadarCapData cap;
    cap.radarCap.isSupportDetectInfo = true;
    replyData(R"({"radarcap":{"ISSUPPORTALARMLINE":true,"isSupportSensitivity":2}})");
    ASSERT_TRUE(CEmapRadarElementComm::getRadarCap(cap, "r1"));
    EXPECT_TRUE(cap.radarCap.isSupportAlarmLine);
    EXPECT_FALSE(cap.radarCap.isSupportDetectInfo);  // a new record replaces the caller's
    EXPECT_FALSE(cap.radarCap.isSupportSensitivity);
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, commandBody(10005)));

    protocol::KorvaPassThroughReq request;
    request.recvTimeOut = 60000;
    protocol::KorvaPassThroughRspData out;
    replyData(R"({"korvaPassThroughRsp":{"outBuffer":"x"}})");
    EXPECT_TRUE(CEmapRadarElementComm::korvaRequest("r 1", out, request));
    EXPECT_EQ(last().params.url, "/vireo/v1/deviceManagement/devices/r%201/korvaPassThrough");
    EXPECT_EQ(last().params.timeout, 60000);
    EXPECT_EQ(last().params.flag, 1);
    EXPECT_EQ(last().flag, 1);
    failWithBody(sbtest::envelope(R"({"korvaPassThroughRsp":{"outBuffer":"left"}})"));
    EXPECT_FALSE(CEmapRadarElementComm::korvaRequest("r1", out, request));
    EXPECT_EQ(out.korvaPassThroughRsp.outBuffer, "left");
}
