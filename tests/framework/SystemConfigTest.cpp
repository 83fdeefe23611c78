// System configuration: the reads, the write of the general settings and their records.
#include "Application/Framework/SystemConfigComm.h"
#include "support/RequestTable.h"

using sbtest::RequestCase;

namespace {

class SystemConfigComm : public sbtest::RequestTableTest {};

TEST_F(SystemConfigComm, EveryRequestSendsItsPathAndMethodAndFillsItsReply) {
    protocol::SystemConfigAdd settings;
    settings.uLogRetentionTime = 30;
    settings.bAutoSyncTime = true;
    settings.bUpLoadSystemData = true;

    std::vector<RequestCase> cases = {
        {"config file",
         [] {
             protocol::ConfigFilePathData out;
             bool ok = svcbridge::CGetSystemConfigFile::request(out);
             EXPECT_EQ(out.configFilePath.filePath, "C:/cfg.xml");
             return ok;
         },
         "/vireo/v1/internal/framework/system/configFilePath", 2, "",
         R"({"ConfigFilePath":{"filePath":"C:/cfg.xml"}})"},
        {"save paths",
         [] {
             protocol::FilePathData out;
             bool ok = svcbridge::CGetSystemSaveFilePath::request(out);
             EXPECT_EQ(out.filePath.picture + out.filePath.video + out.filePath.alarmPic, "pva");
             return ok;
         },
         "/vireo/v1/internal/framework/system/filepath", 2, "",
         R"({"FilePath":{"picture":"p","video":"v","alarmPic":"a"}})"},
        {"cloud region",
         [] {
             protocol::CloudP2PRegionData out;
             bool ok = svcbridge::CGetSystemCloudP2PRegion::request(out);
             EXPECT_EQ(out.cloudP2PRegion.region, 3);
             return ok;
         },
         "/vireo/v1/internal/framework/system/cloudP2PRegion", 2, "", R"({"CloudP2PRegion":{"region":3}})"},
        {"general settings read",
         [] {
             protocol::SystemServerConfigData out;
             bool ok = svcbridge::CSystemServerConfig::request(out);
             EXPECT_EQ(out.systemServerConfig.uLogRetentionTime, 7);
             EXPECT_TRUE(out.systemServerConfig.bAutoSyncTime);
             EXPECT_EQ(out.systemServerConfig.strSyncTime, "02:00");
             EXPECT_EQ(out.systemServerConfig.cloudP2PRegion, 0);
             return ok;
         },
         "/vireo/v1/framework/system/general/configs", 2, "",
         R"({"systemServerConfig":{"uLogRetentionTime":7.9,"bAutoSyncTime":true,"strSyncTime":"02:00"}})"},
        {"general settings write", [&] { return svcbridge::CSystemServerConfig::request(settings); },
         "/vireo/v1/framework/system/general/configs", 1,
         R"({"SystemConfigAdd":{"uLogRetentionTime":30,"enumNetworkPerfor":0,"bEnablePasswordSafeTip":false,)"
         R"("bAutoSyncTime":true,"strSyncTime":"","cloudP2PRegion":0,"bEnableGDPR":false,"bEnableESD":false,)"
         R"("bUpLoadSystemData":true}})"},
        {"date time format",
         [] {
             protocol::DateTimeFormatData out;
             bool ok = svcbridge::CGetDateTimeFormat::request(out);
             EXPECT_EQ(out.dateTimeFormat.DateFormat, "yyyy-MM-dd");
             EXPECT_EQ(out.dateTimeFormat.TimeFormat, "HH:mm");
             return ok;
         },
         "/vireo/v1/internal/framework/system/datetimeformat", 0, "",
         R"({"DateTimeFormat":{"DateFormat":"yyyy-MM-dd","TimeFormat":"HH:mm"}})"},
        {"gdpr",
         [] {
             protocol::EnableGDPRData out;
             bool ok = svcbridge::CGetSystemEnableGDPR::request(out);
             EXPECT_TRUE(out.gdprCfg.enableGdpr);
             EXPECT_TRUE(out.presentKeys.empty());
             EXPECT_TRUE(out.gdprCfg.presentKeys.empty());
             return ok;
         },
         "/vireo/v1/internal/framework/system/EnableGDPR", 0, "", R"({"GdprCfg":{"enableGdpr":true}})"},
        {"export person information",
         [] {
             protocol::ExportPersonInforCfgData out;
             bool ok = svcbridge::CGetSystemEnableExportPersonInfor::request(out);
             EXPECT_TRUE(out.exportPersonInforCfg.enableExportPersonInfor);
             EXPECT_EQ(out.exportPersonInforCfg.presentKeys.count("enableExportPersonInfor"), 1u);
             return ok;
         },
         "/vireo/v1/internal/framework/system/EnableExportPersonInfor", 0, "",
         R"({"ExportPersonInforCfg":{"enableExportPersonInfor":1}})"},
        {"esd detection",
         [] {
             protocol::EsdDetectionCfgData out;
             bool ok = svcbridge::CGetSystemEnableEsdDetection::request(out);
             EXPECT_TRUE(out.esdDetectionCfg.enableEsdDetection);
             EXPECT_EQ(out.esdDetectionCfg.presentKeys.count("enableEsdDetection"), 1u);
             EXPECT_EQ(out.presentKeys.count("EsdDetectionCfg"), 1u);
             return ok;
         },
         "/vireo/v1/internal/framework/system/EnableEsdDetection", 0, "",
         R"({"EsdDetectionCfg":{"enableEsdDetection":true}})"},
        {"upload internal",
         [] {
             protocol::EnableUpLoadSystemData out;
             bool ok = svcbridge::CGetSystemEnableUploadSystemData::request(out, true);
             EXPECT_TRUE(out.upLoadSystemDataCfg.enableUpLoadSystemInfo);
             EXPECT_TRUE(out.upLoadSystemDataCfg.presentKeys.empty());
             return ok;
         },
         "/vireo/v1/internal/framework/system/EnableUpLoadSystemData", 0, "",
         R"({"UpLoadSystemDataCfg":{"enableUpLoadSystemInfo":true}})"},
        {"upload public",
         [] {
             protocol::EnableUpLoadSystemData out;
             return svcbridge::CGetSystemEnableUploadSystemData::request(out, false);
         },
         "/vireo/v1/framework/system/EnableUpLoadSystemData", 0, "",
         R"({"UpLoadSystemDataCfg":{"enableUpLoadSystemInfo":true}})"},
    };
    runTable(cases);
}

TEST_F(SystemConfigComm, TheWriteReportsOnlyTheTransportAndHonoursTheKeyFilter) {
    protocol::SystemConfigAdd settings;
    reply("");
    EXPECT_TRUE(svcbridge::CSystemServerConfig::request(settings));
    replyData("{}", "2-5");
    EXPECT_TRUE(svcbridge::CSystemServerConfig::request(settings));
    fail();
    EXPECT_FALSE(svcbridge::CSystemServerConfig::request(settings));

    settings.items = {"strSyncTime"};
    svcbridge::CSystemServerConfig::request(settings);
    EXPECT_EQ(last().params.body.find("strSyncTime"), std::string::npos);
    settings.mode = 1;
    settings.items = {"bEnableGDPR"};
    svcbridge::CSystemServerConfig::request(settings);
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, R"({"SystemConfigAdd":{"bEnableGDPR":false}})"));
}

