// System configuration: the reads, the write of the general settings and their records.
#include "Application/Framework/SystemConfigComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::reads;
using sbtest::RequestCase;

namespace {

// Adds nothing to the base fixture; it only gives these tests their suite name. The queued replies
// and the recorded requests come from the base.
class SystemConfigComm : public sbtest::RequestTableTest {};

TEST_F(SystemConfigComm, EveryRequestSendsItsPathAndMethodAndFillsItsReply) {
    // Only three settings are changed, so the body expected in the write row shows these values
    // among untouched defaults, and a default that changes will show up there.
    protocol::SystemConfigAdd settings;
    settings.uLogRetentionTime = 30;
    settings.bAutoSyncTime = true;
    settings.bUpLoadSystemData = true;
    protocol::ConfigFilePathData configFile;
    protocol::FilePathData savePaths;
    protocol::CloudP2PRegionData region;
    protocol::SystemServerConfigData general;
    protocol::DateTimeFormatData formats;
    protocol::EnableGDPRData gdpr;
    protocol::ExportPersonInforCfgData exportInfo;
    protocol::EsdDetectionCfgData esd;
    protocol::EnableUpLoadSystemData upload;

    // Each row holds a label, the call, the expected path, method number and body, and the reply
    // with its checks. The lambdas capture the records above by reference and run only inside
    // runTable, so those records must be declared first and outlive the table.
    std::vector<RequestCase> cases = {
        {"config file", [&] { return svcbridge::CGetSystemConfigFile::request(configFile); },
         "/vireo/v1/internal/framework/system/configFilePath", 2, "",
         reads(R"({"ConfigFilePath":{"filePath":"C:/cfg.xml"}})",
               [&] { EXPECT_EQ(configFile.ConfigFilePath.filePath, "C:/cfg.xml"); })},
        {"save paths", [&] { return svcbridge::CGetSystemSaveFilePath::request(savePaths); },
         "/vireo/v1/internal/framework/system/filepath", 2, "",
         reads(R"({"FilePath":{"picture":"p","video":"v","alarmPic":"a"}})", [&] {
             // Joining the three paths checks them in one go: a swapped or missing field would
             // give something other than pva.
             EXPECT_EQ(savePaths.FilePath.picture + savePaths.FilePath.video + savePaths.FilePath.alarmPic, "pva");
         })},
        {"cloud region", [&] { return svcbridge::CGetSystemCloudP2PRegion::request(region); },
         "/vireo/v1/internal/framework/system/cloudP2PRegion", 2, "",
         reads(R"({"CloudP2PRegion":{"region":3}})", [&] { EXPECT_EQ(region.CloudP2PRegion.region, 3); })},
        {"general settings read", [&] { return svcbridge::CSystemServerConfig::request(general); },
         "/vireo/v1/framework/system/general/configs", 2, "",
         reads(R"({"systemServerConfig":{"uLogRetentionTime":7.9,"bAutoSyncTime":true,"strSyncTime":"02:00"}})", [&] {
             // The fraction is dropped, so 7.9 is read as 7.
             EXPECT_EQ(general.systemServerConfig.uLogRetentionTime, 7);
             EXPECT_TRUE(general.systemServerConfig.bAutoSyncTime);
             EXPECT_EQ(general.systemServerConfig.strSyncTime, "02:00");
             // The reply has no such key, so the field shows its default of 0.
             EXPECT_EQ(general.systemServerConfig.cloudP2PRegion, 0);
         })},
        {"general settings write", [&] { return svcbridge::CSystemServerConfig::request(settings); },
         "/vireo/v1/framework/system/general/configs", 1,
         R"({"SystemConfigAdd":{"uLogRetentionTime":30,"enumNetworkPerfor":0,"bEnablePasswordSafeTip":false,)"
         R"("bAutoSyncTime":true,"strSyncTime":"","cloudP2PRegion":0,"bEnableGDPR":false,"bEnableESD":false,)"
         R"("bUpLoadSystemData":true}})",
         command()},
        {"date time format", [&] { return svcbridge::CGetDateTimeFormat::request(formats); },
         "/vireo/v1/internal/framework/system/datetimeformat", 0, "",
         reads(R"({"DateTimeFormat":{"DateFormat":"yyyy-MM-dd","TimeFormat":"HH:mm"}})", [&] {
             EXPECT_EQ(formats.DateTimeFormat.DateFormat, "yyyy-MM-dd");
             EXPECT_EQ(formats.DateTimeFormat.TimeFormat, "HH:mm");
         })},
        {"gdpr", [&] { return svcbridge::CGetSystemEnableGDPR::request(gdpr); },
         "/vireo/v1/internal/framework/system/EnableGDPR", 0, "",
         reads(R"({"GdprCfg":{"enableGdpr":true}})", [&] {
             // Neither the outer nor the inner record notes its keys here, so presentKeys cannot
             // tell whether the service sent the switch. The export and ESD records below do note
             // theirs.
             EXPECT_TRUE(gdpr.GdprCfg.enableGdpr);
             EXPECT_TRUE(gdpr.presentKeys.empty());
             EXPECT_TRUE(gdpr.GdprCfg.presentKeys.empty());
         })},
        {"export person information", [&] { return svcbridge::CGetSystemEnableExportPersonInfor::request(exportInfo); },
         "/vireo/v1/internal/framework/system/EnableExportPersonInfor", 0, "",
         reads(R"({"ExportPersonInforCfg":{"enableExportPersonInfor":1}})", [&] {
             // The reply carries the number 1 instead of true, and both count as on.
             EXPECT_TRUE(exportInfo.ExportPersonInforCfg.enableExportPersonInfor);
             EXPECT_EQ(exportInfo.ExportPersonInforCfg.presentKeys.count("enableExportPersonInfor"), 1u);
         })},
        {"esd detection", [&] { return svcbridge::CGetSystemEnableEsdDetection::request(esd); },
         "/vireo/v1/internal/framework/system/EnableEsdDetection", 0, "",
         reads(R"({"EsdDetectionCfg":{"enableEsdDetection":true}})", [&] {
             // This pair records keys on both levels: the wrapper notes EsdDetectionCfg and the
             // inner record notes enableEsdDetection.
             EXPECT_TRUE(esd.EsdDetectionCfg.enableEsdDetection);
             EXPECT_EQ(esd.EsdDetectionCfg.presentKeys.count("enableEsdDetection"), 1u);
             EXPECT_EQ(esd.presentKeys.count("EsdDetectionCfg"), 1u);
         })},
        {"upload internal", [&] { return svcbridge::CGetSystemEnableUploadSystemData::request(upload, true); },
         "/vireo/v1/internal/framework/system/EnableUpLoadSystemData", 0, "",
         reads(R"({"UpLoadSystemDataCfg":{"enableUpLoadSystemInfo":true}})", [&] {
             // The second argument of the request picks the path: true asks the internal one,
             // false the one without the internal part. The reply format is the same for both.
             EXPECT_TRUE(upload.UpLoadSystemDataCfg.enableUpLoadSystemInfo);
             EXPECT_TRUE(upload.UpLoadSystemDataCfg.presentKeys.empty());
         })},
        {"upload public", [&] { return svcbridge::CGetSystemEnableUploadSystemData::request(upload, false); },
         "/vireo/v1/framework/system/EnableUpLoadSystemData", 0, "",
         reads(R"({"UpLoadSystemDataCfg":{"enableUpLoadSystemInfo":true}})",
               [&] { EXPECT_TRUE(upload.UpLoadSystemDataCfg.enableUpLoadSystemInfo); })},
    };
    runTable(cases, sbtest::kFailurePaths);
}

TEST_F(SystemConfigComm, TheWriteReportsOnlyTheTransportAndHonoursTheKeyFilter) {
    protocol::SystemConfigAdd settings;
    // An empty body and a reply marked 2-5 both count as success, because the write does not look
    // at what comes back. Only a failed transport makes it return false, so true does not prove
    // that the service accepted the settings.
    reply("");
    EXPECT_TRUE(svcbridge::CSystemServerConfig::request(settings));
    replyData("{}", "2-5");
    EXPECT_TRUE(svcbridge::CSystemServerConfig::request(settings));
    fail();
    EXPECT_FALSE(svcbridge::CSystemServerConfig::request(settings));

    // In the default mode the listed key is left out of the body.
    settings.items = {"strSyncTime"};
    // No reply is queued for this call or the next and the results are ignored; only the recorded
    // request body is of interest.
    svcbridge::CSystemServerConfig::request(settings);
    EXPECT_EQ(last().params.body.find("strSyncTime"), std::string::npos);
    // Mode 1 turns the filter round, so just the listed keys are written. The wrapper key
    // SystemConfigAdd is not subject to the filter and stays.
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
    // The rows cover the number 1, other letter cases on both levels, two values that do not count
    // as on, and a reply without the wrapper.
    for (const Case& c : std::vector<Case>{{R"({"GdprCfg":{"enableGdpr":1}})", true},
                                           {R"({"gdprcfg":{"ENABLEGDPR":true}})", true},
                                           {R"({"GDPRCFG":{"enablegdpr":true}})", true},
                                           {R"({"GdprCfg":{"enableGdpr":"true"}})", false},
                                           {R"({"GdprCfg":{"enableGdpr":2}})", false},
                                           {R"({"other":{}})", false}}) {
        protocol::EnableGDPRData out;
        // Starting from the opposite value proves that the read assigns the field. For the last
        // row the switch starts as true and must become false although its object is absent.
        out.GdprCfg.enableGdpr = !c.expected;
        replyData(c.data);
        // An unusable or missing value is no failure: the request still returns true and the
        // switch reads as off.
        EXPECT_TRUE(svcbridge::CGetSystemEnableGDPR::request(out)) << c.data;
        EXPECT_EQ(out.GdprCfg.enableGdpr, c.expected) << c.data;
    }
}

TEST_F(SystemConfigComm, ReadsFailOnTransportFailureOrABodyThatIsNoJson) {
    protocol::FilePathData paths;
    // A marker that must survive all three failures: no transport, an empty body and a body that
    // is no JSON. The record is changed only once a reply has been parsed.
    paths.FilePath.picture = "kept";
    fail();
    EXPECT_FALSE(svcbridge::CGetSystemSaveFilePath::request(paths));
    reply("");
    EXPECT_FALSE(svcbridge::CGetSystemSaveFilePath::request(paths));
    reply("oops");
    EXPECT_FALSE(svcbridge::CGetSystemSaveFilePath::request(paths));
    EXPECT_EQ(paths.FilePath.picture, "kept");
    // Valid JSON without any data counts as success and resets the fields, so the marker is gone
    // afterwards. A caller who needs the old value has to save it before the call.
    reply(R"({"code":"0-0"})");
    EXPECT_TRUE(svcbridge::CGetSystemSaveFilePath::request(paths));
    EXPECT_EQ(paths.FilePath.picture, "");
}

TEST(SystemConfigRecords, UnusedFormatsWriteTheirKeysAsSpelled) {
    protocol::EmailAddConfig email;
    email.uSMTPPort = 25;
    // The odd spellings strSMTPPassowrd and strEmialTo are the key names that are written.
    // Correcting them in the record would change the format.
    email.strSMTPPassowrd = "pw";
    EXPECT_STREQ(email.name(), "emailAddConfig");
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(email),
        R"({"bSmtpServerVerify":false,"strSMTPAddress":"","bEnableSSL":false,"bEnableSTARTTLS":false,"uSMTPPort":25,)"
        R"("strSMTPUserName":"","strSMTPPassowrd":"pw","strEmailFrom":"","strEmialTo":"","bAttachment":false})"));

    protocol::P2PDeviceResult result;
    EXPECT_STREQ(result.name(), "result");
    EXPECT_STREQ(result.data.name(), "data");
    // One default entry makes the writer show the form of a server item, an empty ip and port 0.
    result.data.serverInfos.resize(1);
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(result),
        R"({"code":"","data":{"serverInfos":[{"ip":"","port":0}],"defaultKey":"","defaultKeyVer":"",)"
        R"("zelDeviceCapability":""},"msg":""})"));

    // The list key is missing, so the entry added above is removed. zelDeviceCapability is a text
    // field in this record, so an object in its place gives an empty string and its content is not
    // read.
    sbtest::readJson(result.data, R"({"zelDeviceCapability":{"V3":"1"}})");
    EXPECT_TRUE(result.data.serverInfos.empty());
    EXPECT_EQ(result.data.zelDeviceCapability, "");

    // This separate record takes the capability object itself, with a number for
    // support_channel_number and texts for the rest.
    protocol::ZelDeviceCapability capability;
    sbtest::readJson(capability, R"({"support_channel_number":4,"V3Talk":"1","DirectPlayback_EndFlag":"0"})");
    EXPECT_EQ(capability.support_channel_number, 4);
    EXPECT_EQ(capability.V3Talk, "1");
    // Only the three keys in the input are recorded, although the writer below puts out all
    // thirteen.
    EXPECT_EQ(capability.presentKeys.size(), 3u);
    EXPECT_STREQ(capability.name(), "zelDeviceCapability");
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(capability),
        R"({"V3Sec":"","DirectPlayback_EndFlag":"0","support_smart_wifi":"","ptz_left_right":"","V3Download":"",)"
        R"("sc":"","V3Playback":"","support_wifi_userId":"","support_qoddns_config":"","ptz_top_bottom":"","V3":"",)"
        R"("support_channel_number":4,"V3Talk":"1"})"));

    // The reply twin of the e-mail settings reads and writes the same keys in the same order.
    protocol::EmailConfigData emailReply;
    // The wrapper is matched in capitals, 587.9 is cut to 587, and the number 1 switches
    // bSmtpServerVerify on.
    sbtest::readJson(emailReply, R"({"EMAILCONFIG":{"bAttachment":true,"uSMTPPort":587.9,"strEmialTo":"to@x",)"
                                 R"("bSmtpServerVerify":1,"strSMTPAddress":"smtp.x"}})");
    EXPECT_TRUE(emailReply.emailConfig.bAttachment);
    EXPECT_EQ(emailReply.emailConfig.uSMTPPort, 587);
    // The wrapper is recorded under the record's own spelling, not as EMAILCONFIG.
    EXPECT_EQ(emailReply.presentKeys.count("emailConfig"), 1u);
    // Five keys were sent, so five are noted; the other five are written below with their
    // defaults.
    EXPECT_EQ(emailReply.emailConfig.presentKeys.size(), 5u);
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(emailReply),
        R"({"emailConfig":{"bSmtpServerVerify":true,"strSMTPAddress":"smtp.x","bEnableSSL":false,)"
        R"("bEnableSTARTTLS":false,"uSMTPPort":587,"strSMTPUserName":"","strSMTPPassowrd":"","strEmailFrom":"",)"
        R"("strEmialTo":"to@x","bAttachment":true}})"));
    EXPECT_STREQ(protocol::P2PServerInfo().name(), "serverInfos");
    EXPECT_STREQ(protocol::UpdateConfigFilePath().name(), "updateConfigFilePath");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(protocol::UpdateFilePath()), R"({"picture":"","video":"","alarmPic":""})"));
}

}  // namespace
