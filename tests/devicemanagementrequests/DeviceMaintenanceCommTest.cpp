// Maintenance of registered devices: refresh, QR codes, status, online users, network parameters,
// wipers, clock synchronisation, stream key and file hand-over.
#include "Application/DeviceManagement/DeviceComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::envelope;
using sbtest::reads;
using sbtest::RequestCase;

namespace {

// A GUID of the usual form: it travels in paths unchanged.
constexpr const char* kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

const std::string kDevice = std::string("/vireo/v1/deviceManagement/devices/") + kGuid;
// Holds the inner data of a reply, not the whole reply. The table passes it to reads(), while
// QrCodeReadsEveryReply wraps it with envelope() because reply() there takes the complete body.
const char kQrData[] = R"J({"qrCodesRsp":{"imageData":"img","deviceFailureList":[{"guid":"g2","code":"1-2"}]}})J";

// The password is plain here. The table expects it on the wire as "enc(pw)", and filepath, which
// is not set, as an empty string.
protocol::DeviceList qrList() {
    protocol::DeviceList list;
    list.guidList = {"g1"};
    list.password = "pw";
    return list;
}

class DeviceMaintenanceComm : public sbtest::RequestTableTest {};

TEST_F(DeviceMaintenanceComm, EachRequestSendsItsPathMethodTimeoutAndBody) {
    const protocol::DeviceList qr = qrList();
    // No password is set, and the clock synchronisation row expects it as "" rather than "enc()".
    // The QR-code request sends the same record type but enciphers its password.
    protocol::DeviceList sync;
    sync.guidList = {"g1", "g2"};
    protocol::WiperReq wipers;
    // The expected body uses the spelling channlGuidList as its key, so that spelling is part of
    // what the request must send and cannot be tidied up on its own.
    wipers.channlGuidList.resize(1);
    wipers.channlGuidList[0].guid = "c1";
    wipers.channlGuidList[0].deviceGuid = "d1";
    wipers.enable = true;
    protocol::UploadFileToDev file;
    file.path = "/tmp/a.bin";
    file.type = 2;

    protocol::QrCodesRspData codes;
    protocol::DeviceStatusData status;
    protocol::OnlineUserListData users;
    protocol::NetworkParamData network;
    protocol::WiperControlResultListData wiperResults;
    protocol::DeviceResultListData syncResults;
    const char* statusData = R"J({"deviceStatus":{"videoDeviceStatus":{"alias":"cam"}}})J";
    // Shared by the two status requests, which use the same path and differ in the method, 2
    // against 1. The reset makes the second one fill the record itself instead of passing on the
    // first one's "cam".
    auto checkStatus = [&] {
        EXPECT_EQ(status.deviceStatus.videoDeviceStatus.alias, "cam");
        status = protocol::DeviceStatusData();
    };

    // CTimeSyncComm takes the request first and the result second, the reverse of its neighbours,
    // and is the one row here with a timeout of its own, 60000. The stream key has no path of its
    // own: it goes to the device's path as a modification that carries deviceExtInfo. The file
    // upload uses reads() without data instead of command(), because its result depends on what
    // the reply says.
    const std::vector<RequestCase> cases = {
        {"CRefreshDevices", [] { return svcbridge::CRefreshDevices::request(); },
         "/vireo/v1/deviceManagement/devices/refresh", 1, "", command()},
        {"CRefreshSingleDevice", [] { return svcbridge::CRefreshSingleDevice::request(kGuid); }, kDevice + "/refresh",
         1, "", command()},
        {"CRefreshSingleDevice internal", [] { return svcbridge::CRefreshSingleDevice::requestinternal(kGuid); },
         std::string("/vireo/v1/internal/deviceManagement/devices/") + kGuid + "/refresh", 1, "", command()},
        {"CGetDevQRCode", [&] { return svcbridge::CGetDevQRCode::request(codes, qr); },
         "/vireo/v1/deviceManagement/devices/qrCodes", 2,
         R"J({"deviceList":{"guidList":["g1"],"password":"enc(pw)","filepath":""}})J", reads(kQrData).check([&] {
             EXPECT_EQ(codes.qrCodesRsp.imageData, "img");
             // Guards the index below: on an empty list the lambda ends here instead of reading
             // past the end.
             ASSERT_EQ(codes.qrCodesRsp.deviceFailureList.size(), 1u);
             EXPECT_EQ(codes.qrCodesRsp.deviceFailureList[0].code, "1-2");
         })},
        {"CGetDeviceStatus", [&] { return svcbridge::CGetDeviceStatus::request(status, kGuid); },
         kDevice + "/deviceStatus", 2, "", reads(statusData, checkStatus)},
        {"CDeviceStatusComm", [&] { return svcbridge::CDeviceStatusComm::request(status, kGuid); },
         kDevice + "/deviceStatus", 1, "", reads(statusData, checkStatus)},
        {"CGetDeviceOnlineUser", [&] { return svcbridge::CGetDeviceOnlineUser::request(users, kGuid); },
         kDevice + "/onlineUsers", 2, "", reads(R"J({"onlineUserList":[{"id":3,"username":"op"}]})J").check([&] {
             ASSERT_EQ(users.onlineUserList.size(), 1u);
             EXPECT_EQ(users.onlineUserList[0].username, "op");
         })},
        {"CGetNetWorkFlow", [&] { return svcbridge::CGetNetWorkFlow::request(network, kGuid); },
         kDevice + "/networkParams", 2, "",
         reads(R"J({"networkParam":{"flow1SendSize":7}})J", [&] { EXPECT_EQ(network.networkParam.flow1SendSize, 7); })},
        {"CWiperComm", [&] { return svcbridge::CWiperComm::request(wiperResults, wipers); },
         "/vireo/v1/deviceManagement/wipers", 1,
         R"J({"wiperReq":{"channlGuidList":[{"guid":"c1","deviceGuid":"d1"}],"enable":true}})J",
         reads(R"J({"wiperControlResultList":[{"guid":"c1","code":"0-0"}]})J",
               [&] { ASSERT_EQ(wiperResults.wiperControlResultList.size(), 1u); })},
        {"CTimeSyncComm", [&] { return svcbridge::CTimeSyncComm::request(sync, syncResults); },
         "/vireo/v1/deviceManagement/batchTimeSynchronization", 1,
         R"J({"deviceList":{"guidList":["g1","g2"],"password":"","filepath":""}})J",
         reads(R"J({"deviceResultList":[{"guid":"g1","code":"0-0"}]})J").timeout(60000).check([&] {
             ASSERT_EQ(syncResults.deviceResultList.size(), 1u);
         })},
        {"CDeviceStreamKeyComm", [] { return svcbridge::CDeviceStreamKeyComm::setStreamKey("key", kGuid); }, kDevice, 1,
         R"J({"deviceModificationReq":{"deviceExtInfo":{"streamKey":"enc(key)"}}})J", command()},
        {"CDeviceUploadFile", [&] { return svcbridge::CDeviceUploadFile::request(file, kGuid); },
         kDevice + "/uploadFile", 1, R"J({"uploadFileToDev":{"path":"/tmp/a.bin","type":2}})J", reads()},
    };
    // The QR-code and stream-key rows expect "enc(pw)" and "enc(key)", so the table has to run
    // with the scripted encryption.
    runTable(cases, sbtest::kFailurePaths | sbtest::kScriptedEncryption);
}

TEST_F(DeviceMaintenanceComm, IdsThatAreNoPlainSegmentArePercentEncoded) {
    // Needed for setStreamKey, which enciphers before it sends. Without a working cipher it would
    // send nothing, and the count of three requests below would not be reached.
    useScriptedEncryption();
    protocol::DeviceStatusData status;
    svcbridge::CGetDeviceStatus::request(status, "a/b");
    svcbridge::CRefreshSingleDevice::requestinternal("x?y");
    // An unencoded # would start a fragment and cut the id down to "d"; encoded, "d#1" travels as
    // "d%231".
    svcbridge::CDeviceStreamKeyComm::setStreamKey("key", "d#1");
    ASSERT_EQ(requests().size(), 3u);
    EXPECT_EQ(requests()[0].params.url, "/vireo/v1/deviceManagement/devices/a%2Fb/deviceStatus");
    EXPECT_EQ(requests()[1].params.url, "/vireo/v1/internal/deviceManagement/devices/x%3Fy/refresh");
    EXPECT_EQ(requests()[2].params.url, "/vireo/v1/deviceManagement/devices/d%231");
}

TEST_F(DeviceMaintenanceComm, QrCodeAndStreamKeyEncipherOneTextEachAndLeaveTheCallersRecord) {
    useScriptedEncryption();
    const protocol::DeviceList list = qrList();
    protocol::QrCodesRspData codes;
    // This one failure is used up by the QR-code request. The stream-key request after it finds
    // nothing queued and is expected to succeed.
    fail();
    EXPECT_FALSE(svcbridge::CGetDevQRCode::request(codes, list));
    EXPECT_EQ(list.password, "pw");
    EXPECT_TRUE(svcbridge::CDeviceStreamKeyComm::setStreamKey("key", kGuid));
    // Two separate calls with one text each, in the order of the requests. "pw" is recorded
    // although the transport failed, since enciphering comes before sending.
    EXPECT_EQ(encryption->encryptCalls, (std::vector<std::vector<std::string>>{{"pw"}, {"key"}}));
    // One session id is recorded per encipher call, so two empty strings mean two calls that both
    // passed an empty id.
    EXPECT_EQ(encryption->sessionIds, (std::vector<std::string>{"", ""}));
}

// Three causes, one outcome: the encryption object fails, it returns one text too few, or the
// library is not initialised. In all three rounds the request must return false, log one error and
// never reach the transport.
TEST_F(DeviceMaintenanceComm, EncipherFailureLogsAndSendsNothing) {
    for (int setup = 0; setup < 3; ++setup) {
        SCOPED_TRACE(setup);
        // Every round starts from a newly scripted encryption whose state is then cleared. A fail
        // flag left over from round 0 would otherwise hide whether dropOne alone makes the request
        // fail in round 1.
        useScriptedEncryption();
        *encryption = sbtest::EncryptionState();
        transport->requests.clear();
        if (setup == 0) encryption->fail = true;
        // Both requests encipher a single text, so one text short leaves an empty result. The
        // number of texts has to be checked before the first is taken.
        if (setup == 1) encryption->dropOne = true;
        if (setup == 2) svcbridge::ServiceBridgeUnInit();

        const protocol::DeviceList list = qrList();
        protocol::QrCodesRspData codes;
        // Created after the setup, so that the two lines counted below can come from the two
        // requests and not from arranging the failure.
        sbtest::CapturingLog log;
        sbtest::LogLocations where;
        EXPECT_FALSE(svcbridge::CGetDevQRCode::request(codes, list));
        EXPECT_FALSE(svcbridge::CDeviceStreamKeyComm::setStreamKey("key", kGuid));
        EXPECT_TRUE(requests().empty());
        EXPECT_EQ(list.password, "pw");
        ASSERT_EQ(log.lines().size(), 2u) << log.joined();
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.level, Keel::details::LogLevel::Error);
            EXPECT_EQ(line.message, "AESEncryption failed!");
        }
        // The message is the same for both requests; the class name recorded with each line is
        // what tells which of them wrote it. The order follows the calls above.
        ASSERT_EQ(where.locations().size(), 2u);
        EXPECT_EQ(where.locations()[0].className, "svcbridge::CGetDevQRCode");
        EXPECT_EQ(where.locations()[1].className, "svcbridge::CDeviceStreamKeyComm");
    }
}

