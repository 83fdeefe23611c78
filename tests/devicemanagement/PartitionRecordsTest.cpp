/*
 * Checks the partition records: information, status and control answers, the control command with
 * its validation, and the zones of a partition. The shared rows read a text into a default record,
 * then compare either the written form and the recorded keys, or the result and message of
 * validate. The zone test works on the record directly, because it looks into the nested list and
 * reads twice into one object.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/Partition.h"
#include "MessageCaseTable.h"

using namespace protocol;
using dmtest::readWrite;

TEST(PartitionRecords, ReadAndWrite) {
    // Each reply element gives one record, in the same order, even if nothing in it is usable:
    // {"arming":1} becomes a state with four empty texts. Lookup ignores letter case but not a
    // missing letter, so partitionGuardStatus fills nothing and is not recorded. In the control
    // command the empty GUID stays in the list, since reading does not filter entries.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<PartitionInfoData>("partition information",
                                     R"({"partitionInfo":{"guid":"p","name":"Area","no":1,"online":true}})",
                                     R"({"partitionInfo":{"guid":"p","name":"Area","no":1,"online":true}})",
                                     {"partitionInfo"}),
        readWrite<PartitionStatusRspData>(
            "three states in reply order; a number as state reads as empty text",
            R"({"partitionStatusRsp":{"partitionStatusList":[
                {"arming":"away","alarm":"0","partitionsGuardStatus":"g","partitionsEnableStatus":"e"},
                {"arming":1},
                {"alarm":"1"}]}})",
            R"({"partitionStatusRsp":{"partitionStatusList":[
                {"arming":"away","alarm":"0","partitionsGuardStatus":"g","partitionsEnableStatus":"e"},
                {"arming":"","alarm":"","partitionsGuardStatus":"","partitionsEnableStatus":""},
                {"arming":"","alarm":"1","partitionsGuardStatus":"","partitionsEnableStatus":""}]}})",
            {"partitionStatusRsp"}),
        readWrite<PartitionStatus>("the singular spelling is another key", R"({"partitionGuardStatus":"g"})",
                                   R"({"arming":"","alarm":"","partitionsGuardStatus":"","partitionsEnableStatus":""})",
                                   {}),
        readWrite<PartitionControlRspData>(
            "control results",
            R"({"partitionControlRsp":{"partitionControlResultList":[{"guid":"a","code":"0-0"},{"guid":"b","code":1}]}})",
            R"({"partitionControlRsp":{"partitionControlResultList":[{"guid":"a","code":"0-0"},{"guid":"b","code":""}]}})",
            {"partitionControlRsp"}),
        readWrite<PartitionControl>("control command", R"({"cmd":"clearAlarm","guidList":["p1",""]})",
                                    R"({"cmd":"clearAlarm","guidList":["p1",""]})", {"cmd", "guidList"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(PartitionRecords, ControlBodyUnderItsRootKey) {
    // The command is filled in code and not read. That is enough for a body, but validate works
    // from the keys a read has recorded.
    PartitionControl control;
    control.cmd = "away";
    control.guidList = {"p1"};
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(control),
                                   R"({"partitionControl":{"cmd":"away","guidList":["p1"]}})"));
}

TEST(PartitionRecords, Validate) {
    using dmtest::validates;
    // Partition commands form a set of their own: OPEN, which a door accepts, is unknown here, and
    // letter case counts. An empty cmd gets its own message instead of the unknown value one. As
    // with doors, a list holding one empty GUID is long enough, and a record that was not read
    // fails on cmd first.
    const dmtest::ValidateCase cases[] = {
        validates<PartitionControl>("clearAlarm", R"({"cmd":"clearAlarm","guidList":["p"]})", true, ""),
        validates<PartitionControl>("bypassRecover", R"({"cmd":"bypassRecover","guidList":[""]})", true, ""),
        validates<PartitionControl>("another letter case", R"({"cmd":"ClearAlarm","guidList":["p"]})", false,
                                    "Unknown cmd value."),
        validates<PartitionControl>("a door command", R"({"cmd":"OPEN","guidList":["p"]})", false, "Unknown cmd value."),
        validates<PartitionControl>("empty command", R"({"cmd":"","guidList":["p"]})", false, "cmd can't be empty!"),
        validates<PartitionControl>("no list", R"({"cmd":"away"})", false, "guidList field not exist!"),
        validates<PartitionControl>("empty list", R"({"cmd":"disarm","guidList":[]})", false, "guidList can't be empty!"),
        validates<PartitionControl>("never read", "", false, "cmd field not exist!"),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(PartitionRecords, ZonesOfAPartition) {
    PartitionZoneInfoData data;
    // An empty list that was sent still records its key, so presentKeys tells it apart from a list
    // that was left out.
    sbtest::readJson(data, R"({"partitionZoneInfo":{"zoneList":[]}})");
    EXPECT_TRUE(data.partitionZoneInfo.zoneList.empty());
    EXPECT_EQ(data.partitionZoneInfo.presentKeys.count("zoneList"), 1u);

    sbtest::readJson(data, R"({"partitionZoneInfo":{"zoneList":[{"guid":"z1","no":1},{"guid":"z2","partitionNo":3}]}})");
    // The size must be right before the elements are indexed, so a wrong one ends the test here.
    ASSERT_EQ(data.partitionZoneInfo.zoneList.size(), 2u);
    EXPECT_EQ(data.partitionZoneInfo.zoneList[0].guid, "z1");
    // The second zone sent no number of its own but a partitionNo of 3, which shows that each
    // element is filled from its own object.
    EXPECT_EQ(data.partitionZoneInfo.zoneList[1].partitionNo, 3);
    // The expected text is built from what each zone writes by itself. This pins the wrapping and
    // the order of the zones, and a change to a zone's own keys needs no change here.
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(data),
        "{\"partitionZoneInfo\":{\"zoneList\":[" + sbtest::writeJson(data.partitionZoneInfo.zoneList[0]) + "," +
            sbtest::writeJson(data.partitionZoneInfo.zoneList[1]) + "]}}"));
}
