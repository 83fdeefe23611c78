/*
 * Query records are filled in code and written under their root keys, then replies are read to
 * check nesting, recorded keys and defaults. The paired replies hold a resource and its device
 * side by side inside a wrapper, so they are tested at both levels. Repeated reads into one record
 * show which parts a later reply replaces and which it leaves alone.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/ResourceQuery.h"
#include "MessageCaseTable.h"

using namespace protocol;
using dmtest::readWrite;

TEST(ResourceQueryRecords, QueryBodiesUnderTheirRootKeys) {
    ZoneQueryReq zone;
    zone.needDeviceResponse = true;
    AlarmInputQueryReq alarmInput;
    alarmInput.type = 3;
    ChannelParamReq channels;
    // The spelling needZeroChennel is also the JSON key, so renaming the field's key would change
    // the request body; a case further down shows that needZeroChannel is not matched.
    channels.needZeroChennel = true;
    channels.channelIdxList = {1, 3};
    AnalyzeChannelQueryReq analyze;
    analyze.subObjectID = "sub";
    DownloadReq download;
    download.url = "http://h/f";

    // Each pair holds the written body and the expected one. Records passed without being filled
    // show that the flag is written as false rather than left out.
    const std::pair<std::string, std::string> bodies[] = {
        {svcbridge::StructToJSONString(zone), R"({"zoneQueryReq":{"needDeviceResponse":true}})"},
        {svcbridge::StructToJSONString(ZoneQueryReq{}), R"({"zoneQueryReq":{"needDeviceResponse":false}})"},
        {svcbridge::StructToJSONString(ChannelQueryReq{}), R"({"channelQueryReq":{"needDeviceResponse":false}})"},
        {svcbridge::StructToJSONString(DoorQueryReq{}), R"({"doorQueryReq":{"needDeviceResponse":false}})"},
        {svcbridge::StructToJSONString(CardReaderQueryReq{}), R"({"cardReaderQueryReq":{"needDeviceResponse":false}})"},
        {svcbridge::StructToJSONString(TaskQueryReq{}), R"({"taskQueryReq":{"needDeviceResponse":false}})"},
        {svcbridge::StructToJSONString(alarmInput), R"({"alarmInputQueryReq":{"needDeviceResponse":false,"type":3}})"},
        {svcbridge::StructToJSONString(channels), R"({"channelParamReq":{"needZeroChennel":true,"channelIdxList":[1,3]}})"},
        {svcbridge::StructToJSONString(analyze), R"({"analyzeChannelQueryReq":{"subObjectID":"sub"}})"},
        {svcbridge::StructToJSONString(download), R"({"downloadReq":{"url":"http://h/f"}})"},
    };
    for (const auto& b : bodies) EXPECT_TRUE(sbtest::JsonEquals(b.first, b.second));
}

TEST(ResourceQueryRecords, ReadAndWrite) {
    // In the misspelled case the flag stays false and the recorded set is empty, so an unknown key
    // leaves no trace in the record.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<ChannelParamReq>("read back from what it writes", R"({"needZeroChennel":true,"channelIdxList":[1,3]})",
                                   R"({"needZeroChennel":true,"channelIdxList":[1,3]})",
                                   {"needZeroChennel", "channelIdxList"}),
        readWrite<ChannelParamReq>("the spelling with the a is another key", R"({"needZeroChannel":true})",
                                   R"({"needZeroChennel":false,"channelIdxList":[]})", {}),
        readWrite<DownloadReq>("a number as address reads as empty text", R"({"url":5})", R"({"url":""})", {"url"}),
        readWrite<DeviceNameInfo>("device name", R"({"alias":"Cam","deviceCategory":4})",
                                  R"({"alias":"Cam","deviceCategory":4})", {"alias", "deviceCategory"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);

    ChannelParamReq req;
    // The 9 is put in beforehand so that the read has something to clear; the reply has no
    // channelIdxList, and the list ends up empty. The number 1 is enough to set the flag.
    req.channelIdxList = {9};
    sbtest::readJson(req, R"({"needZeroChennel":1})");
    EXPECT_TRUE(req.needZeroChennel);
    EXPECT_TRUE(req.channelIdxList.empty());
}

namespace {
// The wrapper holds its paired reply under `key`, which a read records.
template <class Data>
void expectWrapperKey(const std::string& key) {
    Data data;
    // An empty inner object is enough for the wrapper's key to count as found, so one helper
    // serves all the wrapper types.
    sbtest::readJson(data, "{\"" + key + "\":{}}");
    EXPECT_EQ(dmtest::KeySet(data.presentKeys.begin(), data.presentKeys.end()), dmtest::KeySet{key}) << key;
    // A reverse search starting at position 0 can match only at the very beginning, so a result of
    // 0 means that the text starts with this key and an opening brace. The default content after
    // it isn't compared here.
    EXPECT_EQ(sbtest::writeJson(data).rfind("{\"" + key + "\":{", 0), 0u) << key;
}
}  // namespace

TEST(ResourceQueryRecords, PairedReplies) {
    expectWrapperKey<ChannelAndDeviceInfoRspData>("channelAndDeviceInfoRsp");
    expectWrapperKey<AlarmInputAndDeviceInfoRspData>("alarmInputAndDeviceInfoRsp");
    expectWrapperKey<ZoneAndDeviceInfoRspData>("zoneAndDeviceInfoRsp");
    expectWrapperKey<DoorAndDeviceInfoRspData>("doorAndDeviceInfoRsp");
    expectWrapperKey<CardReaderAndDeviceInfoRspData>("cardReaderAndDeviceInfoRsp");
    expectWrapperKey<TaskAndDeviceInfoRspData>("taskAndDeviceInfoRsp");
    expectWrapperKey<ChannelsAndDeviceInfoRspData>("channelsAndDeviceInfoRsp");

    // Without the device the device record stays default, is still written, and is not recorded.
    ZoneAndDeviceInfoRspData zone;
    sbtest::readJson(zone, R"({"zoneAndDeviceInfoRsp":{"zone":{"guid":"z","no":2}}})");
    EXPECT_EQ(zone.zoneAndDeviceInfoRsp.zone.guid, "z");
    // The inner reply keeps its own recorded keys, apart from the wrapper's, which is why the
    // absence of deviceResponse has to be looked up at this level.
    const auto& innerKeys = zone.zoneAndDeviceInfoRsp.presentKeys;
    EXPECT_EQ(dmtest::KeySet(innerKeys.begin(), innerKeys.end()), dmtest::KeySet{"zone"});
    // Building the expected text from the parts' own output pins down the nesting and the default
    // device without repeating every field of either record.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(zone),
                                   "{\"zoneAndDeviceInfoRsp\":{\"zone\":" + sbtest::writeJson(zone.zoneAndDeviceInfoRsp.zone) +
                                       ",\"deviceResponse\":" + sbtest::writeJson(DeviceResponse{}) + "}}"));

    DoorAndDeviceInfoRsp door;
    sbtest::readJson(door, R"({"door":{"guid":"d"},"deviceResponse":{"alias":"Panel"}})");
    EXPECT_EQ(door.door.guid, "d");
    EXPECT_EQ(door.deviceResponse.alias, "Panel");
    EXPECT_EQ(dmtest::KeySet(door.presentKeys.begin(), door.presentKeys.end()), (dmtest::KeySet{"door", "deviceResponse"}));

    // As with the zone, a reply that lacks the device still fills the resource.
    TaskAndDeviceInfoRsp task;
    sbtest::readJson(task, R"({"task":{"guid":"t"}})");
    EXPECT_EQ(task.task.guid, "t");
}

TEST(ResourceQueryRecords, ChannelsWithTheDeviceName) {
    ChannelsAndDeviceInfoRsp rsp;
    sbtest::readJson(rsp, R"({"channelList":[{"no":1},{"no":2},{"no":3}],"deviceNameInfo":{"alias":"NVR","deviceCategory":2}})");
    // ASSERT stops the test here if the size is wrong, so the index below cannot run past the end.
    ASSERT_EQ(rsp.channelList.size(), 3u);
    EXPECT_EQ(rsp.channelList[2].no, 3);
    EXPECT_EQ(rsp.deviceNameInfo.alias, "NVR");

    // This second read replaces the three channels with two, taken in member order, so b becomes
    // element 1. The reply has no deviceNameInfo, yet NVR and 2 are still written below: a missing
    // list is emptied elsewhere, but a missing nested record keeps its earlier values.
    sbtest::readJson(rsp, R"({"channelList":{"a":{"no":7},"b":{"no":8}}})");  // an object's members are read as elements
    ASSERT_EQ(rsp.channelList.size(), 2u);
    EXPECT_EQ(rsp.channelList[1].no, 8);
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(rsp),
                                   "{\"channelList\":[" + sbtest::writeJson(rsp.channelList[0]) + "," +
                                       sbtest::writeJson(rsp.channelList[1]) +
                                       R"(],"deviceNameInfo":{"alias":"NVR","deviceCategory":2}})"));
}
