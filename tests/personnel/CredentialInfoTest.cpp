/*
 * Checks the records for card number lookups, export progress, face results and the per-credential
 * info that carries a nested ext object. Requests are compared with their root key around them,
 * and several use one word for both the root key and the list inside it, so the name appears twice
 * in the JSON. Replies are read into records to show what happens to entries and nested objects of
 * the wrong type, and what a second read does to a filled list.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/CredentialInfo.h"
#include "support/TestSupport.h"

namespace pc = protocol::personnelcommon;
using sbtest::JsonEquals;

TEST(CredentialInfoRecords, CardNumberCheck) {
    pc::CardNoList none;
    pc::CardNoList two;
    two.cardNoList.resize(2);
    two.cardNoList[0].cardNo = "1";
    two.cardNoList[1].cardNo = "2";
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(none), R"({"cardNoList":{"cardNoList":[]}})"));
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(two),
                           R"({"cardNoList":{"cardNoList":[{"cardNo":"1"},{"cardNo":"2"}]}})"));

    pc::CardNoResListData res;
    // The bare 5 is not skipped: it becomes a default record, so four elements come out and
    // positions still match the input. The flag is true for true and for 1, and false for the text
    // "true".
    sbtest::readJson(res, R"({"cardNoResList":[{"cardNo":"1","cardNoState":true},5,{"cardNoState":1},{"cardNoState":"true"}]})");
    ASSERT_EQ(res.cardNoResList.size(), 4u);
    EXPECT_EQ(res.cardNoResList[0].cardNo, "1");
    EXPECT_TRUE(res.cardNoResList[0].cardNoState);
    EXPECT_EQ(res.cardNoResList[1].cardNo, "");
    EXPECT_FALSE(res.cardNoResList[1].cardNoState);
    EXPECT_TRUE(res.cardNoResList[2].cardNoState);
    EXPECT_FALSE(res.cardNoResList[3].cardNoState);
    // The second read replaces the list, which goes from four records to one.
    sbtest::readJson(res, R"({"cardNoResList":[{"cardNo":"9"}]})");
    ASSERT_EQ(res.cardNoResList.size(), 1u);
    EXPECT_EQ(res.cardNoResList[0].cardNo, "9");
}

TEST(CredentialInfoRecords, ExportStatusAndFaceResults) {
    pc::ExportStatusData status;
    sbtest::readJson(status, R"({"exportStatus":{"progress":55}})");
    EXPECT_EQ(status.exportStatus.progress, 55);
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(status), R"({"exportStatus":{"progress":55}})"));

    pc::FaceDataResultListData faces;
    // The second code is a number while the field holds text, so it reads as empty and is written
    // back as "", not as 0.
    sbtest::readJson(faces, R"({"faceDataResultList":[{"guid":"f","code":"0-0"},{"guid":"g","code":0}]})");
    ASSERT_EQ(faces.faceDataResultList.size(), 2u);
    EXPECT_EQ(faces.faceDataResultList[0].code, "0-0");
    EXPECT_EQ(faces.faceDataResultList[1].code, "");
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(faces),
                           R"({"faceDataResultList":[{"guid":"f","code":"0-0"},{"guid":"g","code":""}]})"));
}

TEST(CredentialInfoRecords, CredentialInfoCarriesTheDeviceAnnex) {
    pc::CardInfo card;
    card.cardNo = "77";
    card.ext.deviceSN = "SN9";
    pc::FingerprintInfo finger;
    finger.ext.deviceSN = "SN1";
    // The annex is set before the copy, so noExt still has SN9 in memory and only the filter keeps
    // it out of the JSON.
    pc::CardInfo noExt = card;
    noExt.items = {"ext"};

    struct Case {
        const char* what;
        std::string actual;
        const char* expected;
    } cases[] = {
        {"card", svcbridge::StructToJSONString(card), R"({"cardInfo":{"cardNo":"77","ext":{"deviceSN":"SN9"}}})"},
        {"card without annex", sbtest::writeJson(noExt), R"({"cardNo":"77"})"},
        {"fingerprint", svcbridge::StructToJSONString(finger), R"({"fingerprintInfo":{"ext":{"deviceSN":"SN1"}}})"},
        {"iris", svcbridge::StructToJSONString(pc::IrisInfo{}), R"({"irisInfo":{"ext":{"deviceSN":""}}})"},
        {"voiceprint", svcbridge::StructToJSONString(pc::VoiceprintInfo{}), R"({"voiceprintInfo":{"ext":{"deviceSN":""}}})"},
        {"palm", svcbridge::StructToJSONString(pc::PPDataInfo{}), R"({"PPDataInfo":{"ext":{"deviceSN":""}}})"},
        {"face", svcbridge::StructToJSONString(pc::FaceInfo{}), R"({"faceInfo":{"ext":{"deviceSN":""}}})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(JsonEquals(c.actual, c.expected)) << c.what;

    // A text where an object is expected leaves the nested record as it was, SN9 included, yet the
    // key counts as present. presentKeys therefore tells that a key arrived, not that its value
    // could be used.
    sbtest::readJson(card, R"({"ext":"SN0"})");
    EXPECT_EQ(card.ext.deviceSN, "SN9");
    EXPECT_EQ(card.presentKeys.count("ext"), 1u);
}

TEST(CredentialInfoRecords, FaceDataListNestsUnderItsOwnName) {
    pc::FaceDataList none;
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(none), R"({"faceDataList":{"faceDataList":[]}})"));
    pc::FaceDataList one;
    one.faceDataList.resize(1);
    // FaceSize is not computed from the text: with img set it is still written as 0.
    one.faceDataList[0].FaceData_ = "img";
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(one),
        R"({"faceDataList":{"faceDataList":[{"FaceSize":0,"FaceData":"img","InfraredFaceSize":0,"InfraredFaceData":""}]}})"));
}
