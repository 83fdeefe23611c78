// Device record counts: one device command each, over the public or internal path, and the device's
// document read under its root key or at its top level.
#include "Application/Personnel/DeviceCountComm.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol::personnelcommon;

namespace {

// The fixture adds nothing to RequestTableTest. The first test below drives the public and
// internal form of the seven counts, plus the face library list, through one table. The second
// feeds them documents of the wrong shape or no JSON and checks the result, the caller's record
// and the log.
class DeviceCountRequestsTest : public RequestTableTest {};

// A row holds a name, the call, the path, number and body expected to go out, and a reply paired
// with a check on the record it fills. A new count request needs a row for its public form and one
// for its internal form.
TEST_F(DeviceCountRequestsTest, CommandsPathsAndDocuments) {
    // The rows capture these records by reference, and the public and internal rows of a count
    // share one. Their replies therefore carry different numbers, such as 12 and then 13 cards, so
    // a value left by the first row cannot satisfy the second.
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
    // The space is deliberate: "d 1" has to reach the path as d%201, so a request that puts the
    // identifier in unencoded fails its row.
    const std::string g = "d 1";
    // The reply's shape belongs to the check. Cards, users, fingerprints and irises sit under a
    // root key in both forms and faces at the top level in both, while voiceprints and palms are
    // at the top level in the public form and under a root key in the internal one.
    runTable(
        {
            {"cards", [&] { return svcbridge::GetCardNumber::requestCardNum(cards, g); }, P, 2, dagBody(2141),
             reads(dagData(R"({"CardInfoCount":{"cardNumber":12}})"), [&] { EXPECT_EQ(cards.cardNumber, 12); })},
            {"cards, internal", [&] { return svcbridge::GetCardNumber::requestCardNumByInternalUrl(cards, g); }, I, 2,
             dagBody(2141), reads(dagData(R"({"CardInfoCount":{"cardNumber":13}})"),
                                  [&] { EXPECT_EQ(cards.cardNumber, 13); })},
            {"users", [&] { return svcbridge::GetUserNumber::requestUserNum(users, g); }, P, 2, dagBody(2142),
             reads(dagData(R"({"UserInfoCount":{"userNumber":4}})"), [&] { EXPECT_EQ(users.userNumber, 4); })},
            {"users, internal", [&] { return svcbridge::GetUserNumber::requestUserNumByInternalUrl(users, g); }, I, 2,
             dagBody(2142), reads(dagData(R"({"UserInfoCount":{"userNumber":5}})"),
                                  [&] { EXPECT_EQ(users.userNumber, 5); })},
            {"faces", [&] { return svcbridge::GetFaceNumber::requestFaceNum(faces, g); }, P, 2, dagBody(2143),
             reads(dagData(R"({"totalRecordDataNumber":8})"), [&] { EXPECT_EQ(faces.totalRecordDataNumber, 8); })},
            {"faces, internal", [&] { return svcbridge::GetFaceNumber::requestFaceNumByInternalUrl(faces, g); }, I, 2,
             dagBody(2143), reads(dagData(R"({"totalRecordDataNumber":11})"),
                                  [&] { EXPECT_EQ(faces.totalRecordDataNumber, 11); })},
            {"fingerprints", [&] { return svcbridge::GetFingerPrintNumber::requestFingerPrintNum(fingers, g); }, P, 2,
             dagBody(2144), reads(dagData(R"({"CardReaderCfg":{"fingerPrintNum":3}})"),
                              [&] { EXPECT_EQ(fingers.fingerPrintNum, 3); })},
            {"fingerprints, internal",
             [&] { return svcbridge::GetFingerPrintNumber::requestFingerPrintNumByInternalUrl(fingers, g); }, I, 2,
             dagBody(2144), reads(dagData(R"({"CardReaderCfg":{"fingerPrintNum":4}})"),
                                  [&] { EXPECT_EQ(fingers.fingerPrintNum, 4); })},
            {"irises", [&] { return svcbridge::GetIrisNumber::requestIrisNum(irises, g); }, P, 2, dagBody(2147),
             reads(dagData(R"({"IrisInfoCount":{"IrisNumber":2}})"), [&] { EXPECT_EQ(irises.IrisNumber, 2); })},
            {"irises, internal", [&] { return svcbridge::GetIrisNumber::requestIrisNumByInternalUrl(irises, g); }, I,
             2, dagBody(2147), reads(dagData(R"({"IrisInfoCount":{"IrisNumber":3}})"),
                                     [&] { EXPECT_EQ(irises.IrisNumber, 3); })},
            {"voiceprints", [&] { return svcbridge::GetVoiceprintNumber::requestVoiceprintNum(vps, g); }, P, 2,
             dagBody(2149), reads(dagData(R"({"VPNumber":5})"), [&] { EXPECT_EQ(vps.VPNumber, 5); })},
            {"voiceprints, internal",
             [&] { return svcbridge::GetVoiceprintNumber::requestVoiceprintNumByInternalUrl(vps, g); }, I, 2,
             dagBody(2149), reads(dagData(R"({"voiceprintInfoCount":{"VPNumber":6}})"),
                                  [&] { EXPECT_EQ(vps.VPNumber, 6); })},
            {"palms", [&] { return svcbridge::GetPPAndPVNumber::requestPPAndPVNum(pps, g); }, P, 2, dagBody(2150),
             reads(dagData(R"({"maxPPAndPVNum":9,"PPAndPVNum":1})"), [&] { EXPECT_EQ(pps.maxPPAndPVNum, 9); })},
            {"palms, internal", [&] { return svcbridge::GetPPAndPVNumber::requestPPAndPVNumByInternalUrl(pps, g); }, I,
             2, dagBody(2150), reads(dagData(R"({"PPCount":{"PPAndPVNum":2}})"),
                                     [&] { EXPECT_EQ(pps.PPAndPVNum, 2); })},
            {"face libraries", [&] { return svcbridge::GetFaceIdFromDev::request(libraries, g); }, I, 2, dagBody(2218),
             reads(dagData(R"({"statusCode":1,"FDLib":[{"FDID":"1","name":"staff"},{"FDID":"2"}]})"), [&] {
                 EXPECT_EQ(libraries.statusCode, 1);
                 // ASSERT leaves the check here when the size is wrong, so the indexing below
                 // cannot run past the end of the list.
                 ASSERT_EQ(libraries.FDLib.size(), 2u);
                 EXPECT_EQ(libraries.FDLib[0].name_, "staff");
                 // The second library comes without a name, which must not drop it from the list
                 // or fail the request.
                 EXPECT_EQ(libraries.FDLib[1].FDID, "2");
             })},
        },
        kFailurePaths);
}

// A false result must leave the caller's record alone, so the records are seeded with numbers that
// the replies do not contain.
TEST_F(DeviceCountRequestsTest, DocumentsThatDoNotFitFailAndLeaveTheRecord) {
    CardInfoCount cards;
    cards.cardNumber = 7;
    // The count is at the top level here, but the card reader looks under "CardInfoCount", so the
    // request fails and 7 stays instead of becoming 12.
    replyData(dagData(R"({"cardNumber":12})"));
    EXPECT_FALSE(svcbridge::GetCardNumber::requestCardNum(cards, "d1"));
    EXPECT_EQ(cards.cardNumber, 7);

    VoiceprintInfoCount vps;
    // The same mismatch for voiceprints: the internal form wants the root key
    // "voiceprintInfoCount" and fails without it.
    replyData(dagData(R"({"VPNumber":5})"));
    EXPECT_FALSE(svcbridge::GetVoiceprintNumber::requestVoiceprintNumByInternalUrl(vps, "d1"));
    // The reverse case does not fail. The public form reads the top level, finds an object without
    // "VPNumber" there and still returns true, so a caller sees a count of 0, not 5.
    replyData(dagData(R"({"voiceprintInfoCount":{"VPNumber":5}})"));
    EXPECT_TRUE(svcbridge::GetVoiceprintNumber::requestVoiceprintNum(vps, "d1"));
    EXPECT_EQ(vps.VPNumber, 0);

    // The face store over a document that is empty or no JSON: a failure, the record as it was, and no
    // log line.
    FaceStoreInfo faces;
    faces.totalRecordDataNumber = 3;
    for (const char* document : {"", "not JSON"}) {
        // With two documents and two forms, the face count is asked four times, and the record has
        // to hold 3 through all of them.
        for (bool internal : {false, true}) {
            replyData(dagData(document));
            // Created after the reply is set and just before the request, so that the lines
            // checked below belong to this one call.
            CapturingLog quiet;
            EXPECT_FALSE(internal ? svcbridge::GetFaceNumber::requestFaceNumByInternalUrl(faces, "d1")
                                  : svcbridge::GetFaceNumber::requestFaceNum(faces, "d1"))
                << document;
            EXPECT_EQ(faces.totalRecordDataNumber, 3);
            EXPECT_TRUE(quiet.lines().empty()) << quiet.joined();
        }
        protocol::FDLibReturn libraries;
        // 4 differs from the 1 used in the table above, so a status that was reset or overwritten
        // would show. The log is not checked for this request.
        libraries.statusCode = 4;
        replyData(dagData(document));
        EXPECT_FALSE(svcbridge::GetFaceIdFromDev::request(libraries, "d1")) << document;
        EXPECT_EQ(libraries.statusCode, 4);
    }
    // The counts read by the text readers log a document that is no JSON.
    CapturingLog log;
    // The same text that the face count rejects in silence gives false here too, but with a log
    // line. The two readers differ in logging, not in their result.
    replyData(dagData("not JSON"));
    EXPECT_FALSE(svcbridge::GetVoiceprintNumber::requestVoiceprintNum(vps, "d1"));
    EXPECT_TRUE(log.contains("Failed to cJSON_Parse"));
}

}  // namespace
