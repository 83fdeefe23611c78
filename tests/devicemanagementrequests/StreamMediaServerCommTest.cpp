/*
 * Runs the stream media server requests and the switch-port request against scripted replies,
 * checking what is sent and what is filled in. A reply is queued before the call that uses it, and
 * last() then shows the request that call made. The list, single-server, change and switch-port
 * requests share one table. Add and delete have their own tests because they both send a body and
 * fill a result list, and that list follows rules of its own when the transport refuses. The last
 * test covers unusual ids and port numbers in paths.
 */
#include "Application/DeviceManagement/StreamMediaServerComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::reads;
using sbtest::RequestCase;

namespace {

// This id holds only hex digits and hyphens, so it appears in a path unchanged. Ids that need
// escaping are tested separately at the end.
const std::string kGuid = "0A1B2C3D-0000-4000-8000-00000000ABCD";
const std::string kServers = "/vireo/v1/deviceManagement/streamMediaServers";

class StreamMediaServerComm : public sbtest::RequestTableTest {};

}  // namespace

// The lambdas capture these locals by reference: the request fills an object and the check paired
// with it reads the same one. The table must therefore run while they are in scope, as it does
// here.
TEST_F(StreamMediaServerComm, ReadersAndChangeSendTheirPathMethodAndBody) {
    protocol::SmsResponseListData list;
    protocol::SmsResponseData one;
    protocol::SmsModificationReq change;
    change.alias = "east";
    change.ip = "10.0.0.2";
    change.port = 554;
    protocol::SwitchPort port;

    const std::vector<RequestCase> cases = {
        {"list", [&] { return svcbridge::CGetStreamMediaServers::request(list); }, kServers, 2, "",
         reads(R"({"smsResponseList":[{"guid":"g","alias":"a","ip":"1.2.3.4","port":554}]})").check([&] {
             // The assertion leaves only this lambda when it fails, which keeps the next line from
             // indexing an empty list.
             ASSERT_EQ(list.smsResponseList.size(), 1u);
             EXPECT_EQ(list.smsResponseList[0].port, 554);
         })},
        {"one", [&] { return svcbridge::CGetSMSInfoComm::request(one, kGuid); }, kServers + "/" + kGuid, 2, "",
         reads(R"({"smsResponse":{"guid":"g","alias":"a"}})", [&] { EXPECT_EQ(one.smsResponse.alias, "a"); })},
        {"change", [&] { return svcbridge::CModStreamMediaServer::request(change, kGuid); }, kServers + "/" + kGuid, 1,
         R"({"smsModificationReq":{"alias":"east","ip":"10.0.0.2","port":554}})", command()},
        {"switch port", [&] { return svcbridge::CSwitchPortComm::request(port, kGuid, 12); },
         "/vireo/v1/internal/deviceManagement/devices/" + kGuid + "/switchPorts/12", 2, "",
         reads(R"({"guid":"p","name":"uplink","no":12,"type":1})").check([&] {
             EXPECT_EQ(port.name, "uplink");
             EXPECT_EQ(port.no, 12);
         })},
    };
    runTable(cases, sbtest::kFailurePaths);
}

// Add and delete use the same path and differ in method, 1 against 3. The ids to delete travel in
// the body as a list, not in the path.
TEST_F(StreamMediaServerComm, AddAndDeleteSendTheirBodies) {
    protocol::SmsAddInfo add;
    add.alias = "east";
    add.ipList = {"10.0.0.2", "10.0.0.3"};
    add.port = 554;
    protocol::SmsGuidList del;
    del.guidList = {kGuid};
    protocol::SmsResultListData results;

    replyData(R"({"smsResultList":[]})");
    EXPECT_TRUE(svcbridge::CAddStreamMediaServer::request(results, add));
    EXPECT_EQ(last().params.url, kServers);
    EXPECT_EQ(last().params.method, 1);
    EXPECT_EQ(last().params.timeout, 15000);
    EXPECT_EQ(last().flag, 1);
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body,
                                   R"({"smsAddInfo":{"alias":"east","ipList":["10.0.0.2","10.0.0.3"],"port":554}})"));

    replyData(R"({"smsResultList":[]})");
    EXPECT_TRUE(svcbridge::CDelStreamMediaServer::request(results, del));
    EXPECT_EQ(last().params.url, kServers);
    EXPECT_EQ(last().params.method, 3);
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, R"({"smsGuidList":{"guidList":[")" + kGuid + R"("]}})"));
}

