/*
 * Checks the device capability document: the defaults of every group, the keys each group reads
 * and writes, and what repeated reads do to its lists. Expected texts are put together from shared
 * default documents, with single values replaced for each case, so a changed default has to be
 * updated in one place. Table rows go through dmtest::expectCase, while tests that need several
 * reads or a filter work on a record directly. Some keys differ between reading and writing, so
 * output fed back in does not always restore the record.
 */
#include "JSONStruct/DeviceManagement/Capabilities.h"
#include "MessageCaseTable.h"

using namespace protocol;
using dmtest::readWrite;

namespace {
// Two flags in this group start as true, supportIEBrowser and showClientRemote, so a device that
// sends neither key is taken to have both.
const char* const kDefaultSoftHardware =
    R"({"supportIEBrowser":true,"supportClientProxyWeb":false,"webLocation":"","deviceId":"","supportClientProxyInsert":false,)"
    R"("supportGetFigure":false,"videoInNum":0,"videoOutNum":0,"showClientRemote":true,"analyzeSupportNewTask":false})";
// switchPriority starts at -1, which keeps a priority that was not sent apart from a real 0.
const char* const kDefaultSwitch =
    R"({"supportBasicInfo":false,"supportWorkStatusBatch":false,"supportCrateSlotStatus":false,"wirelessCardID":"",)"
    R"("supportPortStatistic":false,"isLayer3Switch":false,"isDiscoveryMode":false,"bIsChassisDevice":false,)"
    R"("bIsSupportPanelStatus":false,"deviceTypeName":"","switchPriority":-1,"supportRegion":false,"isSupportAPGroup":false,)"
    R"("isSupportAutoSecurityEntry":false,"isSupportLinkNeighbors":false,"isSupportPOEConfiguration":false})";

// Builds the full video group around the two values that the tests vary. ptzChannels is inserted
// as raw JSON, so it has to be a complete array such as [], while textLength is a number, with -1
// as its default.
std::string videoWith(const std::string& ptzChannels, int textLength) {
    return R"({"clickToThermometry":false,"SensorCapabilities":false,"QIRAPlatform":false,"EagleEye":false,)"
           R"("QIRAPictureTask":false,"QIRAPictureUpload":false,"AnalysisFace":false,"FalseAlarmLibMgr":false,)"
           R"("SmartSearch":false,"DovoSearch":false,"Is2DP":false,"WhiteLightAlarm":false,"AudioAlarm":false,)"
           R"("IsEagleEyePTZChannel":)" +
           ptzChannels + R"(,"TextSearch":false,"TextSearchTextLength":)" + std::to_string(textLength) + "}";
}
}  // namespace

// The groups appear in the document even when nothing was read, each with all its defaults. The
// texts are joined by hand, so the closing braces at the end belong to capabilities and the outer
// object.
TEST(CapabilitiesRecords, DefaultWritesEveryGroup) {
    const std::string expected =
        std::string(R"({"capabilities":{"softHardwareCapabilities":)") + kDefaultSoftHardware +
        R"(,"securityCPCapabilities":{"sdkAlarmHostAbility":"","korvaCapabilities":"","korvaControlCapabilities":"",)"
        R"("korvaStatusCapabilities":"","panicAlarmCapabilities":{"supportCallsWaiting":false,"supportRefuse":false,)"
        R"("supportElecLocker":false,"supportSiren":false,"supportAudioIn":false,"supportAudioOut":false,"supportAlarmLamp":false}},)"
        R"("videoCapabilities":)" + videoWith("[]", -1) +
        R"(,"detectorCapabilities":{"supportSilence":false,"channelDetectorCapList":[]},"SwitchCapabilities":)" + kDefaultSwitch +
        "}}";
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(CapabilitiesData{}), expected));
}

