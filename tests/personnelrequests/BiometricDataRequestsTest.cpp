// The biometric data requests: what they send and read, their data texts enciphered in a copy, and
// the public finds deciphering their answer.
#include "Application/Personnel/BiometricDataComm.h"
#include "personnelrequests/CipherResponder.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol::personnelcommon;

namespace {

// Adds nothing to the table fixture; the name only groups these tests.
class BiometricDataRequestsTest : public RequestTableTest {};

// Each row gives a label, the call, the expected path, a method number, the expected body and the
// answer with its checks. The calls and checks are lambdas that hold the records below by
// reference, so these records must stay alive until runTable returns. The expected bodies from
// underRoot are built along with the table, so the request records have to be filled before it.
TEST_F(BiometricDataRequestsTest, PathsMethodsTimeoutsAndBodies) {
    IrisDataResponseData irisOut;
    IrisDataList irises;
    FingerDataResponseData fingerOut;
    FingerprintDataList fingers;
    // The entry has a person but no data text, so the expected body can be written from this same
    // record without any enciphered value.
    fingers.fingerprintDataList.resize(1);
    fingers.fingerprintDataList[0].personnelGuid = "p1";
    FingerDataListData found;
    FingerGuidLists guids;
    guids.fingerData = {"f1"};
    FaceReturn face;
    Face faceQuery;
    faceQuery.faceGuid = "g1";
    FaceDataResultListData faceOut;
    FaceDataList faces;
    VoiceprintDataResponseData vpOut;
    VoiceprintDataList vps;
    PPAndPVDataResponseData ppOut;
    PPAndPVDataList pps;
    // Some answer records, this one among them, serve two rows. Each row checks a size of 1 again,
    // which holds only if a read replaces the list instead of adding to it.
    PersonnelResultListData deleted;
    DeleteFaceInfo del;
    del.guidList = {"p1"};
    SyncFaceModelResultListData synced;
    SyncFaceModelData sync;
    IrisReturn iris;
    VoiceprintReturn vp;
    PPReturn pp;
    FingerprintInfo fingerInfo;
    FaceInfo faceInfo;
    const std::string P = "/vireo/v1/personalManagement/";
    const std::string I = "/vireo/v1/internal/personalManagement/";
    runTable(
        {
            {"add irises", [&] { return svcbridge::AddIrisDataComm::request(irisOut, irises); }, P + "irisData", 1,
             R"({"irisDataList":{"irisDataList":[]}})",
             reads(R"({"irisDataResponse":[{"guid":"i1"}]})", [&] {
                 ASSERT_EQ(irisOut.irisDataResponse.size(), 1u);
                 EXPECT_EQ(irisOut.irisDataResponse[0].guid, "i1");
             })},
            {"add fingers", [&] { return svcbridge::AddFingerDataComm::request(fingerOut, fingers); },
             P + "fingerData", 1, underRoot("fingerprintDataList", fingers),
             reads(R"({"fingerDataResponse":[{"personnelGuid":"p1","guid":"f1"}]})", [&] {
                 ASSERT_EQ(fingerOut.fingerDataResponse.size(), 1u);
                 EXPECT_EQ(fingerOut.fingerDataResponse[0].guid, "f1");
             })},
            {"check fingers", [&] { return svcbridge::CheckFingerDataComm::request(fingerOut, fingers); },
             P + "checkFingerData", 1, underRoot("fingerprintDataList", fingers),
             reads(R"({"fingerDataResponse":[{"code":"0-1"}]})", [&] {
                 // Adding and checking fingers send the same body and fill the same kind of
                 // answer; the path is what tells them apart.
                 ASSERT_EQ(fingerOut.fingerDataResponse.size(), 1u);
                 EXPECT_EQ(fingerOut.fingerDataResponse[0].code, "0-1");
             })},
            {"find fingers", [&] { return svcbridge::FindFingerDataComm::request(found, guids); }, P + "fingerData", 2,
             underRoot("fingerGuidLists", guids), reads(R"({"fingerDataList":[{"size":3}]})", [&] {
                 // The answer holds a size and no data text, so this row tests the plain exchange;
                 // deciphering has its own test below.
                 ASSERT_EQ(found.fingerDataList.size(), 1u);
                 EXPECT_EQ(found.fingerDataList[0].size, 3);
             })},
            {"find face", [&] { return svcbridge::FindFacesComm::request(face, faceQuery); }, P + "faceData", 2,
             underRoot("face", faceQuery), reads(R"({"size":9})", [&] { EXPECT_EQ(face.size, 9); })},
            {"add faces", [&] { return svcbridge::AddFaceDataComm::request(faceOut, faces); }, P + "faceData", 1,
             underRoot("faceDataList", faces), reads(R"({"faceDataResultList":[{"guid":"g2"}]})", [&] {
                 ASSERT_EQ(faceOut.faceDataResultList.size(), 1u);
                 EXPECT_EQ(faceOut.faceDataResultList[0].guid, "g2");
             })},
            {"add voiceprints", [&] { return svcbridge::AddVoiceprintDataComm::request(vpOut, vps); },
             P + "voiceprintData", 1, underRoot("voiceprintDataList", vps),
             reads(R"({"voiceprintDataResponse":[{"msg":"stored"}]})", [&] {
                 ASSERT_EQ(vpOut.voiceprintDataResponse.size(), 1u);
                 EXPECT_EQ(vpOut.voiceprintDataResponse[0].msg, "stored");
             })},
            {"add palms", [&] { return svcbridge::AddPPAndPVDataComm::request(ppOut, pps); }, P + "ppAndPVData", 1,
             R"({"voiceprintDataList":{"ppDataList":[]}})", reads(R"({"ppDataResponse":[{"index":2}]})", [&] {
                 // The palm list is sent under the root key voiceprintDataList, the same one the
                 // voiceprint request uses, with ppDataList inside it. The answer comes back under
                 // ppDataResponse. A change to the root key would alter the body this row expects.
                 ASSERT_EQ(ppOut.ppDataResponse.size(), 1u);
                 EXPECT_EQ(ppOut.ppDataResponse[0].index, 2);
             })},
            {"delete faces", [&] { return svcbridge::DelFacesComm::request(deleted, del); }, P + "faceClear", 3,
             underRoot("deleteFaceInfo", del), reads(R"({"personnelResultList":[{"guid":"p1"}]})", [&] {
                 // Both face delete rows state a timeout of 120000; the other rows name none.
                 ASSERT_EQ(deleted.personnelResultList.size(), 1u);
                 EXPECT_EQ(deleted.personnelResultList[0].guid, "p1");
             }).timeout(120000)},
            {"internal delete faces", [&] { return svcbridge::InternalDelFacesComm::request(deleted, del); },
             I + "faceClear", 3, underRoot("deleteFaceInfo", del),
             reads(R"({"personnelResultList":[{"name":"Ann"}]})", [&] {
                 // The internal delete shares the body and the answer record with the public one.
                 // This row checks name where the other checks guid, so a result left over from
                 // that row could not pass.
                 ASSERT_EQ(deleted.personnelResultList.size(), 1u);
                 EXPECT_EQ(deleted.personnelResultList[0].name, "Ann");
             }).timeout(120000)},
            {"internal face models", [&] { return svcbridge::InternalSyncFacesModelComm::request(synced, sync); },
             I + "syncModel", 2, underRoot("SyncFaceModelData", sync),
             reads(R"({"isFinish":true,"syncFaceModelResultList":[{"personGuid":"p2"}]})", [&] {
                 // The flag and the list stand side by side in the answer, and both have to be
                 // read. The root key of this request starts with a capital S, unlike the others
                 // in the table.
                 EXPECT_TRUE(synced.isFinish);
                 ASSERT_EQ(synced.syncFaceModelResultList.size(), 1u);
                 EXPECT_EQ(synced.syncFaceModelResultList[0].personGuid, "p2");
             })},
            {"internal fingers", [&] { return svcbridge::InternalFindFingersComm::request(found, guids); },
             I + "fingerDatas", 2, underRoot("fingerGuidLists", guids),
             reads(R"({"fingerDataList":[{"size":5,"fingerData":"f5"}]})", [&] {
                 ASSERT_EQ(found.fingerDataList.size(), 1u);
                 EXPECT_EQ(found.fingerDataList[0].size, 5);
                 // The text is compared exactly as it stands in the answer, since an internal find
                 // does not decipher it.
                 EXPECT_EQ(found.fingerDataList[0].fingerData, "f5");
             })},
            {"internal face", [&] { return svcbridge::InternalFindFacesComm::request(face, "f/1"); },
             I + "faceDatas/f%2F1", 2, "", reads(R"({"size":6,"data":"pic"})", [&] {
                 // The guid "f/1" goes into the path as f%2F1. Left as it is, the slash would
                 // split it into two path segments and address something else.
                 EXPECT_EQ(face.size, 6);
                 EXPECT_EQ(face.data, "pic");
             })},
            {"internal iris", [&] { return svcbridge::InternalFindIrisesComm::request(iris, "a", "b"); },
             I + "irisData/a/b", 2, "", reads(R"({"id":4,"data":"x"})", [&] { EXPECT_EQ(iris.id, 4); })},
            {"internal voiceprint", [&] { return svcbridge::InternalFindVoiceprintsComm::request(vp, "a", "b"); },
             I + "vpData/a/b", 2, "", reads(R"({"id":7,"type":1,"data":"v"})", [&] {
                 // The two arguments end up in the path in the order they are passed, and the
                 // expected body is empty because the path carries the whole query.
                 EXPECT_EQ(vp.id, 7);
                 EXPECT_EQ(vp.type, 1);
                 EXPECT_EQ(vp.data, "v");
             })},
            {"internal palm", [&] { return svcbridge::InternalFindPPAndPVsComm::request(pp, "a", "b"); },
             I + "ppAndPVData/a/b", 2, "", reads(R"({"id":8,"guid":"g8","pvPicData":"pv"})", [&] {
                 // The palm answer is one flat object here, not a list as in the answer to adding
                 // palms.
                 EXPECT_EQ(pp.id, 8);
                 EXPECT_EQ(pp.guid, "g8");
                 EXPECT_EQ(pp.pvPicData, "pv");
             })},
            {"internal modify finger",
             [&] { return svcbridge::CInternalModifyFingerprintComm::request(fingerInfo, "p1", "f1"); },
             I + "personnels/p1/fingerprints/f1", 1, underRoot("fingerprintInfo", fingerInfo), command()},
            {"internal modify face", [&] { return svcbridge::CInternalModifyFaceComm::request(faceInfo, "p1", "f1"); },
             I + "personnels/p1/faces/f1", 1, underRoot("faceInfo", faceInfo), command()},
        },
        kFailurePaths);
}

// These four return false without an exchange, so callers cannot take the result as an answer from
// the service. The modify requests for fingers and faces in the table above do send something.
TEST_F(BiometricDataRequestsTest, OperationsWithoutAServiceRequestFailAndSendNothing) {
    EXPECT_FALSE(svcbridge::CInternalModifyIrisComm::request(IrisInfo(), "a", "b"));
    EXPECT_FALSE(svcbridge::CInternalModifyVoiceprintComm::request(VoiceprintInfo(), "a", "b"));
    EXPECT_FALSE(svcbridge::CInternalModifyPPAndPVComm::request(PPDataInfo(), "a", "b"));
    EXPECT_FALSE(svcbridge::CInternalGetCardReadModeComm::request(protocol::CardReadMode()));
    // The check covers all four calls at once: a single request from one of them would show up
    // here.
    EXPECT_TRUE(requests().empty());
}

class BiometricCipherTest : public TransportTest {
protected:
    // The base set-up has to run first, because the responder is installed on the transport it
    // prepares.
    void SetUp() override {
        TransportTest::SetUp();
        installCipherResponder(*transport, cipher);
    }
    // Held jointly with the responder: tests read enciphered and deciphered from it and change
    // failing between calls. It is created with the fixture object and so exists before SetUp
    // passes it on.
    std::shared_ptr<CipherLog> cipher = std::make_shared<CipherLog>();
};

TEST_F(BiometricCipherTest, DataTextsAreEncipheredInACopyInElementOrder) {
    PPAndPVDataList palms;
    palms.ppDataList.resize(2);
    palms.ppDataList[0].ppData = "a";
    palms.ppDataList[0].pvData = "b";
    palms.ppDataList[0].ppPicData = "c";
    palms.ppDataList[0].pvPicData = "d";
    // Only one of the four texts is set in the second element. The empty ones are skipped, so five
    // texts are enciphered in total, not eight.
    palms.ppDataList[1].pvData = "e";
    PPAndPVDataResponseData out;
    replyData("{}");
    EXPECT_TRUE(svcbridge::AddPPAndPVDataComm::request(out, palms));
    // Within an element the order is ppData, pvData, ppPicData, pvPicData, and the first element
    // is finished before the second begins.
    EXPECT_EQ(cipher->enciphered, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // The caller's record still holds plain text after the call, so it can be sent again without
    // being enciphered twice.
    EXPECT_EQ(palms.ppDataList[0].ppData, "a");
    // The expected body starts from the caller's record, which works only because that record was
    // left in plain text.
    PPAndPVDataList sent = palms;
    sent.ppDataList[0].ppData = "enc(a)";
    sent.ppDataList[0].pvData = "enc(b)";
    sent.ppDataList[0].ppPicData = "enc(c)";
    sent.ppDataList[0].pvPicData = "enc(d)";
    sent.ppDataList[1].pvData = "enc(e)";
    // The cipher requests pass through the same transport, so the body is taken from the last of
    // the main requests.
    EXPECT_TRUE(JsonEquals(mainRequests(requests()).back().params.body, underRoot("voiceprintDataList", sent)));

    FaceDataList faces;
    faces.faceDataList.resize(1);
    faces.faceDataList[0].FaceData_ = "pic";
    faces.faceDataList[0].InfraredFaceData = "ir";
    FaceDataResultListData faceOut;
    EXPECT_TRUE(svcbridge::AddFaceDataComm::request(faceOut, faces));
    // Only FaceData_ is enciphered. InfraredFaceData comes later in the record, so had it been
    // enciphered too, the last entry would be "ir"; the body below shows it going out unchanged.
    EXPECT_EQ(cipher->enciphered.back(), "pic");
    EXPECT_TRUE(JsonEquals(mainRequests(requests()).back().params.body,
                           R"J({"faceDataList":{"faceDataList":[{"FaceSize":0,"FaceData":"enc(pic)",
                               "InfraredFaceSize":0,"InfraredFaceData":"ir"}]}})J"));

    // A failed cipher request: nothing is sent.
    cipher->failing = {"v2"};
    VoiceprintDataList vps;
    // The first text can be enciphered and the second cannot, which shows that one refusal stops
    // the whole request, not just the element concerned.
    vps.voiceprintDataList.resize(2);
    vps.voiceprintDataList[0].voiceprintData = "v1";
    vps.voiceprintDataList[1].voiceprintData = "v2";
    // Counting main requests alone matters here, since the cipher attempts for v1 and v2 are
    // themselves sent and would raise the total.
    const std::size_t before = mainRequests(requests()).size();
    VoiceprintDataResponseData vpOut;
    EXPECT_FALSE(svcbridge::AddVoiceprintDataComm::request(vpOut, vps));
    // The record is built in place with the same refused text, so the failing entry set above
    // covers this call as well.
    EXPECT_FALSE(svcbridge::AddFaceDataComm::request(faceOut, [] {
        FaceDataList f;
        f.faceDataList.resize(1);
        f.faceDataList[0].FaceData_ = "v2";
        return f;
    }()));
    EXPECT_EQ(mainRequests(requests()).size(), before);
}

