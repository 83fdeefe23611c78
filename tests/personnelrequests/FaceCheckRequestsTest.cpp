// Face check on a device: the first picture enciphered in a copy of the batch request, each verdict
// added to the caller's map unless the picture number is there already.
#include <cjson/cJSON.h>

#include "Application/Personnel/RemoteCollectComm.h"
#include "personnelrequests/CipherResponder.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

using namespace sbtest;

namespace {

// Builds one verdict as the device would return it: statusOf(1, "ok") gives
// {"CheckPictureStatus":{"pictureNo":1,"checkStatus":"ok"}}. The status is pasted in unescaped, so
// it must not contain quotes or backslashes.
std::string statusOf(int picture, const char* status) {
    return R"({"CheckPictureStatus":{"pictureNo":)" + std::to_string(picture) + R"(,"checkStatus":")" + status + "\"}}";
}

// The "inBuffer" of the first send element of the batch request sent last.
std::string firstInBuffer(const std::string& body) {
    // Stays empty when the body is no JSON or a level is missing, because the cJSON getters pass a
    // null item along and cJSON_IsString rejects it.
    std::string text;
    cJSON* tree = cJSON_Parse(body.c_str());
    cJSON* list = cJSON_GetObjectItem(cJSON_GetObjectItem(tree, "batchPassThroughReq"), "batchSendDataList");
    cJSON* buffer = cJSON_GetObjectItem(cJSON_GetArrayItem(list, 0), "inBuffer");
    // The characters belong to the tree, so they are copied before cJSON_Delete frees it.
    if (cJSON_IsString(buffer)) text = buffer->valuestring;
    cJSON_Delete(tree);
    return text;
}

// Gives the tests a batch of two elements, of which the first alone holds a picture, and the
// outputs that a face check fills.
class FaceCheckRequestsTest : public RequestTableTest {
protected:
    void SetUp() override {
        RequestTableTest::SetUp();
        // The responder keeps its own shared pointer to the same log, so a test can still change
        // `failing` after this call and the next cipher request sees it.
        installCipherResponder(*transport, cipher);
        batch.batchSendDataList.resize(2);
        batch.batchSendDataList[0].inBuffer = R"({"checkPictureCfg":{"pictureNo":1,"pictureBuffer":"img"}})";
        batch.batchSendDataList[1].inBuffer = "second";
    }
    std::shared_ptr<CipherLog> cipher = std::make_shared<CipherLog>();
    protocol::BatchPassThroughReq batch;
    std::map<int, std::string> statuses;
    bool finished = false;
    std::string task;
};

TEST_F(FaceCheckRequestsTest, PublicFormEnciphersTheFirstPictureInACopy) {
    statuses[2] = "old";
    // Picture 1 is added as "ok", "bad" loses to the "old" already stored for picture 2, and
    // "again" loses to the "ok" just added.
    replyData(batchData("t1", true, {statusOf(1, "ok"), statusOf(2, "bad"), statusOf(1, "again")}));
    EXPECT_TRUE(svcbridge::FaceCheckCom::request(statuses, finished, task, batch, "d1"));
    EXPECT_EQ(statuses, (std::map<int, std::string>{{1, "ok"}, {2, "old"}}));
    EXPECT_EQ(task, "t1");
    const svcbridge::RequestParams sent = mainRequests(requests()).back().params;
    EXPECT_EQ(sent.url, "/vireo/v1/deviceManagement/devices/d1/batchPassThrough");
    EXPECT_TRUE(JsonEquals(firstInBuffer(sent.body), R"J({"checkPictureCfg":{"pictureNo":1,"pictureBuffer":"enc(img)"}})J"));
    // Inside the body the picture document is a string and is compared character by character, so
    // the expected text goes through formatted() first. The second element must go out untouched.
    EXPECT_TRUE(JsonEquals(sent.body,
                           R"({"batchPassThroughReq":{"guid":"","flagGuid":"","cancel":false,"getPreviousData":false,
                               "command":0,"hasNext":false,"condBuffer":"","condBufferEncoding":"raw","maxResultNum":0,
                               "batchSendDataList":[{"id":"","inBuffer":)" +
                               quoted(formatted(R"J({"checkPictureCfg":{"pictureNo":1,"pictureBuffer":"enc(img)"}})J")) +
                               R"(,"inBufferEncoding":"raw"},
                               {"id":"","inBuffer":"second","inBufferEncoding":"raw"}]}})"));
    EXPECT_EQ(batch.batchSendDataList[0].inBuffer, R"({"checkPictureCfg":{"pictureNo":1,"pictureBuffer":"img"}})");
}

TEST_F(FaceCheckRequestsTest, UnreadableFirstPictureGoesOutEmpty) {
    // Text that cannot be read does not stop the check: picture number 0 with an empty buffer is
    // sent in its place, and an empty buffer asks for no enciphering.
    batch.batchSendDataList[0].inBuffer = "not a picture";
    replyData(batchData("t1", true, {}));
    EXPECT_TRUE(svcbridge::FaceCheckCom::request(statuses, finished, task, batch, "d1"));
    EXPECT_TRUE(JsonEquals(firstInBuffer(last().params.body), R"({"checkPictureCfg":{"pictureNo":0,"pictureBuffer":""}})"));
    EXPECT_TRUE(cipher->enciphered.empty());
}

TEST_F(FaceCheckRequestsTest, FailedEncipheringSendsNothing) {
    cipher->failing = {"img"};
    EXPECT_FALSE(svcbridge::FaceCheckCom::request(statuses, finished, task, batch, "d1"));
    EXPECT_TRUE(mainRequests(requests()).empty());
}

TEST_F(FaceCheckRequestsTest, InternalFormSendsTheRequestAsBuilt) {
    // The second element spoils the reply after the first was read. The verdict for picture 3
    // stays in the map although the request returns false, and the task keeps its old value.
    replyData(batchData("t1", true, {statusOf(3, "ok"), "no JSON"}));
    task = "before";
    EXPECT_FALSE(svcbridge::InternalFaceCheckCom::request(statuses, finished, task, batch, "d1"));
    EXPECT_EQ(statuses, (std::map<int, std::string>{{3, "ok"}}));
    EXPECT_EQ(task, "before");
    EXPECT_EQ(last().params.url, "/vireo/v1/internal/deviceManagement/devices/d1/batchPassThrough");
    EXPECT_TRUE(JsonEquals(last().params.body, underRoot("batchPassThroughReq", batch)));
    EXPECT_TRUE(cipher->enciphered.empty());
}

}  // namespace
