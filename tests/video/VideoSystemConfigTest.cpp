// Video system configuration: records and request.
#include "Application/Video/SystemVideoParamComm.h"
#include "support/RecordCases.h"
#include "support/RequestTable.h"

using sbtest::reads;
using sbtest::RequestCase;

namespace {

TEST(VideoSystemConfigRecords, SettingsAndTheirRequestWriteEveryKeyInTheirOwnOrder) {
    // Numbers and texts carry their position plus one, from pictureFormat 2 to profileSavePath
    // "pr30", and the flags in between alternate. Two neighbouring fields mixed up in the reader
    // or writer would therefore change the text.
    const std::string settings =
        R"({"pictureFormat":2,"videoFormat":3,"fileMergedMode":4,"prePlayTime":5,"eventStramOffset":6,)"
        R"("viewScale":7,"playPerformance":8,"networkPerformance":9,"searchFileCameraMode":10,)"
        R"("searchCloudP2PRecordFileMode":11,"playbackDefaultStreamType":12,"enableToolbar":true,)"
        R"("fileFirstPlayInServer":false,"liveViewRestored":true,"closeLiveViewIfZoom":false,)"
        R"("enableWheelForZoom":true,"sikpVideoInVCA":false,"AutoSwitchStream":true,)"
        R"("enableHardDecoding":false,"enableHilight":true,"enableATMOSD":false,"enableShowTransaction":true,)"
        R"("enableShowVcaRule":false,"enableExtractFrame":true,"enableTargetPattern":false,)"
        R"("enableRenderingEffect":true,"videoFilePath":"vi28","pictureFilePath":"pi29",)"
        R"("profileSavePath":"pr30","toolbar":{"previewIconList":[{"iconShowOrder":1,"enableShow":true,)"
        R"("iconID":2}],"playbackIconList":[{"iconShowOrder":1,"enableShow":true,"iconID":2}]},)"
        R"("enableDenoise":false})";
    // The request is not a copy of the settings: it has no videoFormat and no
    // searchCloudP2PRecordFileMode, it puts enableShowVcaRule and enableExtractFrame after
    // enableRenderingEffect, and its toolbar and icon lists have names with Req. A key added to
    // one record has to be placed in the other separately.
    const std::string request =
        R"({"pictureFormat":2,"fileMergedMode":3,"prePlayTime":4,"eventStramOffset":5,"viewScale":6,)"
        R"("playPerformance":7,"networkPerformance":8,"searchFileCameraMode":9,"playbackDefaultStreamType":10,)"
        R"("enableToolbar":true,"fileFirstPlayInServer":false,"liveViewRestored":true,)"
        R"("closeLiveViewIfZoom":false,"enableWheelForZoom":true,"sikpVideoInVCA":false,)"
        R"("AutoSwitchStream":true,"enableHardDecoding":false,"enableHilight":true,"enableATMOSD":false,)"
        R"("enableShowTransaction":true,"enableTargetPattern":false,"enableRenderingEffect":true,)"
        R"("enableShowVcaRule":false,"enableExtractFrame":true,"videoFilePath":"vi26",)"
        R"("pictureFilePath":"pi27","profileSavePath":"pr28",)"
        R"("toolbarReq":{"previewIconReqList":[{"iconShowOrder":1,"enableShow":true,"iconID":2}],)"
        R"("playbackIconReqList":[{"iconShowOrder":1,"enableShow":true,"iconID":2}]},"enableDenoise":false})";
    protocol::VideoSystemConfigData data;
    sbtest::readJson(data, settings);
    // The texts are compared as plain strings, so key order and number format count, not just the
    // content.
    EXPECT_EQ(sbtest::writeJson(data), settings);
    protocol::VideoSystemConfigParam param;
    sbtest::readJson(param, request);
    EXPECT_EQ(sbtest::writeJson(param), request);
}

TEST(VideoSystemConfigRecords, MisspeltKeysIntFlagsAndNothingRecorded) {
    protocol::VideoSystemConfigData c;
    // Keys are matched by the record's own spelling, ignoring case. EVENTSTRAMOFFSET is taken,
    // while eventStreamOffset, skipVideoInVCA and enableHighlight are other keys and leave their
    // fields at the defaults.
    sbtest::readJson(c, R"({"eventStreamOffset":4,"EVENTSTRAMOFFSET":5,"skipVideoInVCA":true,"enableHighlight":true,)"
                        R"("enableHardDecoding":7,"enableDenoise":true,"enableToolbar":7,"autoswitchstream":1,)"
                        R"("toolbar":{"previewIconList":[{"iconID":3},5],"playbackIconList":{}}})");
    EXPECT_EQ(c.eventStramOffset, 5);
    EXPECT_FALSE(c.sikpVideoInVCA);
    EXPECT_FALSE(c.enableHilight);
    // enableHardDecoding and enableDenoise are held as numbers: 7 stays 7 and true becomes 1.
    // enableToolbar is a plain flag, for which 7 is not true.
    EXPECT_EQ(c.enableHardDecoding, 7);
    EXPECT_EQ(c.enableDenoise, 1);
    EXPECT_FALSE(c.enableToolbar);
    EXPECT_TRUE(c.AutoSwitchStream);
    // The element 5 is no object and becomes a default icon, so the list has two entries.
    // playbackIconList is given an object instead of an array and ends up empty.
    ASSERT_EQ(c.toolbar.previewIconList.size(), 2u);
    EXPECT_EQ(c.toolbar.previewIconList[0].iconID, 3);
    // Neither the settings nor the toolbar nor its icons record what they read, so after a read a
    // key that was absent looks the same as one sent with its default value.
    EXPECT_TRUE(c.presentKeys.empty());
    EXPECT_TRUE(c.toolbar.presentKeys.empty());
    EXPECT_TRUE(c.toolbar.previewIconList[0].presentKeys.empty());

    // The two number-held flags are written as JSON booleans: 7 and 1 both go out as true. Writing
    // and reading back would thus turn the 7 into 1.
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(c),
        R"({"pictureFormat":0,"videoFormat":0,"fileMergedMode":0,"prePlayTime":0,"eventStramOffset":5,"viewScale":0,)"
        R"("playPerformance":0,"networkPerformance":0,"searchFileCameraMode":0,"searchCloudP2PRecordFileMode":0,)"
        R"("playbackDefaultStreamType":0,"enableToolbar":false,"fileFirstPlayInServer":false,)"
        R"("liveViewRestored":false,"closeLiveViewIfZoom":false,"enableWheelForZoom":false,"sikpVideoInVCA":false,)"
        R"("AutoSwitchStream":true,"enableHardDecoding":true,"enableHilight":false,"enableATMOSD":false,)"
        R"("enableShowTransaction":false,"enableShowVcaRule":false,"enableExtractFrame":false,)"
        R"("enableTargetPattern":false,"enableRenderingEffect":false,"videoFilePath":"","pictureFilePath":"",)"
        R"("profileSavePath":"","toolbar":{"previewIconList":[{"iconShowOrder":0,"enableShow":false,"iconID":3},)"
        R"({"iconShowOrder":0,"enableShow":false,"iconID":0}],"playbackIconList":[]},"enableDenoise":true})"));

    // The object still holds the two icons read before, which is what makes the emptying visible.
    sbtest::readJson(c, R"({"toolbar":3})");
    EXPECT_TRUE(c.toolbar.previewIconList.empty());  // the toolbar reader, handed the number, empties its lists
    protocol::Toolbar empty;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(empty), R"({"previewIconList":[],"playbackIconList":[]})"));

    protocol::VideoSystemConfigParam param;
    // The request record follows the same rules: true is held as the number 1, and the icon flag
    // accepts 1 as true.
    sbtest::readJson(param, R"({"enableHardDecoding":true,"toolbarReq":{"playbackIconReqList":[{"enableShow":1}]}})");
    EXPECT_EQ(param.enableHardDecoding, 1);
    ASSERT_EQ(param.toolbarReq.playbackIconReqList.size(), 1u);
    EXPECT_TRUE(param.toolbarReq.playbackIconReqList[0].enableShow);
    EXPECT_TRUE(param.presentKeys.empty());
    // Every key is written even though only two were read, including the preview icon list that
    // the input did not mention.
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(param),
        R"({"pictureFormat":0,"fileMergedMode":0,"prePlayTime":0,"eventStramOffset":0,"viewScale":0,)"
        R"("playPerformance":0,"networkPerformance":0,"searchFileCameraMode":0,"playbackDefaultStreamType":0,)"
        R"("enableToolbar":false,"fileFirstPlayInServer":false,"liveViewRestored":false,"closeLiveViewIfZoom":false,)"
        R"("enableWheelForZoom":false,"sikpVideoInVCA":false,"AutoSwitchStream":false,"enableHardDecoding":true,)"
        R"("enableHilight":false,"enableATMOSD":false,"enableShowTransaction":false,"enableTargetPattern":false,)"
        R"("enableRenderingEffect":false,"enableShowVcaRule":false,"enableExtractFrame":false,"videoFilePath":"",)"
        R"("pictureFilePath":"","profileSavePath":"","toolbarReq":{"previewIconReqList":[],)"
        R"("playbackIconReqList":[{"iconShowOrder":0,"enableShow":true,"iconID":0}]},"enableDenoise":false})"));

    protocol::DownloadNotify notify;
    // Unlike the settings, this record does note its key, in its own spelling "show" and not as
    // the sent "SHOW".
    sbtest::readJson(notify, R"({"SHOW":1})");
    EXPECT_TRUE(notify.show);
    EXPECT_EQ(notify.presentKeys, (std::unordered_set<std::string>{"show"}));
}