// The QR-code request reads every reply, even after a failed transport; it succeeds only when the
// transport succeeded and the reply parsed.
TEST_F(DeviceMaintenanceComm, QrCodeReadsEveryReply) {
    // Result and filled are separate because they can disagree: a failed transport that left a
    // reply gives false, yet the record is filled from that reply.
    struct Case {
        const char* label;
        bool transportOk;
        std::string body;
        bool result;
        bool filled;
    };
    // An empty body with a successful transport counts as a reply that did not parse, so the
    // result is false. The wiper and clock requests treat the same case as success.
    const std::vector<Case> cases = {
        {"success with a reply", true, envelope(kQrData), true, true},
        {"success with an empty body", true, "", false, false},
        {"success with a body that is no JSON", true, "<html>", false, false},
        {"failure that left a reply", false, envelope(kQrData), false, true},
        {"failure without a reply", false, "", false, false},
    };
    // The request enciphers the password first; if that failed it would return before using the
    // queued reply, and the rows would prove nothing about reading replies.
    useScriptedEncryption();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.transportOk) {
            reply(c.body);
        } else {
            failWithBody(c.body);
        }
        protocol::QrCodesRspData codes;
        // Marks the record before the call: "img" afterwards comes from the reply, "old" means
        // that nothing was read into it.
        codes.qrCodesRsp.imageData = "old";
        EXPECT_EQ(svcbridge::CGetDevQRCode::request(codes, qrList()), c.result);
        EXPECT_EQ(codes.qrCodesRsp.imageData, c.filled ? "img" : "old");
    }
}

