// Remote biometric collection: one batch exchange, the device's answers read into fresh records and
// copied into the results, the task's state handed back only when every answer read.
#include "Application/Personnel/RemoteCollectComm.h"
#include "personnelrequests/CipherResponder.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol::personnelcommon;

namespace {

// Checks the remote collection calls, which all send the same batch to one device and differ in
// how they read the answers that come back. The batch reply carries a task guid, a finished flag
// and a list of answer texts. Iris answers are appended to the result one by one, whereas face and
// fingerprint take just the first answer and have its data deciphered. The fixture holds the batch
// and the two state outputs that each call fills, and installs a responder for the cipher
// requests.
class RemoteCollectRequestsTest : public RequestTableTest {
protected:
    // The base set-up comes first because the responder is installed on the transport held by the
    // base class.
    void SetUp() override {
        RequestTableTest::SetUp();
        installCipherResponder(*transport, cipher);
        batch.command = 7;
        // Differs from the guids in the replies, so a task of "t1" can only have come from the
        // reply and not from the batch that was sent.
        batch.guid = "t0";
    }
    // Created with the fixture, so it already exists when SetUp hands it to the responder. Tests
    // use it to make chosen texts fail and to see what was deciphered.
    std::shared_ptr<CipherLog> cipher = std::make_shared<CipherLog>();
    protocol::BatchPassThroughReq batch;
    bool finished = false;
    std::string task;
};

TEST_F(RemoteCollectRequestsTest, PathsAndBodies) {
    IrisReturnDataData irises;
    FaceReturn face;
    FingerprintData finger;
    VoiceprintReturnDataData vps;
    PPReturnData pps;
    // Maps picture number to check status. The public row compares the whole map; the internal one
    // only looks up entry 5, so it holds whether or not entry 4 is still there.
    std::map<int, std::string> statuses;
    const std::string P = "/vireo/v1/deviceManagement/devices/d1/batchPassThrough";
    // One expected body serves every row, as the kind of collection does not change what is sent.
    // The line break inside the raw string is just JSON whitespace.
    const std::string body =
        R"({"batchPassThroughReq":{"guid":"t0","flagGuid":"","cancel":false,"getPreviousData":false,"command":7,
            "hasNext":false,"condBuffer":"","condBufferEncoding":"raw","maxResultNum":0,"batchSendDataList":[]}})";
    runTable(
        {
            {"iris", [&] { return svcbridge::RemoteIrisCollectCom::request(irises, finished, task, batch, "d1"); }, P,
             2, body, reads(batchData("t1", true, {}), [&] {
                 // The iris row has an empty answer list: the task state must be handed back even
                 // when there is nothing to read.
                 EXPECT_TRUE(finished);
                 EXPECT_EQ(task, "t1");
             })},
            {"face", [&] { return svcbridge::RemoteFaceCollectCom::request(face, finished, task, batch, "d1"); }, P, 2,
             body, reads(batchData("t2", false, {R"({"FaceConfig":{"faceDataLength":4}})"}), [&] {
                 // The length comes from the reply's own field, since this answer holds no face
                 // data at all.
                 EXPECT_EQ(face.size, 4);
                 // The iris reply set this to true and the task to "t1", so this row shows that
                 // both are overwritten, also back to false.
                 EXPECT_FALSE(finished);
                 EXPECT_EQ(task, "t2");
             })},
            {"finger", [&] { return svcbridge::RemoteFingerCollectCom::request(finger, finished, task, batch, "d1"); },
             P, 2, body,
             reads(batchData("t1", true, {R"({"FingerPrintCfg":{"fingerDataLenth":6}})"}),
                   [&] { EXPECT_EQ(finger.size, 6); })},
            {"voiceprint",
             [&] { return svcbridge::RemoteVoiceprintCollectCom::request(vps, finished, task, batch, "d1"); }, P, 2,
             body, reads(batchData("t1", true, {R"({"VPDataInfo":{"id":3,"vpData":"v"}})"}), [&] {
                 ASSERT_EQ(vps.voiceprintReturnData.size(), 1u);
                 EXPECT_EQ(vps.voiceprintReturnData[0].id, 3);
             })},
            {"palm", [&] { return svcbridge::RemotePPAndPVCollectCom::request(pps, finished, task, batch, "d1"); }, P,
             2, body, reads(batchData("t1", true, {R"({"PPAndPVDataInfo":{"id":2,"pVData":"b"}})"}), [&] {
                 ASSERT_EQ(pps.PPReturnData_.size(), 1u);
                 // The JSON key pVData is read into pvData, which is spelled differently.
                 EXPECT_EQ(pps.PPReturnData_[0].pvData, "b");
             })},
            {"face check", [&] { return svcbridge::FaceCheckCom::request(statuses, finished, task, batch, "d1"); }, P,
             2, body, reads(batchData("t1", true, {R"({"CheckPictureStatus":{"pictureNo":4,"checkStatus":"ok"}})"}),
                            [&] { EXPECT_EQ(statuses, (std::map<int, std::string>{{4, "ok"}})); })},
            {"face check, internal",
             [&] { return svcbridge::InternalFaceCheckCom::request(statuses, finished, task, batch, "d1"); },
             "/vireo/v1/internal/deviceManagement/devices/d1/batchPassThrough", 2, body,
             reads(batchData("t1", true, {R"({"CheckPictureStatus":{"pictureNo":5,"checkStatus":"bad"}})"}),
                   [&] { EXPECT_EQ(statuses.at(5), "bad"); })},
        },
        kFailurePaths);
}

