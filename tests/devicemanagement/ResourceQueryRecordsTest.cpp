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
    channels.needZeroChennel = true;
    channels.channelIdxList = {1, 3};
    AnalyzeChannelQueryReq analyze;
    analyze.subObjectID = "sub";
    DownloadReq download;
    download.url = "http://h/f";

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
    req.channelIdxList = {9};
    sbtest::readJson(req, R"({"needZeroChennel":1})");
    EXPECT_TRUE(req.needZeroChennel);
    EXPECT_TRUE(req.channelIdxList.empty());
}
