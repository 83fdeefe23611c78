/*
 * Checks the requests for intercom control, guard states and app installation: what each sends and
 * how replies fill the caller's records. A single table runs them all, with each record filled
 * beforehand or read back in the case's own check. Two short tests add what the table leaves out,
 * a reply without its list and a device id that needs encoding.
 */
#include "Application/DeviceManagement/IntercomAppComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::reads;
using sbtest::RequestCase;

namespace {

const std::string kGuid = "0A1B2C3D-0000-4000-8000-00000000ABCD";
const std::string kDevices = "/vireo/v1/deviceManagement/devices/";

class IntercomAppComm : public sbtest::RequestTableTest {};

}  // namespace

// The records are captured by reference, so they must outlive the runTable call. Members not set
// here still appear in the expected bodies with their defaults, as period, buildingNo, unitNo and
// floorNo do beside room 301.
TEST_F(IntercomAppComm, RequestsSendTheirPathMethodAndBody) {
    protocol::IntercomControl control;
    control.controlMode = 1;
    control.cmdType = 2;
    control.sessionID = "s";
    control.roomNo.roomNo = 301;
    protocol::DeviceGuard guard;
    guard.guardList.emplace_back();
    guard.guardList[0].deviceGuid = kGuid;
    guard.guardList[0].autoGuard = true;
    protocol::AppTask task;
    task.appPath = "/pkg/app.apk";
    task.GUIDlist = {kGuid};
    // Has a path but no devices: the list must go out as an empty array and may not be dropped
    // from the body.
    protocol::AppTask noDevices;
    noDevices.appPath = "/pkg/app.apk";
    // This request goes out as method 2 with a JSON body, while the other two method 2 requests in
    // the table send none.
    protocol::AppManage manage;
    manage.id = 5;
    manage.manualCmd = "start";
    protocol::DeviceGuardStateListData states;
    protocol::GuardResultListData results;
    protocol::AppList apps;

    // Starting and cancelling an app task share the path app/path and differ in the method, 1
    // against 3. The cancel call takes no arguments and still sends an appTask, with an empty path
    // and an empty list.
    const std::vector<RequestCase> cases = {
        {"intercom control", [&] { return svcbridge::CIntercomControlComm::request(control, kGuid); },
         kDevices + kGuid + "/intercom/controls", 1,
         R"({"intercomControl":{"controlMode":1,"cmdType":2,"sessionID":"s","roomNo":{"period":0,"buildingNo":0,)"
         R"("unitNo":0,"floorNo":0,"roomNo":301}}})",
         command()},
        {"guard states", [&] { return svcbridge::CGetIntercomGuards::request(states); }, kDevices + "IntercomGuards", 2,
         "",
         reads(R"({"deviceGuardStateList":[{"guid":"g","name":"n","deviceCategory":3,"guard":true,"code":"0-0"}]})")
             .check([&] {
                 // Asserted before the entry is read, since indexing an empty list is undefined.
                 ASSERT_EQ(states.deviceGuardStateList.size(), 1u);
                 EXPECT_EQ(states.deviceGuardStateList[0].deviceCategory, 3);
                 EXPECT_TRUE(states.deviceGuardStateList[0].guard);
             })},
        {"guard change", [&] { return svcbridge::CModifyIntercomGuards::request(results, guard); },
         kDevices + "IntercomGuards", 1,
         R"({"deviceGuard":{"guardList":[{"deviceGuid":")" + kGuid + R"(","autoGuard":true}]}})",
         reads(R"({"guardResultList":[{"deviceGuid":"d","guard":true,"errorCode":"1-2"}]})").check([&] {
             ASSERT_EQ(results.guardResultList.size(), 1u);
             // The error code is kept as text and belongs to one device's entry, apart from the
             // result of the whole request.
             EXPECT_EQ(results.guardResultList[0].errorCode, "1-2");
         })},
        {"start app task", [&] { return svcbridge::CAppDownloadTask::request(task); }, kDevices + "app/path", 1,
         R"({"appTask":{"appPath":"/pkg/app.apk","GUIDlist":[")" + kGuid + R"("]}})", command()},
        {"start app task without devices", [&] { return svcbridge::CAppDownloadTask::request(noDevices); },
         kDevices + "app/path", 1, R"({"appTask":{"appPath":"/pkg/app.apk","GUIDlist":[]}})", command()},
        {"cancel app task", [] { return svcbridge::CAppDownloadTask::requestCancelTask(); }, kDevices + "app/path", 3,
         R"({"appTask":{"appPath":"","GUIDlist":[]}})", command()},
        {"app list", [&] { return svcbridge::CAppDownloadTask::request(apps, kGuid); },
         kDevices + kGuid + "/app/infoList", 2, "",
         reads(R"({"AppInfoList":[{"id":4,"name":"door","softVersion":"1.2"}]})").check([&] {
             ASSERT_EQ(apps.AppInfoList.size(), 1u);
             EXPECT_EQ(apps.AppInfoList[0].softVersion, "1.2");
         })},
        {"manage app", [&] { return svcbridge::CAppDownloadTask::request(manage, kGuid); },
         kDevices + kGuid + "/app/manage", 2, R"({"AppManage":{"id":5,"manualCmd":"start"}})", command()},
    };
    runTable(cases, sbtest::kFailurePaths);
}

// The list goes in with one entry, so the test tells emptying from leaving alone: a reply without
// the list counts as success, and no old guard state may remain.
TEST_F(IntercomAppComm, GuardStateReplyWithoutItsListGivesAnEmptyList) {
    protocol::DeviceGuardStateListData states;
    states.deviceGuardStateList.emplace_back();
    replyData("{}");
    EXPECT_TRUE(svcbridge::CGetIntercomGuards::request(states));
    EXPECT_TRUE(states.deviceGuardStateList.empty());
}

// All four special characters are encoded: "{a/b}?x" becomes %7Ba%2Fb%7D%3Fx, which stays one path
// segment ahead of /app/infoList and opens no query.
TEST_F(IntercomAppComm, DeviceIdsOutsideTheGuidFormArePercentEncoded) {
    protocol::AppList apps;
    replyData("{}");
    EXPECT_TRUE(svcbridge::CAppDownloadTask::request(apps, "{a/b}?x"));
    EXPECT_EQ(last().params.url, kDevices + "%7Ba%2Fb%7D%3Fx/app/infoList");
}
