/*
 * Tests the large device record: its default text, keys that are read but never written, the
 * conversion of softwareVersion, and what a second read keeps or clears. Reads go into a live
 * record, so its earlier state matters: lists missing from the text are emptied, while plain
 * members and nested records keep their values.
 */
#include <string>

#include "JSONStruct/DeviceManagement/Device.h"
#include "support/TestSupport.h"

namespace {

// Not every default is zero or empty: showClientRemote and securityHasSet start as true, failTimes
// as -1 and textSearchMaxNum as 128. A new key in the writer has to be added here too.
const char* const kDefaultDevice =
    R"({"guid":"","alias":"","deviceCategory":0,"deviceType":0,"deviceClass":0,"addMode":0,"address":"","port":0,)"
    R"("deviceInfo":"","username":"","password":"","serialNo":"","loginMode":0,"enableDDNS":false,"useTls":0,)"
    R"("upnpMappingMode":0,"deviceMode":0,"encrypt":false,"streamKey":"","isOnline":false,"code":"","loginIp":"",)"
    R"("loginPort":0,"httpPort":0,"loginFailParam":{"lock":false,"retryTimes":0,"lockTime":0},"startChanNo":0,)"
    R"("startDChanNo":0,"startTalkDChan":0,"audioChanNum":0,"encodeType":0,"softwareVersion":"","supportWeb":false,)"
    R"("supportWebInsert":false,"showClientRemote":true,"supportClientVCAConfig":false,"securityHasSet":true,)"
    R"("support":0,"support1":0,"support2":0,"support4":0,"multiStreamProto":0,"componentId":"","encryptLevel":0,)"
    R"("sdkLoginMode":0,"supportMOVA":0,"loginAbnormalEnable":false,"loginTime":"","ipAddress":"","failTimes":-1,)"
    R"("deviceUpgrade":{"state":0,"progress":0,"code":"","version":"","newVersion":"","content":""},)"
    R"("access_key":"","secret_key":"","channelList":[],"taskList":[],"alarmInputList":[],"alarmOutputList":[],)"
    R"("radarList":[],"doorList":[],"cardReaderList":[],"laneControllerList":[],"relayList":[],"partitionList":[],)"
    R"("zoneList":[],"portList":[],"audioInputList":[],"broadcastList":[],"AudioCompliance":false,)"
    R"("analyzeSupportNewTask":false,"supportTextSearch":false,"textSearchMaxNum":128})";

const char* const kChineseUtf8 = "V5.0 \xE4\xB8\xAD";  // U+4E2D
// The same character as its two GBK bytes, D6 D0, in place of the three bytes it takes in UTF-8.
const char* const kChineseLocal = "V5.0 \xD6\xD0";

}  // namespace

TEST(DeviceRecords, DefaultWritesSeventyKeysInWriterOrder) {
    protocol::DeviceResponse device;
    const std::string written = sbtest::writeJson(device);
    EXPECT_TRUE(sbtest::JsonEquals(written, kDefaultDevice));
    // These two members exist in the record but must not appear in the text at all, not even as
    // defaults.
    EXPECT_EQ(written.find("remark"), std::string::npos);
    EXPECT_EQ(written.find("isAuthenticationSuccess"), std::string::npos);
}

TEST(DeviceRecords, ReadOnlyKeysAreReadAndRecordedButNotWritten) {
    protocol::DeviceResponse device;
    sbtest::readJson(device, R"({"remark":"lobby","isAuthenticationSuccess":true,"audiocompliance":true})");
    EXPECT_EQ(device.remark, "lobby");
    EXPECT_TRUE(device.isAuthenticationSuccess);
    EXPECT_TRUE(device.AudioCompliance);
    EXPECT_EQ(device.presentKeys,
              (std::unordered_set<std::string>{"remark", "isAuthenticationSuccess", "AudioCompliance"}));
    // Writing after the read shows that holding a value does not make a read-only key appear,
    // while AudioCompliance, found under a lower-case key, is written in its own spelling.
    const std::string written = sbtest::writeJson(device);
    EXPECT_EQ(written.find("remark"), std::string::npos);
    EXPECT_EQ(written.find("isAuthenticationSuccess"), std::string::npos);
    EXPECT_NE(written.find(R"("AudioCompliance":true)"), std::string::npos);
}

