// Device register: add, delete, list, get and modify devices, with the credential encipher and
// decipher steps.
#include "Application/DeviceManagement/DeviceComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::reads;
using sbtest::RequestCase;
using sbtest::underRoot;

namespace {

// A GUID of the usual form: it travels in paths unchanged.
constexpr const char* kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

// No slash at the end: list, add and delete use the path as it is, and the requests for a single
// device append "/" and the id.
const std::string kDevices = "/vireo/v1/deviceManagement/devices";
const std::string kInternalDevices = "/vireo/v1/internal/deviceManagement/devices";

// The two credentials are plain texts. Other tests compare the recorded encipher input with
// exactly "admin" and "secret", so changing them here means changing those checks too.
protocol::DeviceAddReq addRequest() {
    protocol::DeviceAddReq req;
    req.alias = "gate";
    req.addressList = {"10.0.0.5"};
    req.port = 8000;
    req.username = "admin";
    req.password = "secret";
    return req;
}

// Port, add mode and the other members not set here still appear in the expected modification
// body, as 0, false or an empty string. The three credentials have different values, so a mix-up
// between them shows.
protocol::DeviceBasicInfo basicInfo() {
    protocol::DeviceBasicInfo info;
    info.alias = "hall";
    info.address = "10.0.0.6";
    info.username = "u";
    info.password = "p";
    info.secret_key = "s";
    return info;
}

protocol::DeviceQueryCondition condition() {
    protocol::DeviceQueryCondition c;
    c.queryType = 1;
    c.deviceFieldFilterList = {"alias"};
    return c;
}

// The J delimiter is required: a text such as enc(u1) followed by its closing quote contains the
// two characters that end a plain raw string. All eight credentials differ, so a deciphered text
// put into the wrong field or the wrong device is noticed.
const char kTwoDevices[] =
    R"J({"deviceResponseList":[)J"
    R"J({"guid":"g1","username":"enc(u1)","password":"enc(p1)","streamKey":"enc(k1)","secret_key":"enc(s1)"},)J"
    R"J({"guid":"g2","username":"enc(u2)","password":"enc(p2)","streamKey":"enc(k2)","secret_key":"enc(s2)"}]})J";
const char kOneDevice[] =
    R"J({"deviceResponse":{"guid":"g1","username":"enc(u)","password":"enc(p)","streamKey":"enc(k)",)J"
    R"J("secret_key":"enc(s)"}})J";

class DeviceRegistryComm : public sbtest::RequestTableTest {};

TEST_F(DeviceRegistryComm, EachRequestSendsItsPathMethodTimeoutAndBody) {
    const protocol::DeviceAddReq add = addRequest();
    // The expected body is the same record with its two credentials replaced by their cipher
    // texts. Whatever else the caller set has to go out unchanged.
    protocol::DeviceAddReq addSent = add;
    addSent.username = "enc(admin)";
    addSent.password = "enc(secret)";
    const std::string addBody = underRoot("deviceAddReq", addSent);

    protocol::DeviceList list;
    // No password is set, and the delete row expects it as an empty string, not as an enciphered
    // one.
    list.guidList = {"g1", "g2"};
    const protocol::DeviceQueryCondition query = condition();

    const protocol::DeviceBasicInfo info = basicInfo();
    // The three credentials travel enciphered; the extra settings are left out.
    const std::string modBody =
        R"J({"deviceModificationReq":{"deviceBasicInfo":{"alias":"hall","addMode":0,"address":"10.0.0.6","port":0,)J"
        R"J("deviceInfo":"","username":"enc(u)","password":"enc(p)","enableDDNS":false,"upnpMappingMode":0,)J"
        R"J("useTls":0,"remark":"","access_key":"","secret_key":"enc(s)"}}})J";

    protocol::DeviceResultListData results;
    protocol::DeviceResponseListData all;
    protocol::DeviceResponseData one;
    const std::string resultData = R"({"deviceResultList":[{"alias":"gate","guid":"g9","code":"0-0"}]})";
    // Five rows fill the same results object, so it is cleared after each check; a leftover entry
    // would let the next row pass without reading its reply. If the ASSERT fails, the lambda ends
    // before the reset.
    auto checkResults = [&] {
        ASSERT_EQ(results.deviceResultList.size(), 1u);
        EXPECT_EQ(results.deviceResultList[0].guid, "g9");
        results = protocol::DeviceResultListData();
    };

    // Four rows cover the timeout of the add request. Giving 0 is expected to act as if no timeout
    // was given, while 30000 and -5 are passed on as they are, so 0 alone selects the default and
    // not every value below 1. The public and internal reads get the same replies; what differs
    // besides the path is that the internal ones hand the credentials back still enciphered.
    const std::vector<RequestCase> cases = {
        {"CAddDevice", [&] { return svcbridge::CAddDevice::request(results, add); }, kDevices, 1, addBody,
         reads(resultData, checkResults)},
        {"CAddDevice with timeout 0", [&] { return svcbridge::CAddDevice::request(results, add, 0); }, kDevices, 1,
         addBody, reads(resultData, checkResults)},
        {"CAddDevice with timeout", [&] { return svcbridge::CAddDevice::request(results, add, 30000); }, kDevices, 1,
         addBody, reads(resultData, checkResults).timeout(30000)},
        {"CAddDevice with a negative timeout", [&] { return svcbridge::CAddDevice::request(results, add, -5); },
         kDevices, 1, addBody, reads(resultData, checkResults).timeout(-5)},
        {"CDeleteDevice", [&] { return svcbridge::CDeleteDevice::request(results, list); }, kDevices, 3,
         R"({"deviceList":{"guidList":["g1","g2"],"password":"","filepath":""}})", reads(resultData, checkResults)},
        {"CGetAllDeviceInfo", [&] { return svcbridge::CGetAllDeviceInfo::request(all, query); }, kDevices, 2,
         underRoot("deviceQueryCondition", query), reads(kTwoDevices).check([&] {
             // The list is not cleared between the public and the internal row. That does no harm,
             // because this row needs "u2" and the next "enc(u2)", so neither can pass on the
             // other's result.
             ASSERT_EQ(all.deviceResponseList.size(), 2u);
             EXPECT_EQ(all.deviceResponseList[1].username, "u2");
         })},
        {"CInteralGetAllDeviceInfo", [&] { return svcbridge::CInteralGetAllDeviceInfo::request(all, query); },
         kInternalDevices, 2, underRoot("deviceQueryCondition", query), reads(kTwoDevices).check([&] {
             // The internal list returns what the server sent, with no decipher step, so the
             // cipher text is the correct value here.
             ASSERT_EQ(all.deviceResponseList.size(), 2u);
             EXPECT_EQ(all.deviceResponseList[1].username, "enc(u2)");
         })},
        {"CGetSingleDevicesComm", [&] { return svcbridge::CGetSingleDevicesComm::request(one, query, kGuid); },
         kDevices + "/" + kGuid, 2, underRoot("deviceQueryCondition", query),
         reads(kOneDevice, [&] { EXPECT_EQ(one.deviceResponse.password, "p"); })},
        {"CInternalGetDeviceComm", [&] { return svcbridge::CInternalGetDeviceComm::request(one, query, kGuid); },
         kInternalDevices + "/" + kGuid, 2, underRoot("deviceQueryCondition", query),
         reads(kOneDevice, [&] { EXPECT_EQ(one.deviceResponse.password, "enc(p)"); })},
        {"CModDevice", [&] { return svcbridge::CModDevice::request(info, kGuid); }, kDevices + "/" + kGuid, 1, modBody,
         command()},
    };
    runTable(cases, sbtest::kFailurePaths | sbtest::kScriptedEncryption);
}

TEST_F(DeviceRegistryComm, IdsThatAreNoPlainSegmentArePercentEncoded) {
    // The modification enciphers its credentials before sending; without a working cipher the
    // third request would not be recorded.
    useScriptedEncryption();
    protocol::DeviceResponseData one;
    svcbridge::CGetSingleDevicesComm::request(one, condition(), "a/b?c");
    svcbridge::CInternalGetDeviceComm::request(one, condition(), "a b");
    // The dots stay and the slash becomes %2F. The id therefore remains one segment, "..%2Fx",
    // instead of a step up to the parent path.
    svcbridge::CModDevice::request(basicInfo(), "../x");
    ASSERT_EQ(requests().size(), 3u);
    EXPECT_EQ(requests()[0].params.url, kDevices + "/a%2Fb%3Fc");
    EXPECT_EQ(requests()[1].params.url, kInternalDevices + "/a%20b");
    EXPECT_EQ(requests()[2].params.url, kDevices + "/..%2Fx");
}

// The enciphering requests: one call over the named fields in order with an empty session id; the
// cipher texts go into the body, the caller's record keeps its plain texts.
TEST_F(DeviceRegistryComm, EncipheringWorksOnACopyOfTheCallersRecord) {
    useScriptedEncryption();
    const protocol::DeviceAddReq add = addRequest();
    protocol::DeviceResultListData results;
    fail();  // the cipher texts stay out of the caller's record whatever the transport does
    EXPECT_FALSE(svcbridge::CAddDevice::request(results, add));
    // A single call carries both texts. Its order, username before password, matters because the
    // cipher texts come back as a list and are assigned by position.
    ASSERT_EQ(encryption->encryptCalls.size(), 1u);
    EXPECT_EQ(encryption->encryptCalls[0], (std::vector<std::string>{"admin", "secret"}));
    EXPECT_EQ(encryption->sessionIds, (std::vector<std::string>{""}));
    EXPECT_EQ(add.username, "admin");
    EXPECT_EQ(add.password, "secret");

    const protocol::DeviceBasicInfo info = basicInfo();
    // The queued failure was used up by the add request, so this one meets a transport that
    // succeeds.
    EXPECT_TRUE(svcbridge::CModDevice::request(info, kGuid));
    // The count runs on from the add request above, so index 1 is the modification, with its three
    // texts in the order username, password, secret_key.
    ASSERT_EQ(encryption->encryptCalls.size(), 2u);
    EXPECT_EQ(encryption->encryptCalls[1], (std::vector<std::string>{"u", "p", "s"}));
    EXPECT_EQ(info.username, "u");
    EXPECT_EQ(info.password, "p");
    EXPECT_EQ(info.secret_key, "s");
    EXPECT_TRUE(encryption->decryptCalls.empty());
}

// Whatever breaks the enciphering, both requests must stop before the transport, so that no plain
// credential is sent in place of a cipher text.
TEST_F(DeviceRegistryComm, EncipherFailureLogsSendsNothingAndLeavesTheRecord) {
    // The failure is a function and not a flag because one of the causes is taking the whole
    // library down. It has to run after the encryption has been installed and its state cleared,
    // or that would undo it.
    struct Setup {
        const char* label;
        std::function<void()> arrange;
    };
    // One text short means one of two for the add request and two of three for the modification. A
    // partial result must be refused as a whole.
    const std::vector<Setup> setups = {
        {"encryption object fails", [&] { encryption->fail = true; }},
        {"one text short", [&] { encryption->dropOne = true; }},
        {"library not initialised", [&] { svcbridge::ServiceBridgeUnInit(); }},
    };
    for (const Setup& setup : setups) {
        SCOPED_TRACE(setup.label);
        useScriptedEncryption();
        *encryption = sbtest::EncryptionState();
        transport->requests.clear();
        setup.arrange();

        const protocol::DeviceAddReq add = addRequest();
        const protocol::DeviceBasicInfo info = basicInfo();
        protocol::DeviceResultListData results;
        sbtest::CapturingLog log;
        sbtest::LogLocations where;
        // The call with an explicit timeout is used here, so the request with a timeout must stop
        // at a failed encipher too.
        EXPECT_FALSE(svcbridge::CAddDevice::request(results, add, 30000));
        EXPECT_FALSE(svcbridge::CModDevice::request(info, kGuid));
        EXPECT_TRUE(requests().empty());
        ASSERT_EQ(log.lines().size(), 2u) << log.joined();
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.level, Keel::details::LogLevel::Error);
            EXPECT_EQ(line.message, "AESEncryption failed!");
        }
        ASSERT_EQ(where.locations().size(), 2u);
        EXPECT_EQ(where.locations()[0].className, "svcbridge::CAddDevice");
        EXPECT_EQ(where.locations()[1].className, "svcbridge::CModDevice");
        for (const auto& location : where.locations()) {
            // Searched for as a part of the name, which leaves the leading directories and the
            // file extension open.
            EXPECT_NE(location.file.find("Application/DeviceManagement/DeviceComm"), std::string::npos);
        }
        EXPECT_EQ(add.username, "admin");
        EXPECT_EQ(add.password, "secret");
        EXPECT_EQ(info.secret_key, "s");
    }
}

