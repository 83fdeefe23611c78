#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/BiometricSubRecords.h"
#include "support/TestSupport.h"

using namespace protocol::personnelcommon;
using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;

TEST(BiometricSubRecords, DefaultsWriteEveryKeyInOrder) {
    struct Case {
        const char* root;
        std::string rootOf;
        std::string json;
        const char* expected;
    };
    const Case cases[] = {
        {"face", Face{}.name(), writeJson(Face{}),
         R"({"index":0,"faceGuid":"","imageSize":0,"ModelVersion":"","ext":{"deviceSN":""}})"},
        {"FaceData", FaceData{}.name(), writeJson(FaceData{}),
         R"({"FaceSize":0,"FaceData":"","InfraredFaceSize":0,"InfraredFaceData":""})"},
        {"iris", Iris{}.name(), writeJson(Iris{}),
         R"({"index":0,"irisGuid":"","imageSize":0,"dataType":0,"ext":{"deviceSN":""}})"},
        {"IrisData", IrisData{}.name(), writeJson(IrisData{}),
         R"({"index":0,"IrisData":"","personnelGuid":"","dataType":0})"},
        {"voiceprint", Voiceprint{}.name(), writeJson(Voiceprint{}),
         R"({"index":0,"voiceprintGuid":"","imageSize":0,"dataType":0,"ext":{"deviceSN":""}})"},
        {"voiceprintData", VoiceprintData{}.name(), writeJson(VoiceprintData{}),
         R"({"index":0,"voiceprintData":"","personnelGuid":"","dataType":0})"},
        {"PPAndPV", PPAndPV{}.name(), writeJson(PPAndPV{}),
         R"({"index":0,"ppGuid":"","ppType":0,"dataType":0,"ppSize":0,"ppData":"","pvSize":0,"pvData":"",)"
         R"("ppPicSize":0,"ppPicData":"","pvPicSize":0,"pvPicData":"","ext":{"deviceSN":""}})"},
        {"PPAndPVData", PPAndPVData{}.name(), writeJson(PPAndPVData{}),
         R"({"index":0,"ppPicData":"","pvPicData":"","ppData":"","pvData":"","personnelGuid":"","type":0,"dataType":0})"},
        {"fingerprint", Fingerprint{}.name(), writeJson(Fingerprint{}),
         R"({"index":0,"nickname":"","fingerGuid":"","quality":0,"type":0,"ext":{"deviceSN":""}})"},
        {"fingerprintData", FingerprintData{}.name(), writeJson(FingerprintData{}),
         R"({"personnelGuid":"","index":0,"size":0,"fingerData":""})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rootOf, c.root);
        EXPECT_TRUE(JsonEquals(c.json, c.expected)) << c.root;
    }
}

TEST(BiometricSubRecords, FaceDataBodyNestsItsNameTwice) {
    FaceData f;
    f.FaceSize = 3;
    f.FaceData_ = "abc";
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(f),
        R"({"FaceData":{"FaceSize":3,"FaceData":"abc","InfraredFaceSize":0,"InfraredFaceData":""}})"));

    FaceData r;
    readJson(r, R"({"facedata":"pic","FaceSize":"9"})");
    EXPECT_EQ(r.FaceData_, "pic");
    EXPECT_EQ(r.FaceSize, 0);  // a text is not a number
}

TEST(BiometricSubRecords, ReadTakesSizesAsTheyCome) {
    PPAndPV p;
    readJson(p, R"({"PPDATA":"tpl"})");
    EXPECT_EQ(p.ppData, "tpl");
    EXPECT_EQ(p.ppSize, 0);
    EXPECT_EQ(p.presentKeys, std::unordered_set<std::string>{"ppData"});

    Fingerprint f;
    readJson(f, R"({"index":2,"nickname":"thumb","quality":80,"ext":{"deviceSN":"D1"}})");
    EXPECT_EQ(f.index, 2);
    EXPECT_EQ(f.nickname, "thumb");
    EXPECT_EQ(f.quality, 80);
    EXPECT_EQ(f.ext.deviceSN, "D1");
}

TEST(BiometricSubRecords, KeyFilterLeavesOutTheAnnex) {
    Iris i;
    i.ext.deviceSN = "SN";
    i.items = {"ext"};
    EXPECT_TRUE(JsonEquals(writeJson(i), R"({"index":0,"irisGuid":"","imageSize":0,"dataType":0})"));
    // The annex's own filter governs only its own keys.
    Face f;
    f.ext.items = {"deviceSN"};
    EXPECT_TRUE(JsonEquals(writeJson(f), R"({"index":0,"faceGuid":"","imageSize":0,"ModelVersion":"","ext":{}})"));
}