TEST(DeviceRecords, SoftwareVersionConvertedOnlyForEncodeTypeSix) {
    struct Case {
        const char* json;
        int encodeTypeBefore;
        std::string expected;
    };
    const std::string utf8 = kChineseUtf8;
    // The texts contain the character itself, so this source has to be saved and compiled as UTF-8
    // for the input to match kChineseUtf8. The order of keys in the text does not matter: the
    // first row gives encodeType last and is still converted. In the last row the number reads as
    // empty text, which stays empty.
    const Case cases[] = {
        {R"({"softwareVersion":"V5.0 中","encodeType":6})", 0, kChineseLocal},  // encodeType is read first
        {R"({"encodeType":5,"softwareVersion":"V5.0 中"})", 0, utf8},
        {R"({"softwareVersion":"V5.0 中"})", 0, utf8},
        {R"({"softwareVersion":"V5.0 中"})", 6, kChineseLocal},  // the value held from before counts
        {R"({"softwareVersion":5,"encodeType":6})", 0, ""},
    };
    for (const Case& c : cases) {
        protocol::DeviceResponse device;
        // Set ahead of the read, because a text without encodeType leaves the member as it is and
        // the conversion then goes by this value.
        device.encodeType = c.encodeTypeBefore;
        sbtest::readJson(device, c.json);
        EXPECT_EQ(device.softwareVersion, c.expected) << c.json;
    }
    // Written back as held, not converted again.
    protocol::DeviceResponse device;
    sbtest::readJson(device, R"({"encodeType":6,"softwareVersion":"V5.0 中"})");
    // The search is for the raw local bytes, so a conversion back to UTF-8 or a second one to the
    // local encoding would make it fail.
    EXPECT_NE(sbtest::writeJson(device).find(std::string("\"softwareVersion\":\"") + kChineseLocal + "\""),
              std::string::npos);
}

TEST(DeviceRecords, ListsAreReplacedAndNestedRecordsMerged) {
    protocol::DeviceResponse device;
    sbtest::readJson(device,
        R"({"zoneList":[{"no":1},{"no":2}],"loginFailParam":{"lock":true,"retryTimes":3},"failTimes":2,)"
        R"("channelList":[{"no":1,"online":true}],"textSearchMaxNum":64})");
    ASSERT_EQ(device.zoneList.size(), 2u);
    ASSERT_EQ(device.channelList.size(), 1u);
    EXPECT_EQ(device.failTimes, 2);

    // This text names one nested key. The lists go from two zones and one channel to none, while
    // lock and retryTimes stay beside the new lockTime.
    sbtest::readJson(device, R"({"loginFailParam":{"lockTime":30}})");
    EXPECT_TRUE(device.zoneList.empty());
    EXPECT_TRUE(device.channelList.empty());
    EXPECT_TRUE(device.loginFailParam.lock);  // the nested record is not reset
    EXPECT_EQ(device.loginFailParam.retryTimes, 3);
    EXPECT_EQ(device.loginFailParam.lockTime, 30);
    EXPECT_EQ(device.failTimes, 2);
    EXPECT_EQ(device.textSearchMaxNum, 64);

    // A copy must carry the noted keys along with the values, at the outer level and in the nested
    // record, since code that asks which keys were read would otherwise judge the copy
    // differently.
    protocol::DeviceResponse copy = device;
    EXPECT_EQ(copy.presentKeys, device.presentKeys);
    EXPECT_EQ(copy.loginFailParam.presentKeys, device.loginFailParam.presentKeys);
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(copy), sbtest::writeJson(device)));
}