TEST(VideoSystemConfigRecords, IconsAndTheRequestToolbarRecordNoKey) {
    // Each row gives an input, the text expected when the record is written again, and the keys
    // expected to be recorded, here none. The order 2.5 is cut to 2, and fields that were not sent
    // are written with defaults. In the last row the lambda puts one icon into previewIconReqList
    // before the read; the input lacks that key, so the empty list in the output shows that
    // reading clears it.
    sbtest::runRecordCases({
        sbtest::readWrite<protocol::PlaybackIcon>("playback icon", R"({"ICONID":3,"enableShow":1,"iconShowOrder":2.5})",
                                                  R"({"iconShowOrder":2,"enableShow":true,"iconID":3})", {}),
        sbtest::readWrite<protocol::PreviewIconReq>("preview icon request: the text true is no flag",
                                                    R"({"enableShow":"true","iconShowOrder":4})",
                                                    R"({"iconShowOrder":4,"enableShow":false,"iconID":0})", {}),
        sbtest::readWrite<protocol::PlaybackIconReq>("playback icon request", R"({"iconID":7,"ENABLESHOW":true})",
                                                     R"({"iconShowOrder":0,"enableShow":true,"iconID":7})", {}),
        sbtest::readWrite<protocol::ToolbarReq>(
            "request toolbar: both lists emptied, a non-object element a default icon",
            R"({"playbackIconReqList":[{"iconID":1},7]})",
            R"({"previewIconReqList":[],"playbackIconReqList":[{"iconShowOrder":0,"enableShow":false,"iconID":1},
                {"iconShowOrder":0,"enableShow":false,"iconID":0}]})",
            {}, [](protocol::ToolbarReq& r) { r.previewIconReqList.resize(1); }),
    });
}