// The list request gathers the texts of all devices into one decipher call, three per device: two
// devices give six texts, and text k of device i sits at 3 * i + k. The password of the second
// device is thus at 3 * 1 + 1 = 4, "enc(p2)". The single request passes four texts, with
// secret_key as the last.
TEST_F(DeviceRegistryComm, ListDeciphersThreeFieldsPerDeviceAndSingleGetFour) {
    useScriptedEncryption();
    protocol::DeviceResponseListData all;
    replyData(kTwoDevices);
    ASSERT_TRUE(svcbridge::CGetAllDeviceInfo::request(all, condition()));
    ASSERT_EQ(encryption->decryptCalls.size(), 1u);
    EXPECT_EQ(encryption->decryptCalls[0],
              (std::vector<std::string>{"enc(u1)", "enc(p1)", "enc(k1)", "enc(u2)", "enc(p2)", "enc(k2)"}));
    EXPECT_EQ(encryption->sessionIds, (std::vector<std::string>{""}));
    ASSERT_EQ(all.deviceResponseList.size(), 2u);
    const protocol::DeviceResponse& second = all.deviceResponseList[1];
    EXPECT_EQ(second.guid, "g2");
    EXPECT_EQ(second.username, "u2");
    EXPECT_EQ(second.password, "p2");
    EXPECT_EQ(second.streamKey, "k2");
    // The secret key is not among the three fields that the list request deciphers, so it stays as
    // the server sent it. A caller who needs it in plain text gets it from the single request.
    EXPECT_EQ(second.secret_key, "enc(s2)");

    protocol::DeviceResponseData one;
    replyData(kOneDevice);
    ASSERT_TRUE(svcbridge::CGetSingleDevicesComm::request(one, condition(), kGuid));
    ASSERT_EQ(encryption->decryptCalls.size(), 2u);
    EXPECT_EQ(encryption->decryptCalls[1], (std::vector<std::string>{"enc(u)", "enc(p)", "enc(k)", "enc(s)"}));
    EXPECT_EQ(one.deviceResponse.username, "u");
    EXPECT_EQ(one.deviceResponse.streamKey, "k");
    EXPECT_EQ(one.deviceResponse.secret_key, "s");

    // The same two replies go through the internal requests. The number of decipher calls must
    // stay at the two made above.
    replyData(kTwoDevices);
    ASSERT_TRUE(svcbridge::CInteralGetAllDeviceInfo::request(all, condition()));
    replyData(kOneDevice);
    ASSERT_TRUE(svcbridge::CInternalGetDeviceComm::request(one, condition(), kGuid));
    EXPECT_EQ(encryption->decryptCalls.size(), 2u);
    EXPECT_TRUE(encryption->encryptCalls.empty());
}

