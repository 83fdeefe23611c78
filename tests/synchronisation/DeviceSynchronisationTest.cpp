// Device synchronisation: one batch exchange, each device document appended to the caller's
// container, unreadable ones as initial records or, for irises, voiceprints and palms, the end of the
// reading with the result's code.
#include "Application/Synchronisation/SynchronousComm.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol;

namespace {

// The batch reply data of task t9, finished: one result per document, with codes "0-1", "0-2", ...
std::string batchReply(const std::vector<std::string>& documents) {
    // The codes run parallel to the documents and count from 1, so with three documents the second
    // carries "0-2". A test can therefore tell from an error text which result ended the reading.
    std::vector<std::string> codes;
    for (std::size_t n = 1; n <= documents.size(); ++n) codes.push_back("0-" + std::to_string(n));
    return batchData("t9", true, documents, codes);
}

// The outputs shared by the tests start with recognisable values, so an expectation such as error
// == "kept" shows that a call left the output alone, while an empty text shows that it wrote one.
class DeviceSynchronisationTest : public RequestTableTest {
protected:
    // Only command and hasNext are set here. The other fields keep their initial values, and the
    // request body expected below spells those out, so a change to either side has to be made in
    // both places.
    BatchPassThroughReq batch = [] {
        BatchPassThroughReq b;
        b.command = 5;
        b.hasNext = true;
        return b;
    }();
    std::string task = "before";
    bool finished = false;
    std::string error = "kept";
};

// The rows depend on their order because the containers live outside the table and readings append
// to them. The first card row expects 3 records and the later public one expects 4, and the
// password rows expect 1 and then 2. Moving, removing or adding a row on the same container
// changes the expected sizes.
TEST_F(DeviceSynchronisationTest, PathsFlagsAndBodies) {
    std::vector<CardConfigParam> cards;
    std::vector<CardPasswdInfo> passwords;
    SearchCaptureData captures;
    std::vector<FingerPrintConfigForDag> fingers;
    std::vector<Irisinfo> irises;
    std::vector<Voiceprintinfo> vps;
    std::vector<PPAndPVInfo> palms;
    std::vector<FaceConfigForPer> facesPer;
    std::vector<FaceConfigForCard> facesCard;
    UserInfoSearch users;
    // The search ID and the one record already present show that a reading adds to the search
    // object without resetting it: 1 record plus 3 documents must give 4, and the ID must still be
    // "s1" afterwards.
    users.searchID = "s1";
    users.userInfo.resize(1);
    UserInfoConsumeSearch consumers;
    std::vector<CardInfoCfg> deviceCards;
    // The two paths differ only in the "internal" segment. Where a request takes a final boolean,
    // true selects this path and false the one below; the requests called without that argument
    // are expected on the internal path.
    const std::string I = "/vireo/v1/internal/deviceManagement/devices/d1/batchPassThrough";
    const std::string P = "/vireo/v1/deviceManagement/devices/d1/batchPassThrough";
    // One body serves the whole table because each row sends the same batch. The contents of the
    // output container, such as the preset search ID "s1", do not appear in it.
    const std::string body =
        R"({"batchPassThroughReq":{"guid":"","flagGuid":"","cancel":false,"getPreviousData":false,"command":5,
            "hasNext":true,"condBuffer":"","condBufferEncoding":"raw","maxResultNum":0,"batchSendDataList":[]}})";
    using namespace svcbridge;
    runTable(
        {
            {"cards, internal",
             [&] { return SynchronousCardComm::request(cards, batch, "d1", task, finished, error, true); }, I, 2, body,
             reads(batchReply({R"({"cardInfo":{"employeeNo":42}})", R"({"cardInfo":{"employeeNo":-7}})", ""}), [&] {
                 // Three documents give three records. The empty third one is not skipped but
                 // becomes an initial record, so positions in the container still match positions
                 // in the reply.
                 ASSERT_EQ(cards.size(), 3u);
                 // The number 42 in the document is also available as text, and the negative one
                 // keeps its sign. The record from the empty document reads "0" and not an empty
                 // text.
                 EXPECT_EQ(cards[0].employeeNoText, "42");
                 EXPECT_EQ(cards[1].employeeNoText, "-7");
                 EXPECT_EQ(cards[2].employeeNoText, "0");
                 EXPECT_EQ(task, "t9");
                 EXPECT_TRUE(finished);
                 // The results carry the codes "0-1" to "0-3", yet none of them reaches the error
                 // text, even though the last document could not be read.
                 EXPECT_EQ(error, "kept");
             })},
            {"persons", [&] { return SynchronousPersonComm::request(users, batch, "d1", task, finished, error); }, I, 2,
             body,
             reads(batchReply({R"({"UserInfo":{"employeeNo":"e1"}})", "", R"({"userinfo":{"employeeNo":"e3"}})"}), [&] {
                 // The preset record stays at index 0, so the documents land at 1 to 3. The third
                 // document spells its key "userinfo" and is still read, which shows that the key
                 // is matched without regard to case.
                 ASSERT_EQ(users.userInfo.size(), 4u);
                 EXPECT_EQ(users.userInfo[1].employeeNo, "e1");
                 EXPECT_EQ(users.userInfo[2].employeeNo, "");
                 EXPECT_EQ(users.userInfo[3].employeeNo, "e3");
                 EXPECT_EQ(users.searchID, "s1");
             }).transportFlag(0)},
            {"consumption persons",
             [&] { return SynchronousPersonComm::requestEx(consumers, batch, "d1", task, finished, error); }, I, 2, body,
             reads(batchReply({R"({"UserInfoConsumeCfg":{"CardInfoList":{"CardInfo":[{"cardNo":"c1"}]}}})"}), [&] {
                 ASSERT_EQ(consumers.userInfo.size(), 1u);
                 ASSERT_EQ(consumers.userInfo[0].cardInfoList.cardInfo.size(), 1u);
                 EXPECT_EQ(consumers.userInfo[0].cardInfoList.cardInfo[0].cardNo, "c1");
             }).transportFlag(0)},
            {"device cards",
             [&] { return SynchronousCardComm::request(deviceCards, batch, "d1", task, finished, error); }, I, 2, body,
             reads(batchReply({R"({"Card":{"cardNo":"9","leaderCard":true}})"}), [&] {
                 ASSERT_EQ(deviceCards.size(), 1u);
                 EXPECT_EQ(deviceCards[0].cardNo, "9");
                 // The document holds the JSON boolean true, but the field is a text. The value is
                 // not converted and the field stays empty.
                 EXPECT_EQ(deviceCards[0].leaderCard, "");
             })},
            {"cards, public",
             [&] { return SynchronousCardComm::request(cards, batch, "d1", task, finished, error, false); }, P, 2, body,
             reads(batchReply({R"({"cardInfo":{"employeeNo":8}})"}), [&] {
                 // Three records come from the internal card row above and one from this reply, so
                 // the new record is at index 3.
                 ASSERT_EQ(cards.size(), 4u);
                 EXPECT_EQ(cards[3].employeeNo, 8);
             })},
            {"card passwords, public",
             [&] { return SynchronousCardPWDComm::request(passwords, batch, "d1", task, finished, false); }, P, 2, body,
             reads(batchReply({""}), [&] { EXPECT_EQ(passwords.size(), 1u); })},
            {"card passwords, internal",
             [&] { return SynchronousCardPWDComm::request(passwords, batch, "d1", task, finished, true); }, I, 2, body,
             reads(batchReply({R"({"cardPasswdInfo":{"cardNo":"c2","password":"pw"}})"}), [&] {
                 // The public row above left one initial record from its empty document, which
                 // puts this password at index 1.
                 ASSERT_EQ(passwords.size(), 2u);
                 EXPECT_EQ(passwords[1].password, "pw");
             })},
            {"offline persons",
             [&] { return SynchronousOffLinePersonComm::request(captures, batch, "d1", task, finished, error); }, I, 2,
             body,
             reads(batchReply({R"({"DataCollect":{"captureNo":3}})", "x"}), [&] {
                 // The second document is the bare text "x", which is not JSON. It still adds a
                 // record, just as an empty document does.
                 ASSERT_EQ(captures.SearchTaskCond.DataCollections.size(), 2u);
                 EXPECT_EQ(captures.SearchTaskCond.DataCollections[0].captureNo, 3);
             }).transportFlag(0)},
            {"fingers", [&] { return SynchronousFingerComm::request(fingers, batch, "d1", task, finished, error); }, I,
             2, body, reads(batchReply({""}), [&] { EXPECT_EQ(fingers.size(), 1u); })},
            {"irises", [&] { return SynchronousIrisComm::request(irises, batch, "d1", task, finished, error); }, I, 2,
             body, reads(batchReply({R"({"Iris":{"id":6}})"}), [&] {
                 ASSERT_EQ(irises.size(), 1u);
                 EXPECT_EQ(irises[0].id, 6);
             })},
            {"voiceprints", [&] { return SynchronousVoiceprintComm::request(vps, batch, "d1", task, finished, error); },
             I, 2, body, reads(batchReply({R"({"Voiceprint":{"id":2,"voiceprintData":"v"}})"}), [&] {
                 ASSERT_EQ(vps.size(), 1u);
                 EXPECT_EQ(vps[0].voiceprintData, "v");
             })},
            {"palms", [&] { return SynchronousPPAndPVComm::request(palms, batch, "d1", task, finished, error); }, I, 2,
             body, reads(batchReply({R"({"SearchPPAndPVRetrunDataList":{"PPAndPVList":[{"PPID":3}]}})"}), [&] {
                 // The record comes from the list inside the document, not from the document
                 // itself, and its id is filled from the key PPID.
                 ASSERT_EQ(palms.size(), 1u);
                 EXPECT_EQ(palms[0].id, 3);
             })},
            {"faces per person",
             [&] { return SynchronousFaceComm::request(facesPer, batch, "d1", task, finished, error); }, I, 2, body,
             reads(batchReply({R"({"FaceConfigForPer":{"iFaceType":2}})"}), [&] {
                 ASSERT_EQ(facesPer.size(), 1u);
                 EXPECT_EQ(facesPer[0].iFaceType, 2);
             })},
            {"faces per card",
             [&] { return SynchronousFaceComm::request(facesCard, batch, "d1", task, finished, error); }, I, 2, body,
             reads(batchReply({R"({"FaceConfig":{"cardNo":"c4"}})"}), [&] {
                 ASSERT_EQ(facesCard.size(), 1u);
                 EXPECT_EQ(facesCard[0].cardNo, "c4");
             })},
        },
        kFailurePaths);
}

