/*
 * Pins down the JSON form of the single biometric records: root key, key names, default values and
 * the nested ext object. A template helper compares a default-constructed record of a given type
 * with its expected root key and body, so a renamed key or changed default shows up there. The
 * other tests fill or read single records to show how wrong types, differing key case and the key
 * filter are handled.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/BiometricSubRecords.h"
#include "support/TestSupport.h"

using namespace protocol::personnelcommon;
using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;

namespace {
// A default record of type R answers `root` as its root key and writes `written`.
template <class R>
void expectDefault(const char* root, const char* written) {
    // The trace puts the root key into a failure message, which would otherwise point at this
    // shared helper without telling which record type was being checked.
    SCOPED_TRACE(root);
    EXPECT_STREQ(R{}.name(), root);
    EXPECT_TRUE(JsonEquals(writeJson(R{}), written));
}
}  // namespace

TEST(BiometricSubRecords, DefaultsWriteEveryKeyInOrder) {
    expectDefault<Face>("face", R"({"index":0,"faceGuid":"","imageSize":0,"ModelVersion":"","ext":{"deviceSN":""}})");
    expectDefault<FaceData>("FaceData", R"({"FaceSize":0,"FaceData":"","InfraredFaceSize":0,"InfraredFaceData":""})");
    expectDefault<Iris>("iris", R"({"index":0,"irisGuid":"","imageSize":0,"dataType":0,"ext":{"deviceSN":""}})");
    expectDefault<IrisData>("IrisData", R"({"index":0,"IrisData":"","personnelGuid":"","dataType":0})");
    expectDefault<Voiceprint>("voiceprint",
                              R"({"index":0,"voiceprintGuid":"","imageSize":0,"dataType":0,"ext":{"deviceSN":""}})");
    expectDefault<VoiceprintData>("voiceprintData",
                                  R"({"index":0,"voiceprintData":"","personnelGuid":"","dataType":0})");
    expectDefault<PPAndPV>("PPAndPV",
                           R"({"index":0,"ppGuid":"","ppType":0,"dataType":0,"ppSize":0,"ppData":"","pvSize":0,)"
                           R"("pvData":"","ppPicSize":0,"ppPicData":"","pvPicSize":0,"pvPicData":"",)"
                           R"("ext":{"deviceSN":""}})");
    expectDefault<PPAndPVData>("PPAndPVData", R"({"index":0,"ppPicData":"","pvPicData":"","ppData":"","pvData":"",)"
                                              R"("personnelGuid":"","type":0,"dataType":0})");
    expectDefault<Fingerprint>("fingerprint",
                               R"({"index":0,"nickname":"","fingerGuid":"","quality":0,"type":0,"ext":{"deviceSN":""}})");
    expectDefault<FingerprintData>("fingerprintData", R"({"personnelGuid":"","index":0,"size":0,"fingerData":""})");
}

TEST(BiometricSubRecords, FaceDataBodyNestsItsNameTwice) {
    FaceData f;
    f.FaceSize = 3;
    f.FaceData_ = "abc";
    // StructToJSONString puts the body under the root key FaceData, and the body has a text key of
    // the same name. The underscore of the member FaceData_ does not appear in the key.
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(f),
        R"({"FaceData":{"FaceSize":3,"FaceData":"abc","InfraredFaceSize":0,"InfraredFaceData":""}})"));

    FaceData r;
    readJson(r, R"({"facedata":"pic","FaceSize":"9"})");
    EXPECT_EQ(r.FaceData_, "pic");
    EXPECT_EQ(r.FaceSize, 0);  // a text is not a number
}

TEST(BiometricSubRecords, ReadTakesSizesAsTheyCome) {
    PPAndPV p;
    // ppSize is a field of its own, not derived from ppData: a three-character text leaves it at
    // 0. presentKeys notes the key as the record spells it, ppData, not as it arrived.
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
    // Leaving out ext drops the whole nested object, including the SN set above.
    i.items = {"ext"};
    EXPECT_TRUE(JsonEquals(writeJson(i), R"({"index":0,"irisGuid":"","imageSize":0,"dataType":0})"));
    // The annex's own filter governs only its own keys.
    Face f;
    f.ext.items = {"deviceSN"};
    EXPECT_TRUE(JsonEquals(writeJson(f), R"({"index":0,"faceGuid":"","imageSize":0,"ModelVersion":"","ext":{}})"));
}
