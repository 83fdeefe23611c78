// The pass-through roads: path forms, bodies, the second parse and the generic pass-through requests.
#include "Application/AccessController/DagPassThroughComm.h"
#include "Application/Alarm/AlarmSdkPassThrough.h"
#include "Application/Core/PassThrough.h"
#include "Application/DeviceManagement/PassThroughComm.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/PassThroughBodies.h"
#include "support/TestSupport.h"

using sbtest::JsonEquals;

namespace ptroad {
// The document a device answers with. It travels as text inside the reply's outBuffer, so filling
// it takes two parses: the envelope first, then that text, where name() gives the root key to look
// up.
struct AcsWorkStatus : protocol::IReturnData {
    // Starts at -1, which no reply here carries, so a member that was never read can be told from
    // one that was.
    int doorLockStatus = -1;
    PROTOCOL_RECORD(AcsWorkStatus)
    const char* name() const { return "AcsWorkStatus"; }
};
PROTOCOL_REPLY_SCHEMA(AcsWorkStatus) { return {key("doorLockStatus", &Self::doorLockStatus)}; }

// Builds a whole reply around one outBuffer text. Tests pass a code other than the default to show
// which calls let it decide their result.
std::string dagReply(const std::string& outBuffer, const std::string& code = "0-0") {
    return sbtest::envelope(sbtest::dagData(outBuffer, "st"), code);
}
}  // namespace ptroad

using namespace ptroad;

class PassThroughRoad : public sbtest::TransportTest {};

TEST_F(PassThroughRoad, DocumentFormReadsTheAnswerTwice) {
    // The code 1-5 does not stop fetch: the call succeeds once the transport and both parses have.
    reply(dagReply(R"({"AcsWorkStatus":{"doorLockStatus":1}})", "1-5"));
    AcsWorkStatus status;
    ASSERT_TRUE(svcbridge::DagPassThrough("dev/1", svcbridge::PathForm::Public, svcbridge::dagCommand(2103)).fetch(status));
    EXPECT_EQ(status.doorLockStatus, 1);
    // The slash in the id is encoded, so dev/1 stays one path segment instead of becoming two.
    EXPECT_EQ(last().params.url, "/vireo/v1/deviceManagement/devices/dev%2F1/dagPassThrough");
    // 2 is the value kMethodGet sends, although this request carries a body.
    EXPECT_EQ(last().params.method, 2);
    EXPECT_EQ(last().params.timeout, 15000);
    // Compared byte for byte, so the tabs and line breaks are fixed here too, and empty buffers
    // must be written, not left out.
    EXPECT_EQ(last().params.body,
              "{\n\t\"dagPassThroughReq\":\t{\n\t\t\"command\":\t2103,\n\t\t\"condBuffer\":\t\"\",\n\t\t\"inBuffer\":\t\"\"\n\t}\n}");
}

TEST_F(PassThroughRoad, AnswerFormsAndTheirFailures) {
    AcsWorkStatus status;
    sbtest::CapturingLog log;
    reply(dagReply(""));  // empty answer: fails without a log
    EXPECT_FALSE(svcbridge::DagPassThrough("d", svcbridge::PathForm::Internal, svcbridge::dagCommand(1)).fetch(status));
    // Has to be checked before the next fetch, whose failure does write to this log.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(last().params.url, "/vireo/v1/internal/deviceManagement/devices/d/dagPassThrough");

    reply(dagReply(R"({"ResponseStatus":{"statusCode":4}})"));  // a status document: no root key
    // The outBuffer is valid JSON, so the second parse gets as far as the root key and fails
    // there, which is logged.
    EXPECT_FALSE(svcbridge::DagPassThrough("d", svcbridge::PathForm::Public, svcbridge::dagCommand(1)).fetch(status));
    EXPECT_TRUE(log.contains("Failed to cJSON_GetObjectItem([AcsWorkStatus])"));
    // Still the starting value: neither failed fetch touched the record.
    EXPECT_EQ(status.doorLockStatus, -1);

    reply(R"({"code":"0-0","data":{}})");  // no pass-through member: acknowledged and raw text succeed
    EXPECT_TRUE(svcbridge::DagPassThrough("d", svcbridge::PathForm::Public, svcbridge::dagCommand(1)).acknowledge());
    std::string text = "old";
    reply(dagReply("answer"));
    EXPECT_TRUE(svcbridge::DagPassThrough("d", svcbridge::PathForm::Public, svcbridge::dagCommand(1)).fetchText(text));
    EXPECT_EQ(text, "answer");
    // The members stand at the top of this document, so it needs fetchWithoutRoot; fetch would
    // look for AcsWorkStatus first.
    reply(dagReply(R"({"doorLockStatus":3})"));
    EXPECT_TRUE(svcbridge::DagPassThrough("d", svcbridge::PathForm::Public, svcbridge::dagCommand(1)).fetchWithoutRoot(status));
    EXPECT_EQ(status.doorLockStatus, 3);

    fail();
    EXPECT_FALSE(svcbridge::DagPassThrough("d", svcbridge::PathForm::Public, svcbridge::dagCommand(1)).send());
    // send does not parse the reply, so text that is no JSON still counts as success; only the
    // transport failure above gives false.
    reply("junk");
    EXPECT_TRUE(svcbridge::DagPassThrough("d", svcbridge::PathForm::Public, svcbridge::dagCommand(1)).send());
}