// Wipers and clock synchronisation: the transport's result; a reply body, when there is one, is read
// even after a failed transport, and one that does not parse fails the request.
TEST_F(DeviceMaintenanceComm, WipersAndTimeSyncReadAnyReplyBody) {
    // Both replies carry the item code "1-1", and the row with a successful transport still
    // expects true. The codes of single items are left to the caller and do not decide the result.
    const std::string wiperReply = envelope(R"J({"wiperControlResultList":[{"guid":"c1","code":"1-1"}]})J");
    const std::string syncReply = envelope(R"J({"deviceResultList":[{"guid":"g1","code":"1-1"}]})J");
    struct Case {
        const char* label;
        bool transportOk;
        bool withReply;
        const char* otherBody;  // used when withReply is false
        bool result;
    };
    // Compare the second and third rows: an empty body is accepted with a true result, but text
    // that is present and no JSON turns the same successful transport into false.
    const std::vector<Case> cases = {
        {"success with a reply", true, true, "", true},
        {"success with an empty body", true, false, "", true},
        {"success with a body that is no JSON", true, false, "<html>", false},
        {"failure that left a reply", false, true, "", false},
        {"failure without a reply", false, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const bool filled = c.withReply;
        // Queues one reply for the next request, with the body and the transport result of the
        // current row. It is called right before each of the two requests, because their reply
        // bodies differ.
        auto queue = [&](const std::string& replyBody) {
            const std::string body = c.withReply ? replyBody : c.otherBody;
            if (c.transportOk) {
                reply(body);
            } else {
                failWithBody(body);
            }
        };

        protocol::WiperControlResultListData wipers;
        // Two placeholder entries against one in the reply: a size of 1 means the list was
        // replaced, 2 that it was not touched, and 3 would mean that the reply was appended.
        wipers.wiperControlResultList.resize(2);
        queue(wiperReply);
        EXPECT_EQ(svcbridge::CWiperComm::request(wipers, protocol::WiperReq()), c.result);
        EXPECT_EQ(wipers.wiperControlResultList.size(), filled ? 1u : 2u);

        protocol::DeviceResultListData sync;
        sync.deviceResultList.resize(2);
        queue(syncReply);
        // An empty device list is enough here, since the result depends on the transport and the
        // reply and not on what is sent.
        EXPECT_EQ(svcbridge::CTimeSyncComm::request(protocol::DeviceList(), sync), c.result);
        EXPECT_EQ(sync.deviceResultList.size(), filled ? 1u : 2u);
    }
}

// The file hand-over is decided by the reply's code; a reply that does not parse is no success.
TEST_F(DeviceMaintenanceComm, UploadFileIsDecidedByTheRepliedCode) {
    struct Case {
        const char* label;
        bool transportOk;
        std::string body;
        bool result;
    };
    // Success needs both numbers of the code to be 0: "0-3" fails although it starts with 0. A
    // missing code, or one such as "7" that is no pair, counts as success as long as the body
    // parses. A failed transport wins over a "0-0" in the reply.
    const std::vector<Case> cases = {
        {"code 0-0", true, R"J({"code":"0-0","msg":""})J", true},
        {"code 1-5", true, R"J({"code":"1-5","msg":"busy"})J", false},
        {"code 0-3", true, R"J({"code":"0-3"})J", false},
        {"no code", true, R"J({"msg":"fine"})J", true},
        {"code that is no pair", true, R"J({"code":"7"})J", true},
        {"empty body", true, "", false},
        {"body that is no JSON", true, "<html>", false},
        {"transport failure with a 0-0 reply", false, R"J({"code":"0-0"})J", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.transportOk) {
            reply(c.body);
        } else {
            failWithBody(c.body);
        }
        // The record sent is a default one, as the outcome must come from the transport and the
        // replied code alone.
        EXPECT_EQ(svcbridge::CDeviceUploadFile::request(protocol::UploadFileToDev(), kGuid), c.result);
    }
}

}  // namespace
