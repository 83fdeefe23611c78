/*
 * Checks the status records of video devices and security panels: the defaults and key order they
 * write, how numbers and key spellings are read, and the text kept beside the alarm flag. The
 * alarm test follows isAlarming and isAlarmingText through several reads, because the two change
 * together while just the flag is written.
 */
#include <string>

#include "JSONStruct/DeviceManagement/DeviceStatus.h"
#include "support/TestSupport.h"

TEST(DeviceStatusRecords, DefaultsAndWriterOrder) {
    protocol::DeviceStatusData data;
    // Nested records are written even when nothing was read, with their lists as [] rather than
    // left out. The adjacent raw strings join into one text, so a comma at the end of a piece
    // belongs to the JSON.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(data),
        R"({"deviceStatus":{"videoDeviceStatus":{"alias":"","deviceGuid":"","hdIsNormal":false,"hdFreeSpace":0,)"
        R"("hdAllSpace":0,"isCVR":false,"isSupportDetectorCameraStates":false,"channelStatusList":[],"detectorStatusList":[]},)"
        R"("securityCPStatus":{"wired":"","wired2":"","wifi":"","wifiSignal":0,"mobile":"","mobileSignal":0,"flow":0,)"
        R"("monFlowLimit":0,"cloud":"","sirenList":[],"tamperEvident":"","ACConnect":"","ZoneList":[]}}})"));

    protocol::VideoDeviceStatus video;
    // Each element starts from its own defaults. The first channel has no battery value and writes
    // 101, the second reads 40, and the empty detector object writes zoneID -1, so a missing value
    // differs from 0.
    sbtest::readJson(video, R"({"channelStatusList":[{"name":"c1"},{"batteryPercentage":40}],"detectorStatusList":[{}]})");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(video),
        R"({"alias":"","deviceGuid":"","hdIsNormal":false,"hdFreeSpace":0,"hdAllSpace":0,"isCVR":false,)"
        R"("isSupportDetectorCameraStates":false,"channelStatusList":[)"
        R"({"name":"c1","isRecording":false,"signalStatus":0,"hardwareStatus":0,"connectionStatus":0,)"
        R"("ipcConnectionStatus":0,"brokenRecordStatus":0,"batteryPercentage":101},)"
        R"({"name":"","isRecording":false,"signalStatus":0,"hardwareStatus":0,"connectionStatus":0,)"
        R"("ipcConnectionStatus":0,"brokenRecordStatus":0,"batteryPercentage":40}],)"
        R"("detectorStatusList":[{"zoneID":-1,"gasDetectorStates":0,"temperatureDetectorStates":0,"mazeDetectorStates":0,)"
        R"("shelterDetectorStates":0,"motionDetectorStates":0,"tamperDetectorStates":0}]})"));
}

TEST(DeviceStatusRecords, PanelStatusNumbersAndSpelling) {
    protocol::SecurityCPStatus panel;
    // The same 1.5 goes to two members to tell their types apart: flow keeps the fraction,
    // monFlowLimit is a whole number and becomes 1.
    sbtest::readJson(panel, R"({"flow":1.5,"monFlowLimit":1.5,"acconnect":"on","zonelist":[{"id":3}],"WIRED2":"up"})");
    EXPECT_DOUBLE_EQ(panel.flow, 1.5);
    EXPECT_EQ(panel.monFlowLimit, 1);
    EXPECT_EQ(panel.ACConnect, "on");
    EXPECT_EQ(panel.wired2, "up");
    // ASSERT ends the test here if the list has the wrong size, so the index below can't run past
    // its end.
    ASSERT_EQ(panel.ZoneList.size(), 1u);
    EXPECT_EQ(panel.ZoneList[0].id, 3);
    EXPECT_EQ(panel.presentKeys,
              (std::unordered_set<std::string>{"flow", "monFlowLimit", "ACConnect", "ZoneList", "wired2"}));
    const std::string written = sbtest::writeJson(panel);
    EXPECT_NE(written.find(R"("flow":1.5,"monFlowLimit":1,)"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("ACConnect":"on","ZoneList":[{"id":3,)"), std::string::npos) << written;
}

TEST(DeviceStatusRecords, AlarmingTextFollowsTheFlagAsRead) {
    // The value is raw JSON pasted into an object: 1 stands for a number, while the row with
    // escaped quotes sends a string.
    struct Case {
        const char* value;
        bool flag;
        const char* text;
    };
    // The text is derived from the flag and does not repeat the input. The number 1 gives "true",
    // whereas the string "true" leaves the flag false and so gives "false".
    for (const Case& c : {Case{"true", true, "true"}, Case{"1", true, "true"}, Case{"0", false, "false"},
                          Case{"\"true\"", false, "false"}, Case{"2", false, "false"}}) {
        protocol::SecurityCPZoneStatus zone;
        sbtest::readJson(zone, std::string(R"({"isAlarming":)") + c.value + "}");
        EXPECT_EQ(zone.isAlarming, c.flag) << c.value;
        EXPECT_EQ(zone.isAlarmingText, c.text) << c.value;
        EXPECT_EQ(zone.presentKeys.count("isAlarming"), 1u);
    }

    protocol::SecurityCPZoneStatus zone;
    sbtest::readJson(zone, R"({"name":"z"})");
    // Empty text means that the flag has not been read, which differs from "false" after a read.
    EXPECT_EQ(zone.isAlarmingText, "");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(zone), R"({"id":0,"name":"z","status":"","isAlarming":false})"));

    sbtest::readJson(zone, R"({"isAlarming":true})");
    sbtest::readJson(zone, R"({"status":"ok"})");  // an absent key leaves both members
    EXPECT_TRUE(zone.isAlarming);
    EXPECT_EQ(zone.isAlarmingText, "true");
    // A copy has to carry the text itself, since it can't be recovered from the written JSON.
    protocol::SecurityCPZoneStatus copy = zone;
    EXPECT_EQ(copy.isAlarmingText, "true");
}
