/*
 * Checks how the biometric list records are read from JSON and written back. Replies go through
 * readJson and are then inspected field by field, while request lists are filled in memory and
 * passed to StructToJSONString, which wraps the body in the record's root key; writeJson gives the
 * body without that wrapper. The root key and the list's own key are separate names and need not
 * agree. The tests share no state, but some read twice into one record to show what a second read
 * leaves behind.
 */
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
    // The second body lacks the key irisDataResponse, so the read empties the list filled by the
    // first one instead of keeping its entry.
    sbtest::readJson(iris, R"({"fingerDataResponse":[{"guid":"f"}]})");
    EXPECT_TRUE(iris.irisDataResponse.empty());

    pc::VoiceprintDataResponseData voice;
    sbtest::readJson(voice, R"({"voiceprintDataResponse":[{"msg":"m"}]})");
    ASSERT_EQ(voice.voiceprintDataResponse.size(), 1u);
    EXPECT_EQ(voice.voiceprintDataResponse[0].msg, "m");

    pc::PPAndPVDataResponseData palm;
    // An empty object still counts as an entry: it becomes a record with index 0 and empty texts,
    // and the write below spells out its five keys.
    sbtest::readJson(palm, R"({"ppDataResponse":[{"personnelGuid":"p"},{}]})");
    ASSERT_EQ(palm.ppDataResponse.size(), 2u);
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(palm),
        R"({"ppDataResponse":[{"personnelGuid":"p","index":0,"guid":"","code":"","msg":""},{"personnelGuid":"","index":0,"guid":"","code":"","msg":""}]})"));
    // items names the keys to leave out on writing. The list's key is the only one here, so an
    // empty object remains although both entries are still in memory.
    palm.items = {"ppDataResponse"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(palm), "{}"));
}

TEST(BiometricDataListRecords, RequestListsNestUnderTheirRootKeys) {
    pc::PPAndPVData p1;
    p1.personnelGuid = "a";
    p1.ppData = "pp";
    pc::PPAndPVData p2;
    p2.index = 1;
    pc::PPAndPVDataList palm;
    palm.ppDataList = {p1, p2};
    pc::FingerprintData f;
    f.fingerData = "fd";
    pc::FingerprintDataList fingers;
    fingers.fingerprintDataList = {f};
    pc::VoiceprintDataList voices;
    voices.voiceprintDataList.resize(1);
    pc::IrisDataList irises;

    struct Case {
        const char* what;
        std::string actual;
        std::string expected;
    } cases[] = {
        {"palm travels under the voiceprint list's root key", svcbridge::StructToJSONString(palm),
         R"({"voiceprintDataList":{"ppDataList":[)"
         R"({"index":0,"ppPicData":"","pvPicData":"","ppData":"pp","pvData":"","personnelGuid":"a","type":0,"dataType":0},)"
         R"({"index":1,"ppPicData":"","pvPicData":"","ppData":"","pvData":"","personnelGuid":"","type":0,"dataType":0})"
         "]}}"},
        {"voiceprint", svcbridge::StructToJSONString(voices),
         R"({"voiceprintDataList":{"voiceprintDataList":[{"index":0,"voiceprintData":"","personnelGuid":"","dataType":0}]}})"},
        {"fingerprint", svcbridge::StructToJSONString(fingers),
         R"({"fingerprintDataList":{"fingerprintDataList":[{"personnelGuid":"","index":0,"size":0,"fingerData":"fd"}]}})"},
        {"iris, empty", svcbridge::StructToJSONString(irises), R"({"irisDataList":{"irisDataList":[]}})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(JsonEquals(c.actual, c.expected)) << c.what;

    // The root key of the written form is not looked up when a body is read, so nothing matches
    // ppDataList and the two records put there above are dropped.
    sbtest::readJson(palm, R"({"voiceprintDataList":[{"ppData":"x"}]})");
    EXPECT_TRUE(palm.ppDataList.empty());
    // Keys match without regard to case, so PPDATALIST fills ppDataList.
    sbtest::readJson(palm, R"({"PPDATALIST":[{"ppData":"x"},{}]})");
    ASSERT_EQ(palm.ppDataList.size(), 2u);
    EXPECT_EQ(palm.ppDataList[0].ppData, "x");
}
