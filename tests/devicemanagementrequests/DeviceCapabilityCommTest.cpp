// Capabilities, certificate check, password-only devices, permissions, automatic refresh and the raw
// downloads of device content.
#include "Application/DeviceManagement/DeviceCapabilityComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::reads;
using sbtest::RequestCase;

namespace {

// A GUID of the usual form: it travels in paths unchanged.
constexpr const char* kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

// The std::string around the literal is needed: kGuid is a pointer, and a literal plus a pointer
// does not compile.
const std::string kDevice = std::string("/vireo/v1/deviceManagement/devices/") + kGuid;
const std::string kInternalDevice = std::string("/vireo/v1/internal/deviceManagement/devices/") + kGuid;
// Differs from kGuid, so a request that swapped the device id and the channel id would produce a
// different path and fail its row.
const char kChannel[] = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

class DeviceCapabilityComm : public sbtest::RequestTableTest {};

// The argument and result objects are declared ahead of the table because the lambdas in it hold
// references to them. They have to stay in scope until runTable has returned.
TEST_F(DeviceCapabilityComm, EachRequestSendsItsPathMethodTimeoutAndBody) {
    protocol::CapabilitiesQueryCondition condition;
    condition.capabilitiesFieldFilterList = {"videoCapabilities"};
    // Only the filter list set above is expected here, under the root key
    // capabilitiesQueryCondition. The public and the internal capabilities request share this
    // text, so a change to the body has to suit both.
    const char* conditionBody = R"J({"capabilitiesQueryCondition":{"capabilitiesFieldFilterList":["videoCapabilities"]}})J";
    protocol::CertVerificationReq cert;
    cert.deviceCert = true;
    protocol::DevicePermissionData permission;
    permission.OperateType = 1;
    permission.OperateCode = 2;
    permission.DeviceSerial = "SN1";
    // The permission record is sent under a root key of its own, whereas the reply to the same
    // requests, permittedData below, carries its fields without one.
    const char* permissionBody = R"J({"DevicePermissionData":{"OperateType":1,"OperateCode":2,"DeviceSerial":"SN1"}})J";
    protocol::DeviceAutoRefreshConfig refresh;
    refresh.refreshTime = 9;
    const char* downloadBody = R"J({"downloadReq":{"url":"/pic/1.jpg"}})J";

    protocol::CapabilitiesData caps;
    protocol::CloudP2PCapabilitiesData p2p;
    protocol::CertVerificationResultData certResult;
    protocol::PurePwdVerityEnableDeviceRspData purePwd;
    protocol::DevicePermissionDataReturn permitted;
    protocol::DeviceAutoRefreshConfigData refreshResult;
    std::string body;
    std::string contentType;
    const char* capsData = R"J({"capabilities":{"softHardwareCapabilities":{"deviceId":"dev7"}}})J";
    // Two rows fill the same caps object. Clearing it after the check keeps the internal row from
    // passing on the "dev7" that the public row left behind.
    auto checkCaps = [&] {
        EXPECT_EQ(caps.capabilities.softHardwareCapabilities.deviceId, "dev7");
        caps = protocol::CapabilitiesData();
    };
    const char* permittedData = R"J({"OperateType":1,"OperateCode":0,"DeviceSerial":"SN1"})J";
    auto checkPermitted = [&] {
        // The request sends OperateCode 2 and the reply says 0, so a result copied from the
        // request instead of the reply would fail here.
        EXPECT_EQ(permitted.OperateCode, 0);
        EXPECT_EQ(permitted.DeviceSerial, "SN1");
        permitted = protocol::DevicePermissionDataReturn();
    };

    // Columns: label, call, expected path, expected method, expected body, and how the reply is
    // treated. An empty body column stands for a request without a body. Certificate check and
    // refresh configuration each use one path for reading and writing, so just the method and the
    // body separate the two: 2 against 1 for the certificate check, 0 against 1 for the refresh
    // configuration.
    const std::vector<RequestCase> cases = {
        {"CDeviceCapabilitiesComm", [&] { return svcbridge::CDeviceCapabilitiesComm::request(caps, kGuid, condition); },
         kDevice + "/capabilities", 2, conditionBody, reads(capsData, checkCaps)},
        {"CDeviceCapabilitiesInnerComm",
         [&] { return svcbridge::CDeviceCapabilitiesInnerComm::request(caps, kGuid, condition); },
         kInternalDevice + "/capabilities", 2, conditionBody, reads(capsData, checkCaps)},
        {"CGetCloudP2PCapabilitiesComm",
         [&] { return svcbridge::CGetCloudP2PCapabilitiesComm::request(p2p, kGuid, kChannel); },
         kDevice + "/channels/" + kChannel + "/capabilities/cloudP2P", 2, "",
         reads(R"J({"cloudP2PCapabilities":{"supportPTZ":1}})J",
               [&] { EXPECT_EQ(p2p.cloudP2PCapabilities.supportPTZ, 1); })},
        {"CDeviceCertVerificationComm get", [&] { return svcbridge::CDeviceCertVerificationComm::get(certResult); },
         "/vireo/v1/deviceManagement/certVerification", 2, "",
         reads(R"J({"certVerificationResult":{"deviceCert":1}})J",
               [&] { EXPECT_TRUE(certResult.certVerificationResult.deviceCert); })},
        {"CDeviceCertVerificationComm set", [&] { return svcbridge::CDeviceCertVerificationComm::set(cert); },
         "/vireo/v1/deviceManagement/certVerification", 1, R"J({"certVerificationReq":{"deviceCert":true}})J",
         command()},
        {"CDevicePurePwdVerityComm", [&] { return svcbridge::CDevicePurePwdVerityComm::request(purePwd); },
         "/vireo/v1/internal/deviceManagement/purePwdVerityEnableDevices", 2, "",
         reads(R"J({"purePwdVerityEnableDeviceRsp":{"purePwdDeviceList":)J"
               R"J([{"DeviceName":"door","DeviceIP":"10.0.0.9"}]}})J")
             .check([&] {
                 // The size must hold before element 0 is read. A failing ASSERT leaves just this
                 // lambda, so the table run goes on with the next step.
                 ASSERT_EQ(purePwd.purePwdVerityEnableDeviceRsp.purePwdDeviceList.size(), 1u);
                 EXPECT_EQ(purePwd.purePwdVerityEnableDeviceRsp.purePwdDeviceList[0].DeviceIP, "10.0.0.9");
             })},
        {"CDevicePermissionLogin", [&] { return svcbridge::CDevicePermissionLogin::request(permitted, permission); },
         "/vireo/v1/deviceManagement/devices/permission/login", 1, permissionBody,
         reads(permittedData, checkPermitted)},
        {"CDevicePermissionOffline",
         [&] { return svcbridge::CDevicePermissionOffline::request(permitted, permission); },
         "/vireo/v1/deviceManagement/devices/permission/offline", 1, permissionBody,
         reads(permittedData, checkPermitted)},
        {"CGetDeviceAutoRefreshConfig", [&] { return svcbridge::CGetDeviceAutoRefreshConfig::request(refreshResult); },
         "/vireo/v1/deviceManagement/deviceAutoRefreshConfig", 0, "",
         reads(R"J({"deviceAutoRefreshConfig":{"refreshTime":5}})J",
               [&] { EXPECT_EQ(refreshResult.deviceAutoRefreshConfig.refreshTime, 5); })},
        {"CSetDeviceAutoRefreshConfig", [&] { return svcbridge::CSetDeviceAutoRefreshConfig::request(refresh); },
         "/vireo/v1/deviceManagement/deviceAutoRefreshConfig", 1, R"J({"deviceAutoRefreshConfig":{"refreshTime":9}})J",
         command()},
        {"CDeviceDownloadsComm",
         [&] { return svcbridge::CDeviceDownloadsComm::request(body, contentType, kGuid, "/pic/1.jpg"); },
         kDevice + "/downloads", 2, downloadBody, command()},
        {"CDeviceDownloadsComm internal",
         [&] { return svcbridge::CDeviceDownloadsComm::requestinternal(body, contentType, kGuid, "/pic/1.jpg"); },
         kInternalDevice + "/downloads", 2, downloadBody, command()},
        {"CDeviceGetHttpFromNginx",
         [&] { return svcbridge::CDeviceGetHttpFromNginx::request(contentType, kGuid, "/pic/1.jpg"); },
         kDevice + "/GetHttpFromNginx", 0, downloadBody, command()},
    };
    runTable(cases, sbtest::kFailurePaths | sbtest::kScriptedEncryption);
}

// The ids hold characters that would change the meaning of the path: a slash would add a segment,
// a question mark would start a query, and a space may not stand in a URL. Encoded they become
// %2F, %3F and %20, and the number of path segments stays the same.
TEST_F(DeviceCapabilityComm, IdsThatAreNoPlainSegmentArePercentEncoded) {
    protocol::CloudP2PCapabilitiesData p2p;
    std::string contentType;
    // The results are ignored on purpose; the recorded URLs are what counts. Requests are recorded
    // in call order, so index 0 is the channel request and index 1 the one with the space.
    svcbridge::CGetCloudP2PCapabilitiesComm::request(p2p, "d/1", "c?2");
    svcbridge::CDeviceGetHttpFromNginx::request(contentType, "d 3", "/x");
    ASSERT_EQ(requests().size(), 2u);
    EXPECT_EQ(requests()[0].params.url, "/vireo/v1/deviceManagement/devices/d%2F1/channels/c%3F2/capabilities/cloudP2P");
    EXPECT_EQ(requests()[1].params.url, "/vireo/v1/deviceManagement/devices/d%203/GetHttpFromNginx");
}

// The downloads hand back the reply body as it came and the "Content-Type" header found by its exact
// key; nothing is touched when the transport fails.
TEST_F(DeviceCapabilityComm, DownloadsHandBackTheRawBodyAndTheExactContentTypeHeader) {
    // The last two members are the values expected after the call. Both strings start as "before",
    // so "before" in a row means the call must leave that string alone.
    struct Case {
        const char* label;
        bool transportOk;
        std::map<std::string, std::string> headers;
        bool result;
        std::string body;         // afterwards
        std::string contentType;  // afterwards
    };
    // The length is given because the data holds a zero byte: 1 + 3 + 2 + 1 + 3 = 10 bytes. Built
    // from the literal alone, the string would end after the first 6, and a body cut at the zero
    // byte would go unnoticed.
    const std::string raw = std::string("\x89PNG\r\n\0raw", 10);
    // A missing header is no failure: the result stays true, the body is handed over and the
    // content type keeps its old value. The failure row supplies a body and a matching header all
    // the same, which shows that the transport's result is what holds them back.
    const std::vector<Case> cases = {
        {"with the header", true, {{"Content-Type", "image/png"}}, true, raw, "image/png"},
        {"without the header", true, {}, true, raw, "before"},
        {"header key in lower case", true, {{"content-type", "image/png"}}, true, raw, "before"},
        {"transport failure", false, {{"Content-Type", "image/png"}}, false, "before", "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The three download functions share one expectation: form 0 is the public request, 1 the
        // internal one, 2 the one that returns a content type without a body.
        for (int form = 0; form < 3; ++form) {
            SCOPED_TRACE(form);
            // One reply is queued per form, directly before the single call that uses it.
            if (c.transportOk) {
                reply(raw, c.headers);
            } else {
                failWithBody(raw, c.headers);
            }
            // Set anew for each form; otherwise a value filled in by form 0 could satisfy the
            // check of form 1.
            std::string body = "before";
            std::string contentType = "before";
            bool result = false;
            if (form == 0) result = svcbridge::CDeviceDownloadsComm::request(body, contentType, kGuid, "/u");
            if (form == 1) result = svcbridge::CDeviceDownloadsComm::requestinternal(body, contentType, kGuid, "/u");
            if (form == 2) result = svcbridge::CDeviceGetHttpFromNginx::request(contentType, kGuid, "/u");
            EXPECT_EQ(result, c.result);
            EXPECT_EQ(contentType, c.contentType);
            // Form 2 takes no body argument, so its body variable is still "before" and says
            // nothing about the request.
            if (form != 2) {
                EXPECT_EQ(body, c.body);
            }
        }
    }
}

}  // namespace