// These three kinds cannot keep positions aligned with the reply as the card reading does: the
// first unreadable document ends the loop, and the caller learns of it only through the error text
// because the call still returns true.
TEST_F(DeviceSynchronisationTest, IrisVoiceprintAndPalmStopAtAnUnreadableAnswer) {
    std::vector<Irisinfo> irises(1);
    replyData(batchReply({R"({"Iris":{"id":1}})", R"({"other":{}})", R"({"Iris":{"id":3}})"}));
    EXPECT_TRUE(svcbridge::SynchronousIrisComm::request(irises, batch, "d1", task, finished, error));
    // The preset record plus the first document give 2. The second document lacks the "Iris" key
    // and stops the reading, so the readable third one with id 3 is never appended.
    ASSERT_EQ(irises.size(), 2u);
    EXPECT_EQ(irises[1].id, 1);
    // The code belongs to the result at which the reading stopped, the second of three, and it
    // replaces the earlier "kept".
    EXPECT_EQ(error, "0-2");
    // The task and the finished flag are handed out even though the reading ended early, so a
    // caller can go on with the same task.
    EXPECT_EQ(task, "t9");
    EXPECT_TRUE(finished);

    std::vector<Voiceprintinfo> vps;
    // With the unreadable document in first place nothing is appended, and the error text changes
    // from the "0-2" left by the irises to "0-1".
    replyData(batchReply({""}));
    EXPECT_TRUE(svcbridge::SynchronousVoiceprintComm::request(vps, batch, "d1", task, finished, error));
    EXPECT_TRUE(vps.empty());
    EXPECT_EQ(error, "0-1");

    std::vector<PPAndPVInfo> palms;
    replyData(batchReply({R"({"SearchPPAndPVRetrunDataList":{"PPAndPVList":[{"PPID":4,"basicInfo":{"PPData":{
        "PPImage":{"filePath":"pp"},"PPModelData":{"PPModelDataInfo":"pm"}},"PVData":{"PVImage":{"filePath":"pv"},
        "PVModelData":{"PVModelDataInfo":"vm"}}}},{"PPID":5}]}})",
                          R"({"SearchPPAndPVRetrunDataList":{"isLinkagePPAndPV":true,"PPAndPVList":[]}})"}));
    EXPECT_TRUE(svcbridge::SynchronousPPAndPVComm::request(palms, batch, "d1", task, finished, error));
    // One palm document can yield several records: the first holds two list entries and the second
    // an empty list, so the total is 2 + 0.
    ASSERT_EQ(palms.size(), 2u);
    EXPECT_EQ(palms[0].id, 4);
    EXPECT_EQ(palms[0].type, 0);
    // Joining the four fields checks them in one comparison: "pp" + "pm" + "pv" + "vm". A file
    // path or model text read into the wrong field would change the order of the letters.
    EXPECT_EQ(palms[0].PPData + palms[0].PPModelData + palms[0].PVData + palms[0].PVModelData, "pppmpvvm");
    EXPECT_EQ(palms[1].id, 5);
}