// An empty list is no special case: the decipher step still runs, with no texts. That has a
// visible effect, shown in the second half: a failing encryption object makes the request fail
// even though there is nothing to decipher.
TEST_F(DeviceRegistryComm, AnEmptyDeviceListStillAsksTheDecipherOnce) {
    useScriptedEncryption();
    protocol::DeviceResponseListData all;
    replyData(R"({"deviceResponseList":[]})");
    EXPECT_TRUE(svcbridge::CGetAllDeviceInfo::request(all, condition()));
    ASSERT_EQ(encryption->decryptCalls.size(), 1u);
    EXPECT_TRUE(encryption->decryptCalls[0].empty());

    encryption->fail = true;
    replyData(R"({"deviceResponseList":[]})");
    EXPECT_FALSE(svcbridge::CGetAllDeviceInfo::request(all, condition()));
}

TEST_F(DeviceRegistryComm, DecipherFailureLogsAndLeavesTheRepliedTexts) {
    for (bool dropOne : {false, true}) {
        SCOPED_TRACE(dropOne ? "one text short" : "decipher fails");
        useScriptedEncryption();
        // Exactly one of the two failures is active in each round, and both flags are written each
        // time so that nothing carries over from the round before.
        encryption->fail = !dropOne;
        encryption->dropOne = dropOne;
        sbtest::CapturingLog log;

        protocol::DeviceResponseListData all;
        replyData(kTwoDevices);
        EXPECT_FALSE(svcbridge::CGetAllDeviceInfo::request(all, condition()));
        // The reply is stored before the decipher step, so both devices are present even though
        // the request returns false.
        ASSERT_EQ(all.deviceResponseList.size(), 2u);
        // With one text short, five of six come back. None of them may be assigned, so even the
        // first username keeps its cipher text; otherwise the record would hold a mix of plain and
        // enciphered fields.
        EXPECT_EQ(all.deviceResponseList[0].username, "enc(u1)");
        EXPECT_EQ(all.deviceResponseList[1].streamKey, "enc(k2)");

        protocol::DeviceResponseData one;
        replyData(kOneDevice);
        EXPECT_FALSE(svcbridge::CGetSingleDevicesComm::request(one, condition(), kGuid));
        EXPECT_EQ(one.deviceResponse.password, "enc(p)");
        EXPECT_EQ(one.deviceResponse.secret_key, "enc(s)");

        ASSERT_EQ(log.lines().size(), 2u) << log.joined();
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.level, Keel::details::LogLevel::Error);
            EXPECT_EQ(line.message, "AESDecryption failed!");
        }
    }
}