TEST_F(PassThroughRoad, GenericDeviceCommandEntries) {
    struct Case {
        const char* code;
        bool through;  // dagThroughRequest: the second number of the code must be 0
    };
    // 1-5 fails on its second number. 7-0 passes because the first number is not looked at, and a
    // reply without a code passes because a missing code counts as 0-0.
    const Case cases[] = {{"0-0", true}, {"1-5", false}, {"7-0", true}, {nullptr, true}};
    for (const Case& c : cases) {
        std::string body = c.code != nullptr ? dagReply("doc", c.code)
                                             : std::string(R"({"data":{"dagPassThroughRsp":{"outBuffer":"doc"}}})");
        reply(body);
        protocol::DagPassThroughRspData whole;
        // For 1-5 the result is false, yet the next line finds the record filled: false from this
        // call does not mean that nothing was read.
        EXPECT_EQ(svcbridge::accessParamComm::dagThroughRequest(svcbridge::dagCommand(5), "g", whole, 3000), c.through);
        EXPECT_EQ(whole.dagPassThroughRsp.outBuffer, "doc");
        EXPECT_EQ(last().params.timeout, 3000);
        EXPECT_EQ(last().params.url, "/vireo/v1/internal/deviceManagement/devices/g/dagPassThrough");
        reply(body);
        // The external form takes the output record first and sends to the public path, but judges
        // the code by the same rule.
        EXPECT_EQ(svcbridge::accessParamComm::dagThroughRequestExternal(whole, svcbridge::dagCommand(5), "g", 100), c.through);
        EXPECT_EQ(last().params.url, "/vireo/v1/deviceManagement/devices/g/dagPassThrough");
        reply(body);
        protocol::DagPassThroughRsp inner;
        // dagRequest hands out only the inner member and ignores the code, so it succeeds even for
        // 1-5. It takes no time limit, hence the default of 15000 below.
        EXPECT_TRUE(svcbridge::CPassThroughRequest::dagRequest(inner, svcbridge::dagCommand(5), "g"));
        EXPECT_EQ(inner.outBuffer, "doc");
        EXPECT_EQ(last().params.timeout, 15000);
        reply(body);
        EXPECT_TRUE(svcbridge::CPassThroughRequest::dagRequestInner(inner, svcbridge::dagCommand(5), "g"));
        EXPECT_EQ(last().params.url, "/vireo/v1/internal/deviceManagement/devices/g/dagPassThrough");
    }
    protocol::DagPassThroughRsp untouched;
    untouched.outBuffer = "keep";
    // A reply cut off after its first brace fails the first parse, and the caller's record keeps
    // its old text.
    reply("{");
    EXPECT_FALSE(svcbridge::CPassThroughRequest::dagRequest(untouched, svcbridge::dagCommand(5), "g"));
    EXPECT_EQ(untouched.outBuffer, "keep");
}

