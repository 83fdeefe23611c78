// Publish-server registration on the platform: existence check, add, remove, change, description and
// the device HTTP pass-through.
#include <cjson/cJSON.h>

#include "Application/InformationRelease/InformationReleaseComm.h"
#include "Keel/Error.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

using svcbridge::CInformationReleaseDeviceComm;

namespace {

class PublishServerRegistration : public sbtest::RequestTableTest {
protected:
    void SetUp() override {
        // The base prepares the test's transport and must run before the encryption is scripted.
        // From then on "u" is expected in a body as "enc(u)".
        RequestTableTest::SetUp();
        useScriptedEncryption();
    }
    // The value under `root` and `key` of a sent body, printed.
    static std::string member(const std::string& body, const char* root, const char* key) {
        // The tree belongs to this function and `item` points into it, so the value is copied and
        // printed before the tree is deleted. A missing root is harmless, as cJSON returns null
        // when asked for an item of null.
        cJSON* tree = sbtest::parseOrFail(body);
        const cJSON* item = cJSON_GetObjectItem(cJSON_GetObjectItem(tree, root), key);
        // Printing keeps the JSON form: a string comes back with its quotes, a number as plain
        // digits. "<missing>" is no valid JSON and so cannot be mistaken for a value.
        std::string text = item == nullptr ? "<missing>" : sbtest::printAndDelete(cJSON_Duplicate(item, 1));
        sbtest::deleteTree(tree);
        return text;
    }
};

TEST_F(PublishServerRegistration, ExistenceCheckSendsEncipheredCredentialsAndReadsTheResult) {
    bool logined = false;
    int loginId = 0;
    // The outer "0-3" does not matter here: the result is read from the data whatever the error
    // number says.
    replyData(R"({"deviceExistedResult":{"guid":"g","logined":true,"loginID":7}})", "0-3");
    EXPECT_EQ(CInformationReleaseDeviceComm::ServerExisted("10.0.0.2", 8000, "u", "p", logined, loginId), "g");
    EXPECT_TRUE(logined);
    EXPECT_EQ(loginId, 7);
    sbtest::RequestTableTest::expectSent(
        last(), "/vireo/v1/deviceManagement/deviceExisted", 1,
        R"js({"deviceExisted":{"ipAddress":"10.0.0.2","loginPort":8000,"username":"enc(u)","password":"enc(p)"}})js",
        sbtest::Expect());

    // A reply without "data" writes the defaults.
    reply(R"({"code":"0-0"})");
    EXPECT_EQ(CInformationReleaseDeviceComm::ServerExisted("h", 1, "u", "p", logined, loginId), "");
    EXPECT_FALSE(logined);
    EXPECT_EQ(loginId, -1);

    // No body, or a failed exchange: nothing written, the transport's last error kept.
    struct Case {
        const char* label;
        std::function<void()> script;
    };
    const Case cases[] = {
        {"empty body", [&] { reply(""); }},
        {"failed exchange with an envelope", [&] { failWithBody(sbtest::envelope(R"({"deviceExistedResult":{"guid":"g"}})")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Set to values other than the defaults false and -1, so that writing the defaults would
        // be noticed.
        logined = true;
        loginId = 5;
        Keel::Error::SetLastError({7, 9});
        c.script();
        EXPECT_EQ(CInformationReleaseDeviceComm::ServerExisted("h", 1, "u", "p", logined, loginId), "");
        EXPECT_TRUE(logined);
        EXPECT_EQ(loginId, 5);
        EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(7, 9));
    }

    // One cipher text for two: logged, nothing sent.
    encryption->dropOne = true;
    // Must exist before the call, as it has to be in place when the message is logged.
    sbtest::CapturingLog log;
    const std::size_t before = requests().size();
    EXPECT_EQ(CInformationReleaseDeviceComm::ServerExisted("h", 1, "u", "p", logined, loginId), "");
    EXPECT_EQ(requests().size(), before);
    EXPECT_TRUE(log.contains("AESEncryption failed!"));
}

// Each call replaces last(), so the checks on a request have to stand directly after the call that
// sent it.
TEST_F(PublishServerRegistration, DelegatedRequestsFillTheDeviceRecords) {
    replyData(R"({"deviceResultList":[{"guid":"new","code":"0-5"},{"guid":"second"}]})");
    // The GUID of the first entry is returned, although that entry carries the code "0-5" and a
    // second entry follows.
    EXPECT_EQ(CInformationReleaseDeviceComm::addServer("10.0.0.3", 80, "u", "p"), "new");
    EXPECT_EQ(last().params.url, "/vireo/v1/deviceManagement/devices");
    EXPECT_EQ(member(last().params.body, "deviceAddReq", "alias"), R"("Information Release Server")");
    EXPECT_EQ(member(last().params.body, "deviceAddReq", "addressList"), R"(["10.0.0.3"])");
    EXPECT_EQ(member(last().params.body, "deviceAddReq", "addMode"), "0");
    EXPECT_EQ(last().params.timeout, 15000);
    replyData(R"({"deviceResultList":[]})");
    // With no entry there is no GUID to return, so an empty string tells the caller that nothing
    // was added.
    EXPECT_EQ(CInformationReleaseDeviceComm::addServer("h", 80, "u", "p"), "");

    replyData(R"({"deviceResultList":[]})");
    // The same empty list that means failure for adding is a success for deleting.
    EXPECT_TRUE(CInformationReleaseDeviceComm::deleteServer("g"));
    EXPECT_EQ(last().params.method, 3);
    EXPECT_EQ(member(last().params.body, "deviceList", "guidList"), R"(["g"])");

    EXPECT_TRUE(CInformationReleaseDeviceComm::mosifyServerParam("g", "10.0.0.4", 81, "u", "p"));
    EXPECT_EQ(last().params.url, "/vireo/v1/deviceManagement/devices/g");
    cJSON* tree = sbtest::parseOrFail(last().params.body);
    // The fields lie one level deeper than member() reaches, so the tree is walked by hand.
    const cJSON* info = cJSON_GetObjectItem(cJSON_GetObjectItem(tree, "deviceModificationReq"), "deviceBasicInfo");
    // The alias is sent empty on a change, whereas adding a server sends a fixed one.
    EXPECT_STREQ(cJSON_GetStringValue(cJSON_GetObjectItem(info, "alias")), "");
    // A missing key fails here too: cJSON gives NaN for something that is not a number, and NaN
    // never equals 0.
    EXPECT_EQ(cJSON_GetNumberValue(cJSON_GetObjectItem(info, "addMode")), 0.0);
    EXPECT_STREQ(cJSON_GetStringValue(cJSON_GetObjectItem(info, "address")), "10.0.0.4");
    EXPECT_STREQ(cJSON_GetStringValue(cJSON_GetObjectItem(info, "username")), "enc(u)");
    // `info` points into the tree, so this comes after the last check that uses it.
    sbtest::deleteTree(tree);

    protocol::DeviceResponseData device;
    replyData(R"js({"deviceResponse":{"username":"enc(admin)"}})js");
    EXPECT_TRUE(CInformationReleaseDeviceComm::getServerBasicInfomation(device, "g"));
    EXPECT_EQ(member(last().params.body, "deviceQueryCondition", "queryType"), "2");
    EXPECT_EQ(member(last().params.body, "deviceQueryCondition", "deviceFieldFilterList"),
              R"(["serialNo","softwareVersion"])");
}

// The four calls that need a device GUID return false before a request is made.
TEST_F(PublishServerRegistration, AnEmptyDeviceGuidIsRefusedUnsent) {
    protocol::DeviceResponseData device;
    std::string out = "o";
    std::string status = "s";
    const std::size_t before = requests().size();
    EXPECT_FALSE(CInformationReleaseDeviceComm::deleteServer(""));
    EXPECT_FALSE(CInformationReleaseDeviceComm::mosifyServerParam("", "h", 1, "u", "p"));
    EXPECT_FALSE(CInformationReleaseDeviceComm::getServerBasicInfomation(device, ""));
    EXPECT_FALSE(CInformationReleaseDeviceComm::dataThrough("", {}, out, status));
    EXPECT_EQ(requests().size(), before);
    // The caller's text is not even cleared on refusal.
    EXPECT_EQ(out, "o");
}

TEST_F(PublishServerRegistration, PassThroughUsesItsOwnTimeoutAndTheErrorNumber) {
    protocol::KorvaPassThroughReq request;
    request.requestUrl = "GET /KORVA/x\r\n";
    // This timeout travels in the body for the device. The request to the platform keeps its own
    // 20000, which the check on params.timeout proves.
    request.recvTimeOut = 3000;
    std::string out;
    std::string status;
    // "5-0" counts as success because its second number is 0.
    replyData(R"({"korvaPassThroughRsp":{"outBuffer":"o","statusBuffer":"s"}})", "5-0");
    EXPECT_TRUE(CInformationReleaseDeviceComm::dataThrough("g", request, out, status));
    EXPECT_EQ(last().params.timeout, 20000);
    EXPECT_EQ(last().params.url, "/vireo/v1/deviceManagement/devices/g/korvaPassThrough");
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, sbtest::korvaBody("GET /KORVA/x\r\n", "", 3000)));
    // The reverse pair fails, but both buffers are filled first and {0, 5} becomes the last error,
    // so the device's reply can still be examined.
    replyData(R"({"korvaPassThroughRsp":{"outBuffer":"o2","statusBuffer":"s2"}})", "0-5");
    EXPECT_FALSE(CInformationReleaseDeviceComm::dataThrough("g", request, out, status));
    EXPECT_EQ(out, "o2");
    EXPECT_EQ(status, "s2");
    EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(0, 5));
    // No reply arrives this time: the buffers keep "o2" from the call before, and the last error
    // is the transport's.
    fail();
    EXPECT_FALSE(CInformationReleaseDeviceComm::dataThrough("g", request, out, status));
    EXPECT_EQ(out, "o2");
    EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(7, 9));
}

}  // namespace