TEST_F(SystemConfigComm, SwitchReadsFollowTheIntegerRuleAndAnyKeyCase) {
    struct Case {
        const char* data;
        bool expected;
    };
    for (const Case& c : std::vector<Case>{{R"({"GdprCfg":{"enableGdpr":1}})", true},
                                           {R"({"gdprcfg":{"ENABLEGDPR":true}})", true},
                                           {R"({"GDPRCFG":{"enablegdpr":true}})", true},
                                           {R"({"GdprCfg":{"enableGdpr":"true"}})", false},
                                           {R"({"GdprCfg":{"enableGdpr":2}})", false},
                                           {R"({"other":{}})", false}}) {
        protocol::EnableGDPRData out;
        out.gdprCfg.enableGdpr = !c.expected;
        replyData(c.data);
        EXPECT_TRUE(svcbridge::CGetSystemEnableGDPR::request(out)) << c.data;
        EXPECT_EQ(out.gdprCfg.enableGdpr, c.expected) << c.data;
    }
}

TEST_F(SystemConfigComm, ReadsFailOnTransportFailureOrABodyThatIsNoJson) {
    protocol::FilePathData paths;
    paths.filePath.picture = "kept";
    fail();
    EXPECT_FALSE(svcbridge::CGetSystemSaveFilePath::request(paths));
    reply("");
    EXPECT_FALSE(svcbridge::CGetSystemSaveFilePath::request(paths));
    reply("oops");
    EXPECT_FALSE(svcbridge::CGetSystemSaveFilePath::request(paths));
    EXPECT_EQ(paths.filePath.picture, "kept");
    reply(R"({"code":"0-0"})");
    EXPECT_TRUE(svcbridge::CGetSystemSaveFilePath::request(paths));
    EXPECT_EQ(paths.filePath.picture, "");
}

TEST(SystemConfigRecords, UnusedFormatsWriteTheirKeysAsSpelled) {
    protocol::EmailAddConfig email;
    email.uSMTPPort = 25;
    email.strSMTPPassowrd = "pw";
    EXPECT_STREQ(email.name(), "emailAddConfig");
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(email),
        R"({"bSmtpServerVerify":false,"strSMTPAddress":"","bEnableSSL":false,"bEnableSTARTTLS":false,"uSMTPPort":25,)"
        R"("strSMTPUserName":"","strSMTPPassowrd":"pw","strEmailFrom":"","strEmialTo":"","bAttachment":false})"));

    protocol::P2PDeviceResult result;
    EXPECT_STREQ(result.name(), "result");
    EXPECT_STREQ(result.data.name(), "data");
    result.data.serverInfos.resize(1);
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(result),
        R"({"code":"","data":{"serverInfos":[{"ip":"","port":0}],"defaultKey":"","defaultKeyVer":"",)"
        R"("zelDeviceCapability":""},"msg":""})"));

    sbtest::readJson(result.data, R"({"zelDeviceCapability":{"V3":"1"}})");
    EXPECT_TRUE(result.data.serverInfos.empty());
    EXPECT_EQ(result.data.zelDeviceCapability, "");

    protocol::ZelDeviceCapability capability;
    sbtest::readJson(capability, R"({"support_channel_number":4,"V3Talk":"1","DirectPlayback_EndFlag":"0"})");
    EXPECT_EQ(capability.support_channel_number, 4);
    EXPECT_EQ(capability.V3Talk, "1");
    EXPECT_EQ(capability.presentKeys.size(), 3u);
    EXPECT_STREQ(protocol::P2PServerInfo().name(), "serverInfos");
    EXPECT_STREQ(protocol::UpdateConfigFilePath().name(), "updateConfigFilePath");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(protocol::UpdateFilePath()), R"({"picture":"","video":"","alarmPic":""})"));
}

}  // namespace