// Each of the three steps shows a different outcome for the error text and the return value, so
// the outputs are reset between them where the previous step changed them.
TEST_F(DeviceSynchronisationTest, FailuresLeaveTheOutputs) {
    std::vector<FingerPrintConfigForDag> fingers(1);
    // The transport's last error 3 and 14 must come back as the text "3-14", while the task and
    // the single preset record stay as they were.
    fail(Keel::Error::ErrorCode(3, 14));
    EXPECT_FALSE(svcbridge::SynchronousFingerComm::request(fingers, batch, "d1", task, finished, error));
    EXPECT_EQ(error, "3-14");
    EXPECT_EQ(task, "before");
    EXPECT_EQ(fingers.size(), 1u);
    error = "kept";
    // Here the transport succeeds but delivers an empty body. The call fails, and since there is
    // no transport error to report the error text is not touched.
    reply("");
    EXPECT_FALSE(svcbridge::SynchronousFingerComm::request(fingers, batch, "d1", task, finished, error));
    EXPECT_EQ(error, "kept");
    // An envelope without data: true, an empty task GUID and not finished.
    finished = true;
    reply(R"({"code":"0-0","msg":""})");
    EXPECT_TRUE(svcbridge::SynchronousFingerComm::request(fingers, batch, "d1", task, finished, error));
    EXPECT_EQ(task, "");
    // The flag was set to true before the call, so false here proves that it was written and not
    // merely left at its first value.
    EXPECT_FALSE(finished);
}

}  // namespace