TEST_F(RemoteCollectRequestsTest, IrisAnswersAppendInOrderAndPickTheirData) {
    IrisReturnDataData out;
    // One element is there beforehand, to show that answers are added behind it and do not replace
    // it.
    out.irisReturnData.resize(1);
    replyData(batchData("t1", true, {R"({"Iris":{"id":1,"irisPicData":"p","irisModelData":"m"}})",
                          R"({"Iris":{"id":2,"irisModelData":"m"}})", R"({"Iris":{"id":3}})"}));
    EXPECT_TRUE(svcbridge::RemoteIrisCollectCom::request(out, finished, task, batch, "d1"));
    ASSERT_EQ(out.irisReturnData.size(), 4u);
    // The first answer has both kinds of data and the picture wins, giving type 0. The second has
    // only model data, which is used instead and gives type 1.
    EXPECT_EQ(out.irisReturnData[1].data, "p");
    EXPECT_EQ(out.irisReturnData[1].type, 0);
    EXPECT_EQ(out.irisReturnData[2].data, "m");
    EXPECT_EQ(out.irisReturnData[2].type, 1);
    // A fresh record per answer: the third answer does not inherit the second's model data.
    EXPECT_EQ(out.irisReturnData[3].id, 3);
    EXPECT_EQ(out.irisReturnData[3].data, "");

    // An unreadable second answer: false, the first answer's element stays, the task state untouched.
    finished = false;
    task = "before";
    replyData(batchData("t1", true, {R"({"Iris":{"id":4}})", "not JSON"}));
    EXPECT_FALSE(svcbridge::RemoteIrisCollectCom::request(out, finished, task, batch, "d1"));
    // Four elements from before plus the one readable answer. There is no rollback, so a caller
    // that gets false may still find new elements.
    EXPECT_EQ(out.irisReturnData.size(), 5u);
    EXPECT_FALSE(finished);
    // The reply said finished with task "t1"; neither may be passed on once an answer fails to
    // read.
    EXPECT_EQ(task, "before");
}

TEST_F(RemoteCollectRequestsTest, FaceAndFingerReadTheFirstAnswerDeciphered) {
    FaceReturn face;
    face.data = "old";
    // The second answer, with length 9, is there to be ignored.
    replyData(batchData("t1", true, {R"J({"FaceConfig":{"faceDataLength":3,"faceData":"enc(f)","infraredfaceDataLength":2,
                                "InfraredfaceData":"enc(i)"}})J",
                          R"({"FaceConfig":{"faceDataLength":9}})"}));
    EXPECT_TRUE(svcbridge::RemoteFaceCollectCom::request(face, finished, task, batch, "d1"));
    EXPECT_EQ(face.size, 3);
    // The cipher text enc(f) comes back as f and replaces the old data. The size stays the 3 given
    // in the reply and is not recomputed from the deciphered text.
    EXPECT_EQ(face.data, "f");
    EXPECT_EQ(face.infraredSize, 2);
    EXPECT_EQ(face.infraredData, "i");

    FingerprintData finger;
    // These two fields belong to the caller and are not in the answer, so the call must copy only
    // the data and size and not overwrite the whole record.
    finger.personnelGuid = "p1";
    finger.index = 4;
    replyData(batchData("t1", true, {R"J({"FingerPrintCfg":{"fingerData":"enc(x)","fingerDataLenth":8}})J"}));
    EXPECT_TRUE(svcbridge::RemoteFingerCollectCom::request(finger, finished, task, batch, "d1"));
    EXPECT_EQ(finger.fingerData, "x");
    EXPECT_EQ(finger.size, 8);
    EXPECT_EQ(finger.personnelGuid, "p1");
    EXPECT_EQ(finger.index, 4);

    // A failed decipher: false, the result as it was.
    cipher->failing = {"enc(y)"};
    replyData(batchData("t1", true, {R"J({"FingerPrintCfg":{"fingerData":"enc(y)","fingerDataLenth":1}})J"}));
    EXPECT_FALSE(svcbridge::RemoteFingerCollectCom::request(finger, finished, task, batch, "d1"));
    EXPECT_EQ(finger.fingerData, "x");
    // Still 8 and not the 1 from the reply: nothing is copied until deciphering has succeeded.
    EXPECT_EQ(finger.size, 8);
}

TEST_F(RemoteCollectRequestsTest, VoiceprintAndPalmCopyTheirFields) {
    VoiceprintReturnDataData vps;
    replyData(batchData("t1", true, {R"({"VPDataInfo":{"id":1,"type":2,"vpData":"v"}})"}));
    EXPECT_TRUE(svcbridge::RemoteVoiceprintCollectCom::request(vps, finished, task, batch, "d1"));
    ASSERT_EQ(vps.voiceprintReturnData.size(), 1u);
    EXPECT_EQ(vps.voiceprintReturnData[0].data, "v");
    EXPECT_EQ(vps.voiceprintReturnData[0].type, 2);

    PPReturnData pps;
    replyData(batchData("t1", true, {R"({"PPAndPVDataInfo":{"id":5,"pPData":"a","pVData":"b","pPPicData":"c","pVPicData":"d"}})"}));
    EXPECT_TRUE(svcbridge::RemotePPAndPVCollectCom::request(pps, finished, task, batch, "d1"));
    ASSERT_EQ(pps.PPReturnData_.size(), 1u);
    const PPReturn& p = pps.PPReturnData_[0];
    EXPECT_EQ(p.id, 5);
    // Joins the four fields into a single check that depends on order: swapping the first two, for
    // example, would give "bacd".
    EXPECT_EQ(p.ppData + p.pvData + p.ppPicData + p.pvPicData, "abcd");
    // The answer carries no guid, and none is filled in from the batch or the task.
    EXPECT_EQ(p.guid, "");
    // Covers both calls above: voiceprint and palm data are taken as they arrive, with no decipher
    // request.
    EXPECT_TRUE(cipher->deciphered.empty());
}

}  // namespace
