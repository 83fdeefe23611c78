// The attendance module's search of a device's access-control events through a batch pass-through.
#include "Application/Attendance/SynDeviceInfoComm.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

using namespace sbtest;
using svcbridge::SynDeviceInfoComm;

namespace {
// Adds nothing to the shared table fixture and exists to give these tests their own suite name.
class DeviceAccessEventSearch : public RequestTableTest {};
}  // namespace

// The result is preset with values the reply does not supply, and finished starts as true, so both
// untouched and overwritten values can be told apart.
TEST_F(DeviceAccessEventSearch, SendsTheTaskAndAppendsOneEventPerResult) {
    protocol::BatchPassThroughReq task;
    task.command = 2302;
    task.guid = "task";
    protocol::AcsEventSearch result;
    result.numOfMatches = 7;
    result.responseStatusStrg = "caller's";
    bool finished = true;

    // The space in the device id must arrive as %20 in the path. The two answers name their event
    // "Info" and "INFO", and both are read, in order. Although two events are added, numOfMatches
    // stays 7: the call does not count them into it.
    runTable({{"search", [&] { return SynDeviceInfoComm::request(result, "d 1", task, finished); },
               "/vireo/v1/internal/deviceManagement/devices/d%201/batchPassThrough", 2,
               underRoot("batchPassThroughReq", task),
               reads(batchData("s1", false, {R"({"Info":{"major":5}})", R"({"INFO":{"minor":7}})"}), [&] {
                   ASSERT_EQ(result.infoList.size(), 2u);
                   EXPECT_EQ(result.infoList[0].major, 5);
                   EXPECT_EQ(result.infoList[1].minor, 7);
                   EXPECT_EQ(result.searchID, "s1");
                   EXPECT_FALSE(finished);
                   EXPECT_EQ(result.numOfMatches, 7);
                   EXPECT_EQ(result.responseStatusStrg, "caller's");
               })}},
             kFailurePaths);
}

// One result is passed to three calls, as a caller fetching a search in parts would do.
TEST_F(DeviceAccessEventSearch, CallsAccumulateAndUnreadableAnswersFailTheCall) {
    protocol::BatchPassThroughReq task;
    protocol::AcsEventSearch result;
    bool finished = false;
    replyData(batchData("s1", false, {R"({"Info":{"major":1}})"}));
    EXPECT_TRUE(SynDeviceInfoComm::request(result, "d", task, finished));
    // The second call brings three answers, of which only the first holds an event. The call
    // returns false, but the list still grows from 1 to 4, with default events for the other two,
    // and the search id and finished flag are taken over. A caller must not read false as "nothing
    // changed".
    replyData(batchData("s2", true, {R"({"Info":{"major":2}})", "", R"({"other":{}})"}), "5-5");
    EXPECT_FALSE(SynDeviceInfoComm::request(result, "d", task, finished));
    ASSERT_EQ(result.infoList.size(), 4u);
    EXPECT_EQ(result.infoList[0].major, 1);
    EXPECT_EQ(result.infoList[1].major, 2);
    EXPECT_EQ(result.infoList[2].major, 0);
    EXPECT_EQ(result.searchID, "s2");
    EXPECT_TRUE(finished);

    // Data without any members counts as success and adds no event, but it resets the search id to
    // empty and finished to false. The empty device id is not rejected either and leaves two
    // adjacent slashes in the path.
    replyData("{}");
    EXPECT_TRUE(SynDeviceInfoComm::request(result, "", task, finished));
    EXPECT_EQ(result.infoList.size(), 4u);
    EXPECT_EQ(result.searchID, "");
    EXPECT_FALSE(finished);
    EXPECT_EQ(last().params.url, "/vireo/v1/internal/deviceManagement/devices//batchPassThrough");
}
