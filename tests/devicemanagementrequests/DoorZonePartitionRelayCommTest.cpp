// Doors, zones, partitions and relays: what each request sends, what it fills in, how it treats a
// failed or unreadable reply, and the access-control device state read through the pass-through.
#include "Application/DeviceManagement/DoorZonePartitionRelayComm.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

using sbtest::dagData;
using sbtest::Expect;
using sbtest::Outcome;
using sbtest::RequestCase;

// Both prefixes end in a slash and the device id follows directly, so suffixes passed to the two
// helpers below must start with a slash of their own.
constexpr const char* kPublic = "/vireo/v1/deviceManagement/devices/";
constexpr const char* kInternal = "/vireo/v1/internal/deviceManagement/devices/";
constexpr const char* kDevice = "7c9e6679-7425-40de-944b-e07fc1f90ae7";  // sent unchanged

namespace {

const std::string kDoor = "2f1c0a56-9b7e-4d3a-8c11-0e5f6a7b8c9d";
const std::string kZone = "zone-01";
const std::string kPartition = "part_02";

// The device id is wrapped in a std::string because two plain character pointers cannot be added.
// With the suffix "/relays/status" the result is the public prefix, the id, then "/relays/status".
std::string pub(const std::string& suffix) { return kPublic + std::string(kDevice) + suffix; }
// Same composition on the internal prefix, which the lookups by door or zone number use.
std::string internal(const std::string& suffix) { return kInternal + std::string(kDevice) + suffix; }

// Door, zone, partition and relay tests share this one suite and take their scripted replies and
// recorded requests from the base.
class DoorZoneComm : public sbtest::RequestTableTest {};

TEST_F(DoorZoneComm, DoorRequestsSendTheirPathMethodAndBodyAndFillTheirReply) {
    protocol::DoorControl control;
    control.cmd = "OPEN";
    control.guidList = {kDoor};
    protocol::DoorStatusReq status;
    status.guidList = {kDoor, "d2"};
    protocol::AcsManualCaptureParam capture;
    capture.pictureSize = 2;
    capture.pictureQuality = 1;
    protocol::DoorModification modification;
    // The member name_ is sent as "name", as the expected body of the modification case shows.
    modification.name_ = "Back";
    modification.location = "Yard";
    // Declared outside the table because it is checked only after the run. The capture case fills
    // it through a reference, so it must outlive that run.
    std::string capturedText;

    std::vector<RequestCase> cases = {
        {"door info",
         [] {
             protocol::DoorInfoData out;
             bool ok = svcbridge::CGetDoorInfoComm::request(out, kDevice, kDoor);
             // Two members are compared as one string, so a swap of name and location would read
             // "Hall/Front" and fail.
             EXPECT_EQ(out.doorInfo.name + "/" + out.doorInfo.location, "Front/Hall");
             EXPECT_EQ(out.doorInfo.no, 2);
             EXPECT_TRUE(out.doorInfo.online);
             return ok;
         },
         pub("/doors/" + kDoor), 2, "",
         R"({"doorInfo":{"guid":"g","name":"Front","no":2,"online":true,"location":"Hall"}})"},
        {"door control",
         [&] {
             protocol::DoorControlRspData out;
             bool ok = svcbridge::CDoorControlComm::request(out, control, kDevice);
             EXPECT_EQ(out.doorControlRsp.doorControlResultList.size(), 1u);
             // Using at() makes an empty list throw instead of reading past its end, since the
             // size check above records a failure but does not stop the case. The code "1-3"
             // belongs to one door and is passed on in its entry.
             EXPECT_EQ(out.doorControlRsp.doorControlResultList.at(0).code, "1-3");
             return ok;
         },
         pub("/doors/controls"), 1, R"({"doorControl":{"cmd":"OPEN","guidList":[")" + kDoor + R"("]}})",
         R"({"doorControlRsp":{"doorControlResultList":[{"guid":"g1","code":"1-3"}]}})"},
        {"door status",
         [&] {
             protocol::DoorStatusRspData out;
             bool ok = svcbridge::CGetDoorStatusComm::request(out, status, kDevice);
             EXPECT_EQ(out.doorStatusRsp.doorStatusList.at(0).status, "open");
             return ok;
         },
         pub("/doors/status"), 2, R"({"doorStatusReq":{"guidList":[")" + kDoor + R"(","d2"]}})",
         R"({"doorStatusRsp":{"doorStatusList":[{"guid":"g1","status":"open"}]}})"},
        {"door capture", [&] { return svcbridge::CDoorCaptureComm::request(capturedText, capture, kDevice); },
         pub("/acsDevicePictures"), 2, R"({"acsManualCaptureParam":{"pictureSize":2,"pictureQuality":1}})",
         R"({"picture":"abc"})"},
        {"door by number",
         [] {
             protocol::DoorAndDeviceInfoRspData out;
             // The largest 32-bit unsigned value must appear in the path as 4294967295. Formatting
             // it as a signed number would give -1 and miss the expected path. The last argument
             // goes into the body as needDeviceResponse.
             bool ok = svcbridge::CGetDoorByNoComm::request(out, kDevice, 4294967295u, true);
             // The reply has two parts, the door and its device, and one check on each shows that
             // both are filled.
             EXPECT_EQ(out.doorAndDeviceInfoRsp.door.no, 7);
             EXPECT_EQ(out.doorAndDeviceInfoRsp.deviceResponse.alias, "A1");
             return ok;
         },
         internal("/doors/4294967295"), 2, R"({"doorQueryReq":{"needDeviceResponse":true}})",
         R"({"doorAndDeviceInfoRsp":{"door":{"no":7,"location":"Gate"},"deviceResponse":{"alias":"A1"}}})"},
        {"door by number zero",
         [] {
             protocol::DoorAndDeviceInfoRspData out;
             // Door number 0 is sent like any other number, as "/doors/0". It is not treated as a
             // missing value.
             return svcbridge::CGetDoorByNoComm::request(out, kDevice, 0, false);
         },
         internal("/doors/0"), 2, R"({"doorQueryReq":{"needDeviceResponse":false}})"},
        {"door modification", [&] { return svcbridge::CModifyDoorComm::request(modification, kDevice, kDoor); },
         pub("/doors/" + kDoor), 1, R"({"doorModification":{"name":"Back","location":"Yard"}})"},
    };
    // Runs the cases while the request objects and capturedText, which the lambdas hold by
    // reference, are still alive.
    runTable(cases);
    // The table supplies only the data part, {"picture":"abc"}. The capture request returns the
    // text around it as well, so its caller has to unwrap the data itself, unlike callers of the
    // requests that fill a record.
    EXPECT_EQ(capturedText, R"({"code":"0-0","msg":"","data":{"picture":"abc"}})");  // envelope included
}

TEST_F(DoorZoneComm, ZonePartitionAndRelayRequestsSendTheirPathMethodAndBodyAndFillTheirReply) {
    protocol::ZoneControl zoneControl;
    zoneControl.cmd = "bypass";
    zoneControl.guidList = {kZone};
    protocol::PartitionControl partitionControl;
    partitionControl.cmd = "away";
    partitionControl.guidList = {};  // sent unchanged: no local check
    protocol::RelayControl relayControl;
    relayControl.cmd = "open";
    // Relays are addressed by number, so this list holds integers and is sent as [1,2], where the
    // other controls send lists of guid strings.
    relayControl.noList = {1, 2};

    std::vector<RequestCase> cases = {
        {"zone info",
         [] {
             protocol::ZoneInfoData out;
             bool ok = svcbridge::CGetZoneInfoComm::request(out, kDevice, kZone);
             EXPECT_EQ(out.zoneInfo.name, "Hall");
             // The reply gives the zone number 4 and the partition number 1, so reading the wrong
             // one of the two would be noticed.
             EXPECT_EQ(out.zoneInfo.partitionNo, 1);
             return ok;
         },
         pub("/zones/zone-01"), 2, "",
         R"({"zoneInfo":{"guid":"z","name":"Hall","no":4,"online":true,"partitionNo":1}})"},
        {"zone control",
         [&] {
             protocol::ZoneControlRspData out;
             bool ok = svcbridge::CZoneControlComm::request(out, zoneControl, kDevice);
             EXPECT_EQ(out.zoneControlRsp.zoneControlResultList.at(0).guid, "z");
             return ok;
         },
         pub("/zones/controls"), 1, R"({"zoneControl":{"cmd":"bypass","guidList":["zone-01"]}})",
         R"({"zoneControlRsp":{"zoneControlResultList":[{"guid":"z","code":"0-0"}]}})"},
        {"zone status",
         [] {
             protocol::ZoneStatusRspData out;
             bool ok = svcbridge::CGetZoneStatusComm::request(out, kDevice);
             EXPECT_EQ(out.zoneStatusRsp.zoneStatusList.at(0).alarm, "no");
             return ok;
         },
         pub("/zones/status"), 2, "", R"({"zoneStatusRsp":{"zoneStatusList":[{"status":"normal","alarm":"no"}]}})"},
        {"zone by number",
         [] {
             protocol::ZoneAndDeviceInfoRspData out;
             // The zone number becomes the last path segment, "/zones/12", and the flag goes into
             // the body, the same scheme as for a door by number.
             bool ok = svcbridge::CGetZoneByNoComm::request(out, kDevice, 12, true);
             EXPECT_EQ(out.zoneAndDeviceInfoRsp.zone.detectorType, "smoke");
             EXPECT_EQ(out.zoneAndDeviceInfoRsp.deviceResponse.alias, "Z");
             return ok;
         },
         internal("/zones/12"), 2, R"({"zoneQueryReq":{"needDeviceResponse":true}})",
         R"({"zoneAndDeviceInfoRsp":{"zone":{"detectorType":"smoke"},"deviceResponse":{"alias":"Z"}}})"},
        {"channel status of a zone",
         [] {
             protocol::RelativeChannel out;
             bool ok = svcbridge::CGetChannelStatusByZoneNo::request(out, kDevice, 3, true);
             // The whole list is compared. Since 1 occurs twice around a 0, sorting the values or
             // dropping duplicates would both fail.
             EXPECT_EQ(out.RelativeChannelStatus, (std::vector<int>{1, 0, 1}));
             return ok;
         },
         pub("/zones/3/channalstatus"), 2, "", R"({"RelativeChannelStatus":[1,0,1]})"},
        {"partition control",
         [&] {
             protocol::PartitionControlRspData out;
             bool ok = svcbridge::CPartitionControlComm::request(out, partitionControl, kDevice);
             // The request names no partition, yet the result entry from the reply is still read:
             // the reply alone decides what the record holds.
             EXPECT_EQ(out.partitionControlRsp.partitionControlResultList.at(0).code, "0-1");
             return ok;
         },
         pub("/partitions/controls"), 1, R"({"partitionControl":{"cmd":"away","guidList":[]}})",
         R"({"partitionControlRsp":{"partitionControlResultList":[{"guid":"p","code":"0-1"}]}})"},
        {"partition status",
         [] {
             protocol::PartitionStatusRspData out;
             bool ok = svcbridge::CGetPartitionStatusComm::request(out, kDevice);
             EXPECT_EQ(out.partitionStatusRsp.partitionStatusList.at(0).arming, "away");
             return ok;
         },
         pub("/partitions/status"), 2, "", R"({"partitionStatusRsp":{"partitionStatusList":[{"arming":"away"}]}})"},
        {"partition info",
         [] {
             protocol::PartitionInfoData out;
             bool ok = svcbridge::CGetPartitionInfoComm::request(out, kDevice, kPartition);
             EXPECT_EQ(out.partitionInfo.name, "Ground");
             return ok;
         },
         pub("/partitions/part_02"), 2, "", R"({"partitionInfo":{"name":"Ground","no":1}})"},
        {"zones of a partition",
         [] {
             protocol::PartitionZoneInfoData out;
             bool ok = svcbridge::CGetZoneOfPartitionComm::request(out, kDevice, kPartition);
             // Both entries of the reply must arrive, so a reader that kept only the first zone
             // would fail.
             EXPECT_EQ(out.partitionZoneInfo.zoneList.size(), 2u);
             return ok;
         },
         pub("/partitions/part_02/zones"), 2, "", R"({"partitionZoneInfo":{"zoneList":[{"no":1},{"no":2}]}})"},
        {"zones of a partition refreshed",
         [] {
             protocol::PartitionZoneInfoData out;
             // Fills the same record type as the case above but asks on "/freshzones" instead of
             // "/zones". The reply differs too, with a single zone numbered 5.
             bool ok = svcbridge::CFreshZoneOfPartitionComm::request(out, kDevice, kPartition);
             EXPECT_EQ(out.partitionZoneInfo.zoneList.at(0).no, 5);
             return ok;
         },
         pub("/partitions/part_02/freshzones"), 2, "", R"({"partitionZoneInfo":{"zoneList":[{"no":5}]}})"},
        {"relay control",
         [&] {
             protocol::RelayControlRspData out;
             // The caller passes no time limit here; the request is expected to set 30000 itself,
             // so the table has to name that value.
             bool ok = svcbridge::CRelayControlComm::request(out, relayControl, kDevice);
             // Relay 2 is the only entry in the reply although 1 and 2 were requested, so entries
             // must be matched by their number and not by their position in the request.
             EXPECT_EQ(out.relayControlRsp.relayControlResultList.at(0).no, 2);
             return ok;
         },
         pub("/relays/controls"), 1, R"({"relayControl":{"cmd":"open","noList":[1,2]}})",
         Expect(R"({"relayControlRsp":{"relayControlResultList":[{"no":2,"code":"0-0"}]}})").timeout(30000)},
        {"relay status",
         [] {
             protocol::RelayStatusRspData out;
             bool ok = svcbridge::CGetRelayStatusComm::request(out, kDevice);
             EXPECT_EQ(out.relayStatusRsp.relayStatusList.at(0).status, "close");
             return ok;
         },
         pub("/relays/status"), 2, "", R"({"relayStatusRsp":{"relayStatusList":[{"no":1,"status":"close"}]}})"},
    };
    runTable(cases);
}

// An id placed in a path must stay one segment. Unencoded, a slash would start a new segment, a
// question mark would begin the query and a hash would cut off the rest as a fragment.
TEST_F(DoorZoneComm, IdsThatAreNoPlainSegmentArePercentEncoded) {
    protocol::DoorInfoData door;
    // Two replies are queued up front, one for each of the two requests below.
    replyData("{}");
    replyData("{}");
    ASSERT_TRUE(svcbridge::CGetDoorInfoComm::request(door, "dev/1", "../x?y"));
    // Built by hand because pub() inserts the fixed device id. In "../x?y" the dots stay as they
    // are, while the slash becomes %2F and the question mark %3F.
    EXPECT_EQ(last().params.url, kPublic + std::string("dev%2F1/doors/..%2Fx%3Fy"));
    protocol::PartitionZoneInfoData zones;
    ASSERT_TRUE(svcbridge::CGetZoneOfPartitionComm::request(zones, kDevice, "a b#"));
    // The space becomes %20 and the hash %23, and the fixed "/zones" after the id keeps its slash.
    EXPECT_EQ(last().params.url, pub("/partitions/a%20b%23/zones"));
}

// A failed transport never gives success; controls and the door status still read a body that came
// with the failure, the other reads never do.
TEST_F(DoorZoneComm, EachRequestReadsItsReplyByItsOwnRule) {
    // The first value is what the request returns, the second whether its record was filled. The
    // pair {false, true} is thus a failed call whose record has changed all the same, so callers
    // must not take a filled record for success.
    const Outcome failedKeepsBody{false, true}, failedNothing{false, false}, trueNothing{true, false};
    bool filled = false;  // whether the record of the last call took the reply
    // Reads the shared flag through a reference, so a case has to set it on each run before the
    // table asks.
    const auto tookReply = [&] { return filled; };
    const std::vector<RequestCase> cases = {
        {"door control",
         [&] {
             protocol::DoorControlRspData out;
             // One entry is planted before the call. A reply that is taken but lists nothing
             // empties the list, so empty afterwards means filled and one entry means untouched.
             out.doorControlRsp.doorControlResultList.resize(1);
             // A default request is enough here, since only the handling of the reply matters. It
             // is sent with an empty command and an empty list.
             protocol::DoorControl in;
             bool ok = svcbridge::CDoorControlComm::request(out, in, kDevice);
             filled = out.doorControlRsp.doorControlResultList.empty();
             return ok;
         },
         pub("/doors/controls"), 1, R"({"doorControl":{"cmd":"","guidList":[]}})",
         Expect().rules(tookReply, failedKeepsBody, failedNothing, trueNothing)},
        {"door status",
         [&] {
             protocol::DoorStatusRspData out;
             out.doorStatusRsp.doorStatusList.resize(1);
             protocol::DoorStatusReq in;
             bool ok = svcbridge::CGetDoorStatusComm::request(out, in, kDevice);
             // Same test as for the door control: the planted entry is gone only if the reply was
             // taken.
             filled = out.doorStatusRsp.doorStatusList.empty();
             return ok;
         },
         pub("/doors/status"), 2, R"({"doorStatusReq":{"guidList":[]}})",
         Expect().rules(tookReply, failedKeepsBody, failedNothing, trueNothing)},
        {"partition control",
         [&] {
             protocol::PartitionControlRspData out;
             out.partitionControlRsp.partitionControlResultList.resize(1);
             protocol::PartitionControl in;
             bool ok = svcbridge::CPartitionControlComm::request(out, in, kDevice);
             filled = out.partitionControlRsp.partitionControlResultList.empty();
             return ok;
         },
         pub("/partitions/controls"), 1, R"({"partitionControl":{"cmd":"","guidList":[]}})",
         Expect().rules(tookReply, failedKeepsBody, failedNothing, trueNothing)},
        {"relay control",
         [&] {
             protocol::RelayControlRspData out;
             out.relayControlRsp.relayControlResultList.resize(1);
             protocol::RelayControl in;
             // Follows the same reply rule as door control, but the 30000 limit has to be stated
             // again because it applies to failed exchanges too.
             bool ok = svcbridge::CRelayControlComm::request(out, in, kDevice);
             filled = out.relayControlRsp.relayControlResultList.empty();
             return ok;
         },
         pub("/relays/controls"), 1, R"({"relayControl":{"cmd":"","noList":[]}})",
         Expect().timeout(30000).rules(tookReply, failedKeepsBody, failedNothing, trueNothing)},
        {"zone control",
         [&] {
             protocol::ZoneControlRspData out;
             out.zoneControlRsp.zoneControlResultList.resize(1);
             protocol::ZoneControl in;
             // Zone control does not follow the other three controls. It is expected to return
             // false and leave the record alone in all three situations, even when a body came
             // with the failure.
             bool ok = svcbridge::CZoneControlComm::request(out, in, kDevice);
             filled = out.zoneControlRsp.zoneControlResultList.empty();
             return ok;
         },
         pub("/zones/controls"), 1, R"({"zoneControl":{"cmd":"","guidList":[]}})",
         Expect().rules(tookReply, failedNothing, failedNothing, failedNothing)},
        {"door by number",
         [&] {
             protocol::DoorAndDeviceInfoRspData out;
             // There is no list to plant an entry in, so a door number of 9 serves instead. A
             // reply without a door would set it back to 0.
             out.doorAndDeviceInfoRsp.door.no = 9;
             bool ok = svcbridge::CGetDoorByNoComm::request(out, kDevice, 1, false);
             filled = out.doorAndDeviceInfoRsp.door.no == 0;
             return ok;
         },
         internal("/doors/1"), 2, R"({"doorQueryReq":{"needDeviceResponse":false}})",
         Expect().rules(tookReply, failedNothing, failedNothing, failedNothing)},
        {"relay status",
         [&] {
             protocol::RelayStatusRspData out;
             out.relayStatusRsp.relayStatusList.resize(1);
             // This read has the strict rule as well: in all three situations it fails and the
             // planted entry stays.
             bool ok = svcbridge::CGetRelayStatusComm::request(out, kDevice);
             filled = out.relayStatusRsp.relayStatusList.empty();
             return ok;
         },
         pub("/relays/status"), 2, "",
         Expect().rules(tookReply, failedNothing, failedNothing, failedNothing)},
        {"door modification (reply not read)",
         [&] {
             protocol::DoorModification in;
             // A modification has no output record, so the flag is cleared by hand and must stay
             // false. Only the failed transport makes this request return false, because the reply
             // is not read.
             filled = false;
             return svcbridge::CModifyDoorComm::request(in, kDevice, kDoor);
         },
         pub("/doors/" + kDoor), 1, R"({"doorModification":{"name":"","location":""}})",
         Expect().rules(tookReply, failedNothing, trueNothing, trueNothing)},
    };
    runTable(cases);
}

// The code "3-17" changes nothing for a read or for a control. Callers that need to know whether
// the service accepted the request cannot tell from the return value.
TEST_F(DoorZoneComm, AReadThatParsesIsASuccessWhateverTheEnvelopeCode) {
    replyData(R"({"zoneInfo":{"name":"Hall"}})", "3-17");
    protocol::ZoneInfoData zone;
    EXPECT_TRUE(svcbridge::CGetZoneInfoComm::request(zone, kDevice, kZone));
    EXPECT_EQ(zone.zoneInfo.name, "Hall");

    // The data is an empty object, without the result list, and the control still returns true.
    // Success therefore does not promise an entry to read.
    replyData("{}", "3-17");
    protocol::DoorControlRspData control;
    protocol::DoorControl in;
    EXPECT_TRUE(svcbridge::CDoorControlComm::request(control, in, kDevice));
}

// The text is handed over without being parsed, so even an empty or non-JSON reply counts as
// success. The output is reset to "old" before each further call to tell an overwritten string
// from an untouched one.
TEST_F(DoorZoneComm, DoorCaptureHandsBackTheRawTextOnlyAfterASuccessfulExchange) {
    protocol::AcsManualCaptureParam in;
    std::string out = "old";
    reply("");
    EXPECT_TRUE(svcbridge::CDoorCaptureComm::request(out, in, kDevice));
    // An empty reply replaces the old text; it is not treated as nothing received.
    EXPECT_EQ(out, "");

    out = "old";
    reply("not json at all");
    EXPECT_TRUE(svcbridge::CDoorCaptureComm::request(out, in, kDevice));
    EXPECT_EQ(out, "not json at all");

    out = "old";
    // The body that came with the failure is dropped and the output stays as it was, whereas a
    // door control would still read such a body into its record.
    failWithBody(R"({"code":"0-0"})");
    EXPECT_FALSE(svcbridge::CDoorCaptureComm::request(out, in, kDevice));
    EXPECT_EQ(out, "old");
}

TEST_F(DoorZoneComm, DeviceStateIsReadFromTheDeviceAnswerInsideThePassThrough) {
    // Two wrappings surround the state: dagData() puts the device answer into the pass-through
    // data, and replyData() puts that into the service envelope. The envelope code "5-5" does not
    // stop the read.
    replyData(dagData(R"({"deviceStatusResponse":{"doorState":[{"index":1,"doorStatus":2}],"supportStatus":["door"]}})"),
              "5-5");
    protocol::DeviceStatusResponse state;
    ASSERT_TRUE(svcbridge::AcsDeviceStateConfig::getAcsDeviceStateRequest(state, kDevice));
    // An ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(state.doorState.size(), 1u);
    EXPECT_EQ(state.doorState[0].doorStatus, 2);
    EXPECT_EQ(state.supportStatus, std::vector<std::string>{"door"});

    const svcbridge::RequestParams& p = last().params;
    EXPECT_EQ(p.url, pub("/dagPassThrough"));
    EXPECT_EQ(p.method, 2);
    // The function takes no time limit from its caller, so 15000 is a value it sets itself.
    EXPECT_EQ(p.timeout, 15000);
    EXPECT_EQ(last().flag, 1);
    // Compared as JSON, so the layout of the text does not matter. Both buffers are sent as empty
    // strings and are not left out.
    EXPECT_TRUE(sbtest::JsonEquals(p.body, R"({"dagPassThroughReq":{"command":2137,"condBuffer":"","inBuffer":""}})"));
}

// The cases move inward one layer at a time: the exchange, the reply text, an empty device answer,
// a device answer that does not parse, and one that parses but lacks the state member.
TEST_F(DoorZoneComm, DeviceStateFailsOnEveryBrokenLayer) {
    struct Case {
        const char* label;
        std::function<void()> script;
        // Holds only the beginning of the expected message, up to the bracket in the parse cases,
        // so the text logged after it is not fixed by this test.
        const char* logged;  // null: nothing logged
    };
    const Case cases[] = {
        {"transport failed", [&] { failWithBody(R"({"data":)" + dagData(R"({"deviceStatusResponse":{}})") + "}"); },
         nullptr},
        {"reply is no JSON", [&] { reply("{oops"); }, "Failed to cJSON_Parse("},
        {"empty answer", [&] { replyData(dagData("")); }, nullptr},
        {"answer is no JSON", [&] { replyData(dagData("<xml/>")); }, "Failed to cJSON_Parse("},
        {"answer without the state member", [&] { replyData(dagData(R"({"ResponseStatus":{"statusCode":1}})")); },
         "Failed to cJSON_GetObjectItem([deviceStatusResponse])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new log for each case, created before the request, so that a message from an earlier
        // case cannot satisfy or spoil this one.
        sbtest::CapturingLog log;
        // The reply has to be scripted before the request is made, as the request consumes it.
        c.script();
        protocol::DeviceStatusResponse state;
        // Planted so that a failure which clears or partly fills the record is noticed. The
        // caller's earlier state must survive all five failures.
        state.supportStatus = {"kept"};
        EXPECT_FALSE(svcbridge::AcsDeviceStateConfig::getAcsDeviceStateRequest(state, kDevice));
        EXPECT_EQ(state.supportStatus, std::vector<std::string>{"kept"});
        // A failed transport and an empty answer must be silent. The check is for no lines at all,
        // so an added message of any kind would fail these two cases.
        if (c.logged == nullptr) {
            EXPECT_TRUE(log.lines().empty()) << log.joined();
        } else {
            EXPECT_TRUE(log.contains(c.logged)) << log.joined();
        }
    }
}

// Three kinds of request are tried: one that fills a record, the pass-through read and the
// raw-text capture. They all have to return false once the library is shut down.
TEST_F(DoorZoneComm, NothingIsSentWhenTheLibraryIsNotInitialised) {
    svcbridge::ServiceBridgeUnInit();
    protocol::DoorStatusRspData status;
    protocol::DoorStatusReq in;
    protocol::DeviceStatusResponse state;
    std::string text = "old";
    EXPECT_FALSE(svcbridge::CGetDoorStatusComm::request(status, in, kDevice));
    EXPECT_FALSE(svcbridge::AcsDeviceStateConfig::getAcsDeviceStateRequest(state, kDevice));
    EXPECT_FALSE(svcbridge::CDoorCaptureComm::request(text, protocol::AcsManualCaptureParam(), kDevice));
    // The capture must leave the caller's text alone here too, just as after a failed exchange.
    EXPECT_EQ(text, "old");
    // False alone could also come from a failed exchange. The empty list of recorded requests
    // shows that the calls stopped before anything was sent.
    EXPECT_TRUE(requests().empty());
}

}  // namespace
