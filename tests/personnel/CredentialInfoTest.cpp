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
    sbtest::readJson(res, R"({"cardNoResList":[{"cardNo":"1","cardNoState":true},5,{"cardNoState":1},{"cardNoState":"true"}]})");
    ASSERT_EQ(res.cardNoResList.size(), 4u);
    EXPECT_EQ(res.cardNoResList[0].cardNo, "1");
    EXPECT_TRUE(res.cardNoResList[0].cardNoState);
    EXPECT_EQ(res.cardNoResList[1].cardNo, "");
    EXPECT_FALSE(res.cardNoResList[1].cardNoState);
    EXPECT_TRUE(res.cardNoResList[2].cardNoState);
    EXPECT_FALSE(res.cardNoResList[3].cardNoState);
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
    sbtest::readJson(faces, R"({"faceDataResultList":[{"guid":"f","code":"0-0"},{"guid":"g","code":0}]})");
    ASSERT_EQ(faces.faceDataResultList.size(), 2u);
    EXPECT_EQ(faces.faceDataResultList[0].code, "0-0");
    EXPECT_EQ(faces.faceDataResultList[1].code, "");
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(faces),
                           R"({"faceDataResultList":[{"guid":"f","code":"0-0"},{"guid":"g","code":""}]})"));
}
