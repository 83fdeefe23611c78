// Platform synchronisation tasks: started (reply without envelope), their progress polled, and data
// posted to an enrolment station; a failed exchange's envelope code becomes the error text.
#include "Application/Synchronisation/ServerSyncComm.h"
#include "support/RequestTable.h"

using namespace sbtest;
using namespace protocol::personnelcommon;

namespace {

// The query and the two preset texts are shared by the tests. "before" and "kept" make it visible
// whether a call wrote its output.
class ServerSynchronisationTest : public RequestTableTest {
protected:
    SynchronousQuery query = [] {
        SynchronousQuery q;
        q.orgGUID = "o1";
        q.employNumbers = {"7"};
        return q;
    }();
    std::string task = "before";
    std::string error = "kept";
};

// The trailing slash is part of the constant, so the rows append the device or task segment
// directly.
const std::string S = "/vireo/v1/personalManagement/synchronous/";
const std::string kQueryBody =
    R"({"synchronousQuery":{"isCancel":false,"offlineCapture":false,"orgGUID":"o1","employNumbers":["7"]}})";

TEST_F(ServerSynchronisationTest, StartPathsAndBodies) {
    // The device ID "d 1" contains a blank and must appear as "d%201" in the path. The first reply
    // spells its key in lower case and is still read, so the key match ignores case.
    runTable(
        {
            {"from device", [&] { return svcbridge::SynchronousFromDevice::request(task, query, "d 1"); }, S + "d%201",
             1, kQueryBody,
             reads(R"({"synchronousrspdata":{"guid":"t1"}})", [&] { EXPECT_EQ(task, "t1"); })},
            {"from stations", [&] { return svcbridge::SyncFromEnrollmentStation::request(task, query); },
             S + "enrollmentStation", 1, kQueryBody, reads(R"({"SynchronousRspData":{}})", [&] {
                 // The previous row left "t1" in the task. A reply object without a guid succeeds
                 // and overwrites it with an empty text.
                 EXPECT_EQ(task, "");
             })},
        },
        kFailurePaths | kWholeReply);
}

TEST_F(ServerSynchronisationTest, ProgressAndDataPaths) {
    // Both progress rows read into this one record, so each checks only the field that its own
    // reply supplies.
    SynchronouProgressData progress;
    runTable(
        {
            {"progress", [&] { return svcbridge::SynchronousProgressComm::request(progress, "t1", error); },
             S + "t1/progress", 1, "",
             reads(R"({"synchronouProgress":{"percent":40}})",
                   [&] { EXPECT_EQ(progress.synchronouProgress.percent, 40); })},
            {"station progress",
             [&] { return svcbridge::SyncProgressCommFromEnrollmentStation::request(progress, "t1", error); },
             S + "enrollmentStation/t1/progress", 1, "",
             reads(R"({"synchronouProgress":{"totalCnt":12}})",
                   [&] { EXPECT_EQ(progress.synchronouProgress.totalCnt, 12); })},
            {"station data", [&] { return svcbridge::SyncDataFromEnrollmentStation::request("s1", "", error); },
             S + "enrollmentStation/data/s1", 1, "", command()},
        },
        kFailurePaths);
}

TEST_F(ServerSynchronisationTest, StartReplyInEnvelopeFormIsRefused) {
    // The queued reply places the object under "data", whereas the start request looks for it at
    // the top level. The call therefore fails and the task keeps its value, even though the
    // envelope's code is "0-0".
    replyData(R"({"SynchronousRspData":{"guid":"t1"}})");
    EXPECT_FALSE(svcbridge::SyncFromEnrollmentStation::request(task, query));
    EXPECT_EQ(task, "before");
}

TEST_F(ServerSynchronisationTest, FailedExchangeHandsOutTheEnvelopeCode) {
    SynchronouProgressData progress;
    // The preset 5 shows that a failed exchange hands out the code without touching the progress
    // record.
    progress.synchronouProgress.percent = 5;
    failWithBody(envelope("{}", "12-34"));
    EXPECT_FALSE(svcbridge::SynchronousProgressComm::request(progress, "t1", error));
    EXPECT_EQ(error, "12-34");
    EXPECT_EQ(progress.synchronouProgress.percent, 5);
    error = "kept";
    // This failure has no body and so no envelope code. The error text stays "kept" and does not
    // become the transport's own 7-9.
    fail();
    EXPECT_FALSE(svcbridge::SyncProgressCommFromEnrollmentStation::request(progress, "t1", error));
    EXPECT_EQ(error, "kept");
    failWithBody(envelope("{}", "5-6"));
    EXPECT_FALSE(svcbridge::SyncDataFromEnrollmentStation::request("s1", "{\"raw\":1}", error));
    EXPECT_EQ(error, "5-6");
    // The data is passed on exactly as given, without a wrapper object around it, and it was sent
    // although the exchange failed.
    EXPECT_EQ(last().params.body, "{\"raw\":1}");
    // An error code in a readable envelope after a good exchange does not decide.
    replyData(R"({"synchronouProgress":{"percent":9}})", "1-2");
    EXPECT_TRUE(svcbridge::SynchronousProgressComm::request(progress, "t1", error));
    EXPECT_EQ(progress.synchronouProgress.percent, 9);
}

}  // namespace