TEST_F(PassThroughRoad, GenericDeviceHttpAndIotTakeTheirTimeLimit) {
    protocol::KorvaPassThroughReq korva = svcbridge::korvaRequest("GET /KORVA/Security/users/1/capabilities");
    // The one value is used twice: as the time limit of the transport call and as recvTimeOut
    // inside the body. Both are checked below.
    korva.recvTimeOut = 45000;
    protocol::KorvaPassThroughRspData korvaOut;
    reply(R"({"data":{"korvaPassThroughRsp":{"outBuffer":"o","statusBuffer":"s"}}})");
    ASSERT_TRUE(svcbridge::CKORVAPassThroughComm::request(korvaOut, korva, "k"));
    EXPECT_EQ(korvaOut.korvaPassThroughRsp.statusBuffer, "s");
    EXPECT_EQ(last().params.url, "/vireo/v1/deviceManagement/devices/k/korvaPassThrough");
    EXPECT_EQ(last().params.timeout, 45000);
    EXPECT_TRUE(
        JsonEquals(last().params.body, sbtest::korvaBody("GET /KORVA/Security/users/1/capabilities", "", 45000)));
    // A reply without data is still a success for this road; only the path differs from the call
    // above.
    reply("{}");
    ASSERT_TRUE(svcbridge::CInterKORVAPassThroughComm::request(korvaOut, korva, "k"));
    EXPECT_EQ(last().params.url, "/vireo/v1/internal/deviceManagement/devices/k/korvaPassThrough");

    protocol::ZwapPassThroughReq zwap;
    // The one member set. The body expected below therefore also shows that untouched text members
    // are written as empty strings.
    zwap.recvTimeOut = 1234;
    protocol::ZwapPassThroughRspData zwapOut;
    reply(R"({"data":{"zwapPassThroughRsp":{"outBuffer":"z"}}})");
    ASSERT_TRUE(svcbridge::CZWAPPassThroughComm::request(zwapOut, zwap, "z"));
    EXPECT_EQ(zwapOut.zwapPassThroughRsp.outBuffer, "z");
    EXPECT_EQ(last().params.timeout, 1234);
    EXPECT_TRUE(JsonEquals(last().params.body, R"({"zwapPassThroughReq":{"requestUrl":"","inBuffer":"","recvTimeOut":1234,
        "operType":"","childID":"","localIndex":"","resType":"","domain":"","identifier":""}})"));
    // The path can still be checked after the failure because the request had already reached the
    // transport.
    fail();
    EXPECT_FALSE(svcbridge::CInterZWAPPassThroughComm::request(zwapOut, zwap, "z"));
    EXPECT_EQ(last().params.url, "/vireo/v1/internal/deviceManagement/devices/z/zwapPassThrough");
}

TEST_F(PassThroughRoad, BatchResultsAreReadOnePerElement) {
    protocol::BatchPassThroughReq request;
    request.command = 9202;
    request.condBufferEncoding = "json";
    protocol::BatchPassThroughRspData replyData;
    // Each outBuffer is itself a JSON document with its own root key, and isFinish comes as the
    // number 1, which reads as true.
    reply(R"({"data":{"batchPassThroughRsp":{"guid":"b","isFinish":1,"batchReturnDataList":[
        {"id":"1","outBuffer":"{\"AcsWorkStatus\":{\"doorLockStatus\":1}}"},
        {"id":"2","outBuffer":"{\"AcsWorkStatus\":{\"doorLockStatus\":2}}"}]}}})");
    ASSERT_TRUE(svcbridge::BatchPassThrough("d", svcbridge::PathForm::Internal, request).fetchReply(replyData));
    EXPECT_EQ(last().params.url, "/vireo/v1/internal/deviceManagement/devices/d/batchPassThrough");
    EXPECT_TRUE(JsonEquals(last().params.body, sbtest::batchBody(9202, "", "json")));
    const auto& rsp = replyData.batchPassThroughRsp;
    EXPECT_TRUE(rsp.isFinish);
    // The elements carry no code, so the record's default stays.
    EXPECT_EQ(rsp.batchReturnDataList[0].code, "0-0");
    std::vector<AcsWorkStatus> results;
    // Parses the outBuffer of each element into one result, in the order of the list: the second
    // element gives results[1] with 2.
    ASSERT_TRUE(svcbridge::readBatchResults(results, rsp, true));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].doorLockStatus, 2);
}

TEST_F(PassThroughRoad, AlarmSdkPassThrough) {
    protocol::SdkPassThrough in;
    in.func = "f";
    in.commandType = 3;
    protocol::SdkPassThroughResponseData out;
    // The text in outBufferVura64 is handed to the caller exactly as the reply holds it, with no
    // decoding.
    reply(R"({"data":{"sdkPassThroughResponse":{"outBufferVura64":"QUJD"}}})");
    ASSERT_TRUE(svcbridge::CAlarmSdkPassThrough::request(out, "a 1", in));
    EXPECT_EQ(out.sdkPassThroughResponse.outBufferVura64, "QUJD");
    EXPECT_EQ(last().params.url, "/vireo/v1/alarm/devices/a%201/sdkPassThrough");
    EXPECT_EQ(last().params.method, 2);
    // channelNo and inBufferVura64 were not set, and their defaults are written all the same.
    EXPECT_TRUE(JsonEquals(last().params.body,
                           R"({"sdkPassThrough":{"func":"f","commandType":3,"channelNo":0,"inBufferVura64":""}})"));
    fail();
    EXPECT_FALSE(svcbridge::CAlarmSdkPassThrough::request(out, "a", in));
}
