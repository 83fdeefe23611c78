// Lane controllers, radars and device guards.
#include "Application/DeviceManagement/LaneRadarGuardComm.h"
#include "support/RequestTable.h"

using sbtest::RequestCase;

// A plain pointer, like kDevice, so the rows below wrap kDevice in std::string before joining: two
// char pointers cannot be added.
constexpr const char* kPublic = "/vireo/v1/deviceManagement/devices/";
constexpr const char* kDevice = "7c9e6679-7425-40de-944b-e07fc1f90ae7";  // sent unchanged

namespace {

// Adds nothing of its own: the scripted replies, the recorded requests and runTable all come from
// the base fixture.
class LaneRadarGuardComm : public sbtest::RequestTableTest {};

// Each row pairs a call with the path, method code, body and reply that belong to it. The lambda
// checks the filled record itself and hands the call's result back to the table.
TEST_F(LaneRadarGuardComm, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    // Captured by reference in the "guard change" row, so it has to live until runTable has
    // returned.
    protocol::DeviceGuard guard;
    guard.guardList.resize(1);
    guard.guardList[0].deviceGuid = "d1";
    guard.guardList[0].autoGuard = true;
    // Reading and changing guards share this path; only the method code, 2 or 1, and the body tell
    // them apart.
    const std::string guardsPath = "/vireo/v1/deviceManagement/devices/deviceGuards";

    std::vector<RequestCase> cases = {
        {"lane controller",
         [] {
             protocol::LaneControllerInfoData out;
             bool ok = svcbridge::CGetLaneControllerInfoComm::request(out, kDevice, "lane-1");
             EXPECT_EQ(out.laneControllerInfo.name, "Lane 1");
             EXPECT_TRUE(out.laneControllerInfo.online);
             return ok;
         },
         kPublic + std::string(kDevice) + "/laneControllers/lane-1", 2, "",
         R"({"laneControllerInfo":{"guid":"l","name":"Lane 1","no":1,"online":true}})"},
        {"radar",
         [] {
             protocol::RadarAttrData out;
             // The space in the radar id must be encoded: "radar 1" becomes "radar%201" in the
             // expected path.
             bool ok = svcbridge::CGetRadarAttrComm::request(out, kDevice, "radar 1");
             EXPECT_EQ(out.radarAttr.no, 2);
             return ok;
         },
         kPublic + std::string(kDevice) + "/radars/radar%201", 2, "", R"({"radarAttr":{"name":"R","no":2}})"},
        {"guard states",
         [] {
             protocol::DeviceGuardStateListData out;
             bool ok = svcbridge::CGetDeviceGuards::request(out);
             EXPECT_EQ(out.deviceGuardStateList.size(), 1u);
             // A lambda returning bool cannot use ASSERT macros, so the size check above does not
             // stop it. With an empty list, at(0) throws instead of reading past the end.
             EXPECT_TRUE(out.deviceGuardStateList.at(0).guard);
             return ok;
         },
         guardsPath, 2, "", R"({"deviceGuardStateList":[{"guid":"d1","guard":true,"code":"0-0"}]})"},
        {"guard change",
         [&] {
             protocol::GuardResultListData out;
             bool ok = svcbridge::CModifyDeviceGuards::request(out, guard);
             // The result for one device travels inside the list, apart from the call's own return
             // value, so a caller has to look at both.
             EXPECT_EQ(out.guardResultList.at(0).errorCode, "3-2");
             return ok;
         },
         guardsPath, 1, R"({"deviceGuard":{"guardList":[{"deviceGuid":"d1","autoGuard":true}]}})",
         R"({"guardResultList":[{"deviceGuid":"d1","guard":true,"errorCode":"3-2"}]})"},
        {"guard change of no device",
         [] {
             protocol::GuardResultListData out;
             // A default DeviceGuard has no entries, yet the body still carries "guardList":[] and
             // the request is still sent.
             return svcbridge::CModifyDeviceGuards::request(out, protocol::DeviceGuard());
         },
         guardsPath, 1, R"({"deviceGuard":{"guardList":[]}})"},
    };
    runTable(cases);
}

TEST_F(LaneRadarGuardComm, AReadNeedsTheTransportAndAParse) {
    protocol::GuardResultListData out;
    // One entry serves as a marker: size 1 afterwards means the record was left alone, size 0 that
    // it was replaced.
    out.guardResultList.resize(1);
    fail();
    EXPECT_FALSE(svcbridge::CModifyDeviceGuards::request(out, protocol::DeviceGuard()));
    // An unclosed array, so the transport succeeds and the parse is what fails.
    reply("[");
    EXPECT_FALSE(svcbridge::CModifyDeviceGuards::request(out, protocol::DeviceGuard()));
    EXPECT_EQ(out.guardResultList.size(), 1u);
    replyData("{}", "8-8");  // parsed: a default record whatever the code
    EXPECT_TRUE(svcbridge::CModifyDeviceGuards::request(out, protocol::DeviceGuard()));
    EXPECT_TRUE(out.guardResultList.empty());
}

}  // namespace
