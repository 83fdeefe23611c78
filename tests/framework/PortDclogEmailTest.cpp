/*
 * Tests the server port query, the dclog report and the e-mail request, along with the records
 * they send and fill. In the table test each row calls one request, and the reply ends up in a
 * record captured by reference, which the row's check then inspects. The remaining tests look at
 * single points: the body of a dclog report, what replies with missing parts do to the output, and
 * how records convert to and from JSON.
 */
#include "Application/Framework/PortDclogEmailComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::reads;
using sbtest::RequestCase;
using sbtest::writeJson;

namespace {

class PortDclogEmailRequests : public sbtest::RequestTableTest {};

TEST_F(PortDclogEmailRequests, SendAndRead) {
    protocol::ServerPortData port;
    protocol::DclogRspData dclog;
    protocol::Email email;
    email.subject = "";

    const char* dclogBody = R"({"dclog":{"url":"","sync":false}})";
    const char* dclogReply = R"({"dclogRsp":{"state":3,"url":"u","outbuf":42}})";
    // Shared by the internal and the public dclog rows, which differ only in their path. The reply
    // gives outbuf as the number 42: the string field stays empty, but the key is still noted as
    // present.
    auto dclogFilled = [&] {
        EXPECT_EQ(dclog.dclogRsp.state, 3);
        EXPECT_EQ(dclog.dclogRsp.url, "u");
        EXPECT_EQ(dclog.dclogRsp.outbuf, "");
        EXPECT_EQ(dclog.dclogRsp.presentKeys.count("outbuf"), 1u);
    };

    const std::vector<RequestCase> cases = {
        {"server port", [&] { return svcbridge::CGetServerPortCommon::request(port); },
         "/vireo/v1/framework/networks/ports", 2, "",
         reads(R"({"serverPort":{"nginxPort":8443}})", [&] { EXPECT_EQ(port.serverPort.nginxPort, 8443); })},
        {"dclog internal", [&] { return svcbridge::CReportDclogCommon::request(dclog, "", true); },
         "/vireo/v1/internal/framework/dclogs", 1, dclogBody, reads(dclogReply, dclogFilled)},
        {"dclog public", [&] { return svcbridge::CReportDclogCommon::request(dclog, "", false); },
         "/vireo/v1/framework/dclogs", 1, dclogBody, reads(dclogReply, dclogFilled)},
        {"e-mail", [&] { return svcbridge::CSendEmail::request(email); }, "/vireo/v1/internal/framework/emails", 1,
         R"({"email":{"showEmailConfigEmptyTip":false,"recipientList":[],"subject":"","content":"",
             "attachmentList":[]}})",
         command()},
    };
    runTable(cases, sbtest::kFailurePaths);
}

// The url goes into the body unchanged, with its slashes and query characters, and sync is written
// as false.
TEST_F(PortDclogEmailRequests, DclogCarriesTheUrlAndAlwaysSyncFalse) {
    protocol::DclogRspData out;
    replyData("{}");
    EXPECT_TRUE(svcbridge::CReportDclogCommon::request(out, "http://host/x?a=1", true));
    EXPECT_TRUE(JsonEquals(last().params.body, R"({"dclog":{"url":"http://host/x?a=1","sync":false}})"));
}

// A failed request keeps the old port 99. After a successful reply the nested record starts again
// from its defaults, so an empty "serverPort" gives 0 and not 99, while the outer record still
// notes that the key was there.
TEST_F(PortDclogEmailRequests, ReplyWithoutNestedRecordGivesDefaultsAndFailureLeavesOutUntouched) {
    protocol::ServerPortData port;
    port.serverPort.nginxPort = 99;
    fail();
    EXPECT_FALSE(svcbridge::CGetServerPortCommon::request(port));
    EXPECT_EQ(port.serverPort.nginxPort, 99);

    replyData(R"({"serverPort":{}})");
    EXPECT_TRUE(svcbridge::CGetServerPortCommon::request(port));
    EXPECT_EQ(port.serverPort.nginxPort, 0);
    EXPECT_EQ(port.presentKeys, std::unordered_set<std::string>{"serverPort"});
    EXPECT_TRUE(port.serverPort.presentKeys.empty());

    protocol::DclogRspData dclog;
    dclog.dclogRsp.state = 5;
    // The data lacks "dclogRsp" altogether, and the state of 5 set above is still reset to 0.
    replyData(R"({"nothing":1})", "1-2");  // the envelope's code does not decide the result
    EXPECT_TRUE(svcbridge::CReportDclogCommon::request(dclog, "u", false));
    EXPECT_EQ(dclog.dclogRsp.state, 0);
    EXPECT_EQ(dclog.dclogRsp.url, "");
}

TEST(PortDclogEmailRecords, EmailBoolRuleAndWriterOrder) {
    protocol::Email email;
    // Key lookup ignores case: "SUBJECT" fills subject and counts among the five noted keys.
    readJson(email, R"({"showEmailConfigEmptyTip":1,"recipientList":["a@x","b@x"],"SUBJECT":"s","content":"c",
                        "attachmentList":["f"]})");
    EXPECT_TRUE(email.showEmailConfigEmptyTip);
    EXPECT_EQ(email.subject, "s");
    EXPECT_EQ(email.presentKeys.size(), 5u);
    EXPECT_TRUE(JsonEquals(writeJson(email), R"({"showEmailConfigEmptyTip":true,"recipientList":["a@x","b@x"],
                           "subject":"s","content":"c","attachmentList":["f"]})"));
    // A second read into the same record empties the missing recipientList but keeps the missing
    // subject, "s". The flag turns false because 2 is not 1.
    readJson(email, R"({"showEmailConfigEmptyTip":2})");
    EXPECT_FALSE(email.showEmailConfigEmptyTip);
    EXPECT_TRUE(email.recipientList.empty());
    EXPECT_EQ(email.subject, "s");
}

// The nested records are written even when untouched, so a default port record gives nginxPort 0
// rather than an empty object.
TEST(PortDclogEmailRecords, NestedRecordsWriteUnderTheirKeys) {
    protocol::DclogRspData data;
    data.dclogRsp.state = -1;
    data.dclogRsp.outbuf = "o";
    EXPECT_TRUE(JsonEquals(writeJson(data), R"({"dclogRsp":{"state":-1,"url":"","outbuf":"o"}})"));
    protocol::ServerPortData port;
    EXPECT_TRUE(JsonEquals(writeJson(port), R"({"serverPort":{"nginxPort":0}})"));
}

}  // namespace
