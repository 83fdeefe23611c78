// Device synchronisation: the caller's time limit, the body as filled, and the reply rules of the
// start request and the record-status query.
#include "Application/DeviceManagement/DeviceSyncComm.h"
#include "support/RequestTable.h"

using sbtest::Expect;
using sbtest::Outcome;
using sbtest::RequestCase;

namespace {

// Google Test builds a new fixture object for each test, so a test may change the request without
// affecting another one.
class DeviceSyncComm : public sbtest::RequestTableTest {
protected:
    DeviceSyncComm() {
        sync.msgGuid = "m1";
        sync.type = 2;
        sync.startTime = "2024-01-01 00:00:00";
        sync.endTime = "2024-01-02 00:00:00";
        sync.serialNo = 5;
        sync.syncDeviceList.resize(1);
        sync.syncDeviceList[0].guid = "d1";
        sync.eventType = 3;
    }
    protocol::SynchronousReq sync;
    // Written by hand to mirror the values set in the constructor, not derived from them. A value
    // changed in one place must be changed in the other too.
    const std::string syncBody =
        R"({"synchronousReq":{"msgGuid":"m1","type":2,"startTime":"2024-01-01 00:00:00",)"
        R"("endTime":"2024-01-02 00:00:00","serialNo":5,"syncDeviceList":[{"guid":"d1"}],"eventType":3}})";
};

// The limits 120000, 0 and -1 must arrive as given. Zero and a negative number are not replaced by
// a default or turned away.
TEST_F(DeviceSyncComm, BothRequestsSendTheBodyWithTheCallersTimeLimit) {
    std::vector<RequestCase> cases = {
        {"start", [&] { return svcbridge::CSyncDevice::request(sync, 120000); },
         "/vireo/v1/deviceManagement/synchronous", 2, syncBody, Expect().timeout(120000)},
        {"start with no time limit", [&] { return svcbridge::CSyncDevice::request(sync, 0); },
         "/vireo/v1/deviceManagement/synchronous", 2, syncBody, Expect().timeout(0)},
        {"query",
         [&] {
             protocol::RecordStatusData out;
             bool ok = svcbridge::CSyncDevice::queryDevEvent(out, sync, -1);
             // Joining the three members gives one comparison that also catches start and end
             // being swapped, which would read "done|t1|t0".
             EXPECT_EQ(out.recordStatus + "|" + out.startTime + "|" + out.endTime, "done|t0|t1");
             return ok;
         },
         "/vireo/v1/deviceManagement/synchronous/query", 2, syncBody,
         Expect(R"({"recordStatus":"done","startTime":"t0","endTime":"t1"})").timeout(-1)},
    };
    runTable(cases);
}

TEST_F(DeviceSyncComm, AFailedTransportIsNeverASuccess) {
    bool filled = false;  // whether the record of the last call took the reply
    // Captures by reference, so it reports the value at the moment it is asked, after the request
    // has run.
    const auto tookReply = [&] { return filled; };
    const std::vector<RequestCase> cases = {
        {"query",
         [&] {
             protocol::RecordStatusData out;
             // A reply without this member empties it, while a reply that is not taken leaves
             // "marker". An empty string after the call therefore means the record was filled.
             out.recordStatus = "marker";
             bool ok = svcbridge::CSyncDevice::queryDevEvent(out, sync, 1000);
             filled = out.recordStatus.empty();
             return ok;
         },
         "/vireo/v1/deviceManagement/synchronous/query", 2, syncBody,
         Expect().timeout(1000).rules(tookReply, Outcome{false, true}, Outcome{false, false}, Outcome{true, false})},
        {"start (reply not read)",
         [&] {
             // The start request has no output record to inspect. The flag is shared between the
             // cases, so it is cleared here to drop what the query case left in it.
             filled = false;
             return svcbridge::CSyncDevice::request(sync, 1000);
         },
         "/vireo/v1/deviceManagement/synchronous", 2, syncBody,
         Expect().timeout(1000).rules(tookReply, Outcome{false, false}, Outcome{true, false}, Outcome{true, false})},
    };
    runTable(cases);
}

// Both requests return true under the code "4-1", and the query still hands over the data, here
// "busy". A caller cannot learn of a refusal by the service from the return value.
TEST_F(DeviceSyncComm, TheEnvelopeCodeDecidesNeither) {
    replyData("{}", "4-1");
    EXPECT_TRUE(svcbridge::CSyncDevice::request(sync, 1000));
    replyData(R"({"recordStatus":"busy"})", "4-1");
    protocol::RecordStatusData out;
    EXPECT_TRUE(svcbridge::CSyncDevice::queryDevEvent(out, sync, 1000));
    EXPECT_EQ(out.recordStatus, "busy");
}

}  // namespace
