// Device record counts: one device command each, over the public or internal path, and the device's
// document read under its root key or at its top level.
#include <cjson/cJSON.h>

#include "Application/Personnel/DeviceCountComm.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol::personnelcommon;

namespace {

class DeviceCountRequestsTest : public RequestTableTest {};

// The pass-through reply data carrying `document` as the device's answer.
std::string answer(const std::string& document) {
    cJSON* text = cJSON_CreateString(document.c_str());
    char* printed = cJSON_PrintUnformatted(text);
    std::string out = std::string(R"({"dagPassThroughRsp":{"outBuffer":)") + printed + "}}";
    cJSON_free(printed);
    cJSON_Delete(text);
    return out;
}

std::string dag(int command) {
    return R"({"dagPassThroughReq":{"command":)" + std::to_string(command) + R"(,"condBuffer":"","inBuffer":""}})";
}

TEST_F(DeviceCountRequestsTest, CommandsPathsAndDocuments) {
    CardInfoCount cards;
    UserInfoCount users;
    FaceStoreInfo faces;
    FingerPrintNumber fingers;
    IrisInfoCount irises;
    VoiceprintInfoCount vps;
    PPCount pps;
    protocol::FDLibReturn libraries;
    const std::string P = "/vireo/v1/deviceManagement/devices/d%201/dagPassThrough";
    const std::string I = "/vireo/v1/internal/deviceManagement/devices/d%201/dagPassThrough";
    const std::string g = "d 1";
    runTable(
        {
            {"cards", [&] { return svcbridge::GetCardNumber::requestCardNum(cards, g); }, P, 2, dag(2141),
             reads(answer(R"({"CardInfoCount":{"cardNumber":12}})"), [&] { EXPECT_EQ(cards.cardNumber, 12); })},
            {"cards, internal", [&] { return svcbridge::GetCardNumber::requestCardNumByInternalUrl(cards, g); }, I, 2,
             dag(2141), reads(answer(R"({"CardInfoCount":{}})"))},
            {"users", [&] { return svcbridge::GetUserNumber::requestUserNum(users, g); }, P, 2, dag(2142),
             reads(answer(R"({"UserInfoCount":{"userNumber":4}})"), [&] { EXPECT_EQ(users.userNumber, 4); })},
            {"users, internal", [&] { return svcbridge::GetUserNumber::requestUserNumByInternalUrl(users, g); }, I, 2,
             dag(2142), reads(answer(R"({"UserInfoCount":{}})"))},
            {"faces", [&] { return svcbridge::GetFaceNumber::requestFaceNum(faces, g); }, P, 2, dag(2143),
             reads(answer(R"({"totalRecordDataNumber":8})"), [&] { EXPECT_EQ(faces.totalRecordDataNumber, 8); })},
            {"faces, internal", [&] { return svcbridge::GetFaceNumber::requestFaceNumByInternalUrl(faces, g); }, I, 2,
             dag(2143), reads(answer("{}"))},
            {"fingerprints", [&] { return svcbridge::GetFingerPrintNumber::requestFingerPrintNum(fingers, g); }, P, 2,
             dag(2144), reads(answer(R"({"CardReaderCfg":{"fingerPrintNum":3}})"),
                              [&] { EXPECT_EQ(fingers.fingerPrintNum, 3); })},
            {"fingerprints, internal",
             [&] { return svcbridge::GetFingerPrintNumber::requestFingerPrintNumByInternalUrl(fingers, g); }, I, 2,
             dag(2144), reads(answer(R"({"CardReaderCfg":{}})"))},
            {"irises", [&] { return svcbridge::GetIrisNumber::requestIrisNum(irises, g); }, P, 2, dag(2147),
             reads(answer(R"({"IrisInfoCount":{"IrisNumber":2}})"), [&] { EXPECT_EQ(irises.IrisNumber, 2); })},
            {"irises, internal", [&] { return svcbridge::GetIrisNumber::requestIrisNumByInternalUrl(irises, g); }, I,
             2, dag(2147), reads(answer(R"({"IrisInfoCount":{}})"))},
            {"voiceprints", [&] { return svcbridge::GetVoiceprintNumber::requestVoiceprintNum(vps, g); }, P, 2,
             dag(2149), reads(answer(R"({"VPNumber":5})"), [&] { EXPECT_EQ(vps.VPNumber, 5); })},
            {"voiceprints, internal",
             [&] { return svcbridge::GetVoiceprintNumber::requestVoiceprintNumByInternalUrl(vps, g); }, I, 2,
             dag(2149), reads(answer(R"({"voiceprintInfoCount":{"VPNumber":6}})"), [&] { EXPECT_EQ(vps.VPNumber, 6); })},
            {"palms", [&] { return svcbridge::GetPPAndPVNumber::requestPPAndPVNum(pps, g); }, P, 2, dag(2150),
             reads(answer(R"({"maxPPAndPVNum":9,"PPAndPVNum":1})"), [&] { EXPECT_EQ(pps.maxPPAndPVNum, 9); })},
            {"palms, internal", [&] { return svcbridge::GetPPAndPVNumber::requestPPAndPVNumByInternalUrl(pps, g); }, I,
             2, dag(2150), reads(answer(R"({"PPCount":{"PPAndPVNum":2}})"), [&] { EXPECT_EQ(pps.PPAndPVNum, 2); })},
            {"face libraries", [&] { return svcbridge::GetFaceIdFromDev::request(libraries, g); }, I, 2, dag(2218),
             reads(answer(R"({"statusCode":1,"FDLib":[{"FDID":"1","name":"staff"},{"FDID":"2"}]})"), [&] {
                 EXPECT_EQ(libraries.statusCode, 1);
                 ASSERT_EQ(libraries.FDLibList.size(), 2u);
                 EXPECT_EQ(libraries.FDLibList[0].name_, "staff");
                 EXPECT_EQ(libraries.FDLibList[1].FDID, "2");
             })},
        },
        kFailurePaths);
}

TEST_F(DeviceCountRequestsTest, DocumentsThatDoNotFitFailAndLeaveTheRecord) {
    CardInfoCount cards;
    cards.cardNumber = 7;
    replyData(answer(R"({"cardNumber":12})"));
    EXPECT_FALSE(svcbridge::GetCardNumber::requestCardNum(cards, "d1"));
    EXPECT_EQ(cards.cardNumber, 7);

    VoiceprintInfoCount vps;
    replyData(answer(R"({"VPNumber":5})"));
    EXPECT_FALSE(svcbridge::GetVoiceprintNumber::requestVoiceprintNumByInternalUrl(vps, "d1"));
    replyData(answer(R"({"voiceprintInfoCount":{"VPNumber":5}})"));
    EXPECT_TRUE(svcbridge::GetVoiceprintNumber::requestVoiceprintNum(vps, "d1"));
    EXPECT_EQ(vps.VPNumber, 0);

    // The face store over a document that is empty or no JSON: a failure, the record as it was.
    FaceStoreInfo faces;
    faces.totalRecordDataNumber = 3;
    for (const char* document : {"", "not JSON"}) {
        replyData(answer(document));
        EXPECT_FALSE(svcbridge::GetFaceNumber::requestFaceNum(faces, "d1")) << document;
        EXPECT_EQ(faces.totalRecordDataNumber, 3);
        protocol::FDLibReturn libraries;
        libraries.statusCode = 4;
        replyData(answer(document));
        EXPECT_FALSE(svcbridge::GetFaceIdFromDev::request(libraries, "d1")) << document;
        EXPECT_EQ(libraries.statusCode, 4);
    }
}

}  // namespace