class SystemVideoParam : public sbtest::RequestTableTest {};

TEST_F(SystemVideoParam, SendsNoBodyAndReadsTheSettingsWithoutRecordingKeys) {
    protocol::VideoSystemConfigDataData result;
    // The expected body is empty because the request takes only the object to fill. The settings
    // lie one level down in the reply, under the key videoSystemConfigData.
    runTable({{"settings", [&] { return svcbridge::CGetSystemVideoParam::request(result); },
               "/vireo/v1/internal/video/systemConfigs", 2, "",
               reads(R"({"videoSystemConfigData":{"videoFilePath":"/v","enableDenoise":2}})",
                     [&] {
                         EXPECT_EQ(result.videoSystemConfigData.videoFilePath, "/v");
                         // The 2 comes through unchanged, which shows that the number-held flag is
                         // not reduced to 0 or 1 when it is read from a reply.
                         EXPECT_EQ(result.videoSystemConfigData.enableDenoise, 2);
                         // Neither the outer object nor the settings inside it record keys, so
                         // callers have to go by the values alone.
                         EXPECT_TRUE(result.presentKeys.empty());
                         EXPECT_TRUE(result.videoSystemConfigData.presentKeys.empty());
                     })
                   .rules([&] { return result.videoSystemConfigData.videoFilePath.empty(); }, {false, false},
                          {false, false}, {false, false})}},
             sbtest::kFailurePaths);
}

}  // namespace