TEST(CapabilitiesRecords, ReadAndWrite) {
    // The 14 is the length of "videoInNum":0 with its quotes, so exactly that pair is swapped for
    // one with 4. The other replace calls below count the same way: 23 characters for
    // "supportIEBrowser":true, starting at 1 to skip the brace, 18 for "AudioAlarm":false and 19
    // for "switchPriority":-1.
    const std::string softWith4 = std::string(kDefaultSoftHardware).replace(
        std::string(kDefaultSoftHardware).find("\"videoInNum\":0"), 14, "\"videoInNum\":4");
    // Channel entries are keyed by number, so 2=true, 1=true, 2=false ends as 1=true, 2=false. An
    // entry without a number goes under -1: the bare 5 creates that entry, the last object then
    // sets it to true, and it sorts before channel 0. The input count is found under iVideoInNum,
    // which is also the name in the expected key set, although it is written as videoInNum.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<SoftHardwareCapabilities>("the input count is read from iVideoInNum", R"({"iVideoInNum":4})", softWith4,
                                            {"iVideoInNum"}),
        readWrite<SoftHardwareCapabilities>("videoInNum itself is not read", R"({"videoInNum":4})", kDefaultSoftHardware,
                                            {}),
        readWrite<SoftHardwareCapabilities>(
            "0 clears a flag that defaults to true; an absent key keeps it", R"({"supportIEBrowser":0})",
            std::string(kDefaultSoftHardware).replace(1, 23, "\"supportIEBrowser\":false"), {"supportIEBrowser"}),
        readWrite<VideoCapabilities>("text length from the reply", R"({"TextSearchTextLength":100,"AudioAlarm":true})",
                                     std::string(videoWith("[]", 100)).replace(videoWith("[]", 100).find("\"AudioAlarm\":false"),
                                                                                18, "\"AudioAlarm\":true"),
                                     {"TextSearchTextLength", "AudioAlarm"}),
        readWrite<DetectorCapability>(
            "a later entry of the same channel wins; entries in ascending channel order",
            R"({"supportSilence":1,"channelDetectorCapList":[
                {"channelNo":2,"channelSupportSilence":true},{"channelNo":1,"channelSupportSilence":true},
                {"channelNo":2,"channelSupportSilence":false}]})",
            R"({"supportSilence":true,"channelDetectorCapList":[
                {"channelSupportSilence":true,"channelNo":1},{"channelSupportSilence":false,"channelNo":2}]})",
            {"supportSilence", "channelDetectorCapList"}),
        readWrite<DetectorCapability>(
            "an entry without a channel number (a non-object too) is held under -1 and written first",
            R"({"channelDetectorCapList":[5,{"channelNo":0,"channelSupportSilence":true},{"channelSupportSilence":true}]})",
            R"({"supportSilence":false,"channelDetectorCapList":[
                {"channelSupportSilence":true,"channelNo":-1},{"channelSupportSilence":true,"channelNo":0}]})",
            {"channelDetectorCapList"}),
        readWrite<Capabilities>(
            "the switch group is read from a key in lower case",
            R"({"switchCapabilities":{"switchPriority":3}})",
            sbtest::writeJson(Capabilities{}).replace(sbtest::writeJson(Capabilities{}).find("\"switchPriority\":-1"), 19,
                                                      "\"switchPriority\":3"),
            {"SwitchCapabilities"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}

// Channels are appended by each read without removing duplicates, so "1" appears twice. The number
// 2 is not converted and adds an empty text, and a document without the key leaves the list as it
// was.
TEST(CapabilitiesRecords, PtzChannelsAppendAcrossReads) {
    VideoCapabilities video;
    sbtest::readJson(video, R"({"IsEagleEyePTZChannel":["1","2"]})");
    EXPECT_EQ(video.IsEagleEyePTZChannel, (std::vector<std::string>{"1", "2"}));
    sbtest::readJson(video, R"({"IsEagleEyePTZChannel":["1",2]})");
    sbtest::readJson(video, R"({"other":true})");
    EXPECT_EQ(video.IsEagleEyePTZChannel, (std::vector<std::string>{"1", "2", "1", ""}));
}

// A null pointer leaves the map alone, but a document that is an object empties it even when the
// channel key is missing. This is the opposite of the PTZ channel list, which grows from read to
// read.
TEST(CapabilitiesRecords, ChannelMapEmptiedByEveryRead) {
    DetectorCapability detector;
    sbtest::readJson(detector, R"({"channelDetectorCapList":[{"channelNo":1,"channelSupportSilence":true}]})");
    ASSERT_EQ(detector.channelDetectorCapList.size(), 1u);
    detector.fromJson(nullptr);
    EXPECT_EQ(detector.channelDetectorCapList.size(), 1u);
    sbtest::readJson(detector, R"({"supportSilence":true})");
    EXPECT_TRUE(detector.channelDetectorCapList.empty());

    detector.channelDetectorCapList = {{1, true}};
    // mode is untouched, so items names what to leave out. supportSilence is still true from the
    // read above and is all that remains.
    detector.items = {"channelDetectorCapList"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(detector), R"({"supportSilence":true})"));
}

// The count is written as videoInNum but read from iVideoInNum, so the 8 is not picked up and the
// copy keeps its default of 0. Passing a record on as JSON therefore does not carry this field
// over.
TEST(CapabilitiesRecords, WrittenInputCountIsNotReadBack) {
    SoftHardwareCapabilities source;
    source.videoInNum = 8;
    SoftHardwareCapabilities copy;
    sbtest::readJson(copy, sbtest::writeJson(source));
    EXPECT_EQ(copy.videoInNum, 0);
}