// The add request's result is the transport's; a reply body, when there is one, is read even after a
// failed transport, and one that does not parse fails the request.
TEST_F(DeviceRegistryComm, AddReadsAnyReplyBodyAndFailsOnOneThatDoesNotParse) {
    // The device entry reports "1-5" while the envelope around it says "0-0". The first row still
    // expects true, so a caller has to look at the code of each entry to learn whether a device
    // was added.
    const std::string data = R"({"deviceResultList":[{"guid":"g9","code":"1-5"}]})";
    const std::string envelope = R"({"code":"0-0","msg":"","data":)" + data + "}";
    struct Case {
        const char* label;
        bool transportOk;
        std::string body;
        bool result;
        bool filled;
    };
    // An empty body after a successful transport is accepted and leaves the list alone, whereas
    // text that is no JSON makes the request fail. In the fourth row the result is false and the
    // list is filled nevertheless.
    const std::vector<Case> cases = {
        {"success with a reply", true, envelope, true, true},
        {"success with an empty body", true, "", true, false},
        {"success with a body that is no JSON", true, "<html>", false, false},
        {"failure that left a reply", false, envelope, false, true},
        {"failure without a reply", false, "", false, false},
    };
    // The add request enciphers before it sends, so without this the queued replies would not be
    // used.
    useScriptedEncryption();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.transportOk) {
            reply(c.body);
        } else {
            failWithBody(c.body);
        }
        protocol::DeviceResultListData results;
        // Three placeholders against one replied entry: 1 afterwards means replaced, 3 untouched,
        // and 4 would mean appended.
        results.deviceResultList.resize(3);
        EXPECT_EQ(svcbridge::CAddDevice::request(results, addRequest()), c.result);
        if (c.filled) {
            ASSERT_EQ(results.deviceResultList.size(), 1u);
            EXPECT_EQ(results.deviceResultList[0].code, "1-5");
        } else {
            EXPECT_EQ(results.deviceResultList.size(), 3u);
        }
    }
}

// The modification carries only the basic settings, written through the caller's own key filter.
TEST_F(DeviceRegistryComm, ModificationKeepsTheCallersKeyFilterInsideTheBasicSettings) {
    useScriptedEncryption();
    protocol::DeviceBasicInfo info = basicInfo();
    // With this mode and these two items, alias and password are all that is written, although
    // address, username and secret_key are set too. The password is still enciphered, so the
    // filter must survive the copy that receives the cipher texts. It applies inside
    // deviceBasicInfo alone: the two enclosing keys are not among the items and are written all
    // the same.
    info.mode = 1;
    info.items = {"alias", "password"};
    EXPECT_TRUE(svcbridge::CModDevice::request(info, kGuid));
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body,
                                   R"J({"deviceModificationReq":{"deviceBasicInfo":{"alias":"hall","password":"enc(p)"}}})J"));
}

}  // namespace