// The return value is true only if the transport accepted and the body is either empty or readable
// JSON. Filling the list is independent of the transport: a rejected call with a readable body
// returns false and still hands over its results.
TEST_F(StreamMediaServerComm, AddAndDeleteReadTheirResultsWhateverTheTransportSaid) {
    // The envelope code is "0-0" while the single result carries "5-1". An accepted call still
    // returns true, so a caller has to look at each entry's code to learn about that server.
    const std::string results =
        R"({"code":"0-0","msg":"","data":{"smsResultList":[{"alias":"a","guid":"g","code":"5-1"}]}})";
    struct Case {
        const char* label;
        bool transportOk;
        std::string body;
        bool expected;
        bool filled;
    };
    const Case cases[] = {
        {"accepted with results", true, results, true, true},
        {"rejected with results", false, results, false, true},
        {"accepted without a body", true, "", true, false},
        {"rejected without a body", false, "", false, false},
        {"accepted with a body that is no JSON", true, "<html>", false, false},
        {"rejected with a body that is no JSON", false, "<html>", false, false},
    };
    using Call = bool (*)(protocol::SmsResultListData&);
    // Captureless lambdas convert to plain function pointers, which gives both requests one
    // signature. With six cases each, the loops below make twelve calls.
    const Call calls[] = {
        [](protocol::SmsResultListData& out) { return svcbridge::CAddStreamMediaServer::request(out, {}); },
        [](protocol::SmsResultListData& out) { return svcbridge::CDelStreamMediaServer::request(out, {}); },
    };
    for (Call call : calls) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            // The reply is assembled by hand because some cases need a refusal and a body at the
            // same time.
            sbtest::ScriptedReply r;
            r.ok = c.transportOk;
            r.rsp.body = c.body;
            transport->replies.push_back(r);
            protocol::SmsResultListData out;
            // One seeded entry makes both outcomes visible. The size must be 1 either way: a
            // filled list replaces the entry, giving "g" and not two elements, and an unfilled one
            // keeps "before".
            out.smsResultList.emplace_back();
            out.smsResultList[0].guid = "before";
            EXPECT_EQ(call(out), c.expected);
            ASSERT_EQ(out.smsResultList.size(), 1u);
            EXPECT_EQ(out.smsResultList[0].guid, c.filled ? "g" : "before");
            if (c.filled) {
                EXPECT_EQ(out.smsResultList[0].code, "5-1");
            }
        }
    }
}

// The port 4294967295 is the largest 32-bit unsigned value and must not turn into a negative
// number. In "a/../b" the slashes become %2F, so the id stays one path segment; a space becomes
// %20. An empty id leaves the path ending in a slash, and the request is still sent.
TEST_F(StreamMediaServerComm, PathsCarryTheirIdsAndPortNumbers) {
    protocol::SwitchPort port;
    protocol::SmsResponseData one;
    struct Case {
        std::function<bool()> call;
        std::string path;
    };
    const Case cases[] = {
        {[&] { return svcbridge::CSwitchPortComm::request(port, kGuid, 4294967295u); },
         "/vireo/v1/internal/deviceManagement/devices/" + kGuid + "/switchPorts/4294967295"},
        {[&] { return svcbridge::CSwitchPortComm::request(port, kGuid, 0); },
         "/vireo/v1/internal/deviceManagement/devices/" + kGuid + "/switchPorts/0"},
        {[&] { return svcbridge::CSwitchPortComm::request(port, "a/../b", 1); },
         "/vireo/v1/internal/deviceManagement/devices/a%2F..%2Fb/switchPorts/1"},
        {[&] { return svcbridge::CGetSMSInfoComm::request(one, ""); }, kServers + "/"},
        {[&] { return svcbridge::CGetSMSInfoComm::request(one, "x y"); }, kServers + "/x%20y"},
    };
    for (const Case& c : cases) {
        replyData("{}");
        EXPECT_TRUE(c.call());
        EXPECT_EQ(last().params.url, c.path);
    }
}
