#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/BiometricDataList.h"
#include "support/TestSupport.h"

namespace pc = protocol::personnelcommon;
using sbtest::JsonEquals;

TEST(BiometricDataListRecords, ResponseLinesInReplyOrder) {
    pc::FingerDataResponseData data;
    sbtest::readJson(data, R"({"fingerDataResponse":[
        {"personnelGuid":"p","index":2,"guid":"a","code":"0-0","msg":"ok"},
        {"guid":"b","code":0},
        {"guid":"c"}]})");
    const auto& lines = data.fingerDataResponse;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].index, 2);
    EXPECT_EQ(lines[0].code, "0-0");
    EXPECT_EQ(lines[1].guid, "b");
    EXPECT_EQ(lines[1].index, 0);
    EXPECT_EQ(lines[1].code, "");  // held as text, a number reads empty
    EXPECT_EQ(lines[2].guid, "c");
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(lines[0]),
                           R"({"personnelGuid":"p","index":2,"guid":"a","code":"0-0","msg":"ok"})"));
}

TEST(BiometricDataListRecords, EachReplyUnderItsOwnKey) {
    pc::IrisDataResponseData iris;
    sbtest::readJson(iris, R"({"irisDataResponse":[{"guid":"i"}]})");
    ASSERT_EQ(iris.irisDataResponse.size(), 1u);
    sbtest::readJson(iris, R"({"fingerDataResponse":[{"guid":"f"}]})");
    EXPECT_TRUE(iris.irisDataResponse.empty());

    pc::VoiceprintDataResponseData voice;
    sbtest::readJson(voice, R"({"voiceprintDataResponse":[{"msg":"m"}]})");
    ASSERT_EQ(voice.voiceprintDataResponse.size(), 1u);
    EXPECT_EQ(voice.voiceprintDataResponse[0].msg, "m");

    pc::PPAndPVDataResponseData palm;
    sbtest::readJson(palm, R"({"ppDataResponse":[{"personnelGuid":"p"},{}]})");
    ASSERT_EQ(palm.ppDataResponse.size(), 2u);
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(palm),
        R"({"ppDataResponse":[{"personnelGuid":"p","index":0,"guid":"","code":"","msg":""},{"personnelGuid":"","index":0,"guid":"","code":"","msg":""}]})"));
    palm.items = {"ppDataResponse"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(palm), "{}"));
}