TEST_F(BiometricCipherTest, FindsDecipherAndFailWhenDecipheringFails) {
    FingerDataListData found;
    // The "9-9" passed with the data does not make the find fail; the list is read and deciphered
    // all the same.
    replyData(R"J({"fingerDataList":[{"fingerData":"enc(f1)"},{"fingerData":""},{"fingerData":"enc(f3)"}]})J", "9-9");
    EXPECT_TRUE(svcbridge::FindFingerDataComm::request(found, FingerGuidLists()));
    // The empty text in the middle is skipped, so two requests serve three elements. The third
    // still gets its own result, as the next check shows, so skipping does not shift the
    // positions.
    EXPECT_EQ(cipher->deciphered, (std::vector<std::string>{"enc(f1)", "enc(f3)"}));
    EXPECT_EQ(found.fingerDataList[2].fingerData, "f3");
    // A failed decipher fails the find and leaves the caller's record as it was.
    cipher->failing = {"enc(f3)"};
    // This answer has two elements where the caller's record has three, so the size check below
    // can tell an untouched record from an overwritten one. The first text deciphers and the
    // second does not, and even that partial result must not reach the caller.
    replyData(R"J({"fingerDataList":[{"fingerData":"enc(f1)"},{"fingerData":"enc(f3)"}]})J");
    EXPECT_FALSE(svcbridge::FindFingerDataComm::request(found, FingerGuidLists()));
    ASSERT_EQ(found.fingerDataList.size(), 3u);
    EXPECT_EQ(found.fingerDataList[0].fingerData, "f1");
    cipher->failing.clear();
    FaceReturn face;
    replyData(R"J({"data":"enc(img)"})J");
    EXPECT_TRUE(svcbridge::FindFacesComm::request(face, Face()));
    EXPECT_EQ(face.data, "img");
    // Assigning replaces the whole set, so from here on only the face text is refused.
    cipher->failing = {"enc(img)"};
    replyData(R"J({"data":"enc(img)"})J");
    EXPECT_FALSE(svcbridge::FindFacesComm::request(face, Face()));
    // The text is the one from the successful find before; neither the enciphered answer nor an
    // empty value has replaced it.
    EXPECT_EQ(face.data, "img");
    // Internal finds hand the data out as received.
    cipher->deciphered.clear();
    // The log was just cleared, so the last check covers this call alone. The text is also still
    // listed in failing, so the find would return false if it tried to decipher it.
    replyData(R"J({"data":"enc(img)"})J");
    EXPECT_TRUE(svcbridge::InternalFindFacesComm::request(face, "f1"));
    EXPECT_EQ(face.data, "enc(img)");
    EXPECT_TRUE(cipher->deciphered.empty());
}

TEST_F(BiometricCipherTest, FaceAddReadsAnyBodyButReportsOnlyAGoodExchange) {
    FaceDataResultListData out;
    // The exchange fails but still delivers a readable body. The call then returns false and fills
    // the record anyway, so a caller must go by the result and not by whether the list has
    // entries.
    failWithBody(envelope(R"({"faceDataResultList":[{"guid":"g1"}]})"));
    EXPECT_FALSE(svcbridge::AddFaceDataComm::request(out, FaceDataList()));
    EXPECT_EQ(out.faceDataResultList.size(), 1u);
    // An empty body after a good exchange counts as success and leaves the record as it was, so
    // the one entry from the failed call is still there.
    reply("");
    EXPECT_TRUE(svcbridge::AddFaceDataComm::request(out, FaceDataList()));
    EXPECT_EQ(out.faceDataResultList.size(), 1u);
    // Text that cannot be parsed turns even a good exchange into a failure, unlike the empty body
    // above.
    reply("not JSON");
    EXPECT_FALSE(svcbridge::AddFaceDataComm::request(out, FaceDataList()));
}

}  // namespace
