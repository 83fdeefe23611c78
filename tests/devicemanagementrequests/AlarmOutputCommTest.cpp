// Alarm outputs: the list of every device's outputs, one device's output, switching and state.
#include "Application/DeviceManagement/AlarmOutputComm.h"
#include "support/RequestTable.h"

using sbtest::envelope;
using sbtest::RequestCase;
using svcbridge::CAlarmoutputComm;

namespace {
// The all-device list appends only alarmOutputs to this prefix, while the other requests put the
// device id first, as in d1/alarmOutputs/o1/status.
const std::string kPub = "/vireo/v1/deviceManagement/devices/";
}

// Adds nothing of its own: it names the suite, and reply(), fail() and last() come from the base.
class AlarmOutputComm : public sbtest::RequestTableTest {};

// Each row holds a label, the call, the expected URL, method code and body, and the reply to
// serve. The call checks the record it filled and returns the request's own result, so field
// checks and the success check stay separate.
TEST_F(AlarmOutputComm, RequestTable) {
    const std::vector<RequestCase> cases = {
        {"all devices",
         [] {
             protocol::AlarmOutputInfoData out;
             bool ok = CAlarmoutputComm::requestAllDeviceAlarmoutput(out);
             const auto& list = out.alarmOutputInfo.alarmOutputParamList;
             EXPECT_EQ(list.size(), 2u);
             // ASSERT_EQ expands to a bare return and can't be used in a lambda that returns bool.
             // This check guards the indexing instead, so a short list fails the test without
             // reading past its end.
             if (list.size() == 2) {
                 EXPECT_EQ(list[0].id, 1);
                 // The reply carries state as the number 1, which has to read as true.
                 EXPECT_TRUE(list[0].state);
                 EXPECT_EQ(list[0].deviceIp, "10.0.0.1");
                 EXPECT_EQ(list[1].guid, "o2");
             }
             return ok;
         },
         kPub + "alarmOutputs", 2, "", envelope(R"({"alarmOutputInfo":{"alarmOutputParamList":[
             {"id":1,"guid":"o1","name":"siren","state":1,"deviceGuid":"d1","deviceIp":"10.0.0.1"},
             {"id":2,"guid":"o2"}]}})")},
        {"one device: data is the output itself",
         [] {
             protocol::AlarmOutputParam out;
             // Filled beforehand so that an untouched field would show: a parser that wrote only
             // the keys present would leave 9 and "old" here.
             out.id = 9;
             out.deviceGuid = "old";
             out.deviceIp = "old";
             // The device id goes into the URL only; it isn't copied into out.deviceGuid, which
             // ends empty.
             bool ok = CAlarmoutputComm::requestSingleDeviceAlarmoutput(out, "d1");
             EXPECT_EQ(out.guid, "o3");
             EXPECT_EQ(out.name, "lamp");
             EXPECT_TRUE(out.state);
             EXPECT_EQ(out.id, 0);  // keys the reply lacks take their defaults
             EXPECT_EQ(out.deviceGuid, "");
             EXPECT_EQ(out.deviceIp, "");
             return ok;
         },
         kPub + "d1/alarmOutputs", 2, "", envelope(R"({"guid":"o3","name":"lamp","state":1})")},
        {"control, even when the service reports an error",
         [] {
             // Both fields travel under the alarmOutputControl key, and the code 1-500 in the
             // reply doesn't turn the result into a failure.
             protocol::AlarmOutputControl control;
             control.enable = true;
             control.alarmOutPort = 2;
             return CAlarmoutputComm::requestControl("d1", "o1", control);
         },
         kPub + "d1/alarmOutputs/o1/controls", 1, R"({"alarmOutputControl":{"enable":true,"alarmOutPort":2}})",
         envelope("{}", "1-500")},
        {"control reads no reply",
         [] { return CAlarmoutputComm::requestControl("d1", "o1", protocol::AlarmOutputControl()); },
         kPub + "d1/alarmOutputs/o1/controls", 1, R"({"alarmOutputControl":{"enable":false,"alarmOutPort":0}})",
         "not json"},
        {"status",
         [] {
             protocol::AlarmOutputStatusRspData out;
             bool ok = CAlarmoutputComm::requestStatus(out, "d1", "o1");
             EXPECT_EQ(out.alarmOutputStatusRsp.status, "on");
             return ok;
         },
         kPub + "d1/alarmOutputs/o1/status", 2, "", envelope(R"({"alarmOutputStatusRsp":{"status":"on"}})")},
    };
    // Rows here supply the complete reply text and build the envelope themselves, which lets one
    // row change the code and another send text that isn't JSON.
    runTable(cases, sbtest::kWholeReply);
}

TEST_F(AlarmOutputComm, FailuresOfTheReaders) {
    protocol::AlarmOutputStatusRspData status;
    // A marker value: if it is still there after a failed call, the reader didn't touch the
    // caller's record.
    status.alarmOutputStatusRsp.status = "kept";
    // The key and value lack quotes, so the transport succeeds but the parse fails.
    reply("{status:on}");
    EXPECT_FALSE(CAlarmoutputComm::requestStatus(status, "d1", "o1"));
    EXPECT_EQ(status.alarmOutputStatusRsp.status, "kept");

    fail();
    EXPECT_FALSE(CAlarmoutputComm::requestStatus(status, "d1", "o1"));
    EXPECT_EQ(status.alarmOutputStatusRsp.status, "kept");

    fail();
    // Control ignores the reply text, so a failed transport is what makes it return false.
    EXPECT_FALSE(CAlarmoutputComm::requestControl("d1", "o1", protocol::AlarmOutputControl()));

    protocol::AlarmOutputInfoData all;
    // One stale entry, so that an empty list afterwards proves a reset rather than a record that
    // was empty all along.
    all.alarmOutputInfo.alarmOutputParamList.resize(1);
    reply(envelope("null", "2-1"));  // "data" holds no object: the list is reset
    EXPECT_TRUE(CAlarmoutputComm::requestAllDeviceAlarmoutput(all));
    EXPECT_TRUE(all.alarmOutputInfo.alarmOutputParamList.empty());
}

// Device and output ids are both encoded: a raw slash in "o/1" would split the id into two path
// segments.
TEST_F(AlarmOutputComm, OutputIdsArePercentEncoded) {
    reply("");
    EXPECT_TRUE(CAlarmoutputComm::requestControl("d 1", "o/1", protocol::AlarmOutputControl()));
    EXPECT_EQ(last().params.url, kPub + "d%201/alarmOutputs/o%2F1/controls");
}

// The records are declared outside the lambdas, which capture them by reference. A request added
// to the class needs its own entry in this list to be covered.
TEST_F(AlarmOutputComm, NothingIsSentBeforeTheLibraryIsInitialised) {
    protocol::AlarmOutputInfoData all;
    protocol::AlarmOutputParam one;
    protocol::AlarmOutputStatusRspData status;
    expectNothingSentWithoutLibrary({
        [&] { return CAlarmoutputComm::requestAllDeviceAlarmoutput(all); },
        [&] { return CAlarmoutputComm::requestSingleDeviceAlarmoutput(one, "d"); },
        [&] { return CAlarmoutputComm::requestControl("d", "o", protocol::AlarmOutputControl()); },
        [&] { return CAlarmoutputComm::requestStatus(status, "d", "o"); },
    });
}
