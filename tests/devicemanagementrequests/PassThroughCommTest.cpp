// The generic device HTTP and IoT pass-throughs: public and internal twins, the caller's time limit,
// and the device's answer left as text for the caller's own second parse.
#include "Application/DeviceManagement/PassThroughComm.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

using namespace svcbridge;
using sbtest::envelope;
using sbtest::Expect;
using sbtest::RequestCase;

namespace passthroughtest {
// A device document as a caller of the pass-through reads it.
struct UserCount : protocol::IReturnData {
    // Starts at a value that none of the parsed documents contains, so a count that was never
    // filled in can be told from a real one.
    int userNumber = -1;
    // name() supplies the root member that TParseJSONStr looks for, here "UserInfoCount".
    // TParseJSONStrWithoutRoot reads the fields straight from the outermost object instead.
    PROTOCOL_RECORD(UserCount)
    const char* name() const { return "UserInfoCount"; }
};
PROTOCOL_REPLY_SCHEMA(UserCount) { return {key("userNumber", &Self::userNumber)}; }

// Builds a whole reply whose outBuffer holds the device's document as text. Two parses are
// therefore needed: the request function reads the envelope, then the caller parses outBuffer.
std::string korvaReply(const std::string& outBuffer) { return envelope(sbtest::korvaData(outBuffer, "st")); }
}  // namespace passthroughtest

using namespace passthroughtest;

namespace {
// This prefix and the internal one below are the only difference expected between the public and
// internal twins.
const std::string kPub = "/vireo/v1/deviceManagement/devices/";
const std::string kInt = "/vireo/v1/internal/deviceManagement/devices/";

// Also lists members that korvaIn() never sets, such as "inBufferEncoding":"raw" and
// "numOfMultiPart":0. They come from the message's defaults, so changing a default changes this
// expected body.
const char kKorvaBody[] = R"({"korvaPassThroughReq":{"requestUrl":"GET /KORVA/AccessControl/UserInfo/Count?format=json",
    "FileName":"","FilePath":"","inBuffer":"","picBuffer":"","jsonBuffer":"","inBufferEncoding":"raw",
    "outBufferEncoding":"raw","recvTimeOut":60000,"numOfMultiPart":0,"forceEncrypt":false,"operateType":"",
    "contentType":""}})";
// Members left unset, such as localIndex and domain, are sent as empty strings and not dropped.
const char kZwapBody[] = R"({"zwapPassThroughReq":{"requestUrl":"/zwap/thing/property","inBuffer":"{}",
    "recvTimeOut":0,"operType":"get","childID":"2","localIndex":"","resType":"","domain":"","identifier":"temp"}})";

// The limit of 60000 differs from the message's default of 15000, so a request that ignored the
// caller's value would show up in the timeout check.
protocol::KorvaPassThroughReq korvaIn() {
    protocol::KorvaPassThroughReq in;
    in.requestUrl = "GET /KORVA/AccessControl/UserInfo/Count?format=json";
    in.recvTimeOut = 60000;
    return in;
}

protocol::ZwapPassThroughReq zwapIn() {
    protocol::ZwapPassThroughReq in;
    in.requestUrl = "/zwap/thing/property";
    in.inBuffer = "{}";
    // Set explicitly: zero has to reach both the body and the transport as zero.
    in.recvTimeOut = 0;
    in.operType = "get";
    in.childID = "2";
    in.identifier = "temp";
    return in;
}

// The twins are separate classes with the same argument order, so one flag is enough to choose
// between them.
bool korvaCall(bool internal, const protocol::KorvaPassThroughReq& in, protocol::KorvaPassThroughRspData& out) {
    return internal ? CInterKORVAPassThroughComm::request(out, in, "d1") : CKORVAPassThroughComm::request(out, in, "d1");
}
}  // namespace

// The tests share one pattern: script a reply or a failure, call a request class, then look at the
// returned bool, the filled record and the last recorded request.
class PassThroughComm : public sbtest::RequestTableTest {};

// Runs both messages through both twins, then compares the recorded bodies pairwise.
TEST_F(PassThroughComm, TwinsDifferOnlyInThePrefixAndTakeTheMessagesTimeLimit) {
    const std::string korvaAnswer = envelope(R"({"korvaPassThroughRsp":{"outBuffer":"o","statusBuffer":"s"}})");
    const std::string zwapAnswer = envelope(R"({"zwapPassThroughRsp":{"outBuffer":"z"}})");
    auto korvaCase = [](bool internal) {
        // Captures the flag by value because the parameter is gone by the time runTable calls the
        // inner lambda.
        return [internal] {
            protocol::KorvaPassThroughRspData out;
            bool ok = korvaCall(internal, korvaIn(), out);
            EXPECT_EQ(out.korvaPassThroughRsp.outBuffer, "o");
            EXPECT_EQ(out.korvaPassThroughRsp.statusBuffer, "s");
            return ok;
        };
    };
    auto zwapCase = [](bool internal) {
        return [internal] {
            protocol::ZwapPassThroughRspData out;
            bool ok = internal ? CInterZWAPPassThroughComm::request(out, zwapIn(), "d1")
                               : CZWAPPassThroughComm::request(out, zwapIn(), "d1");
            EXPECT_EQ(out.zwapPassThroughRsp.outBuffer, "z");
            return ok;
        };
    };
    // The order matters: each public row is followed directly by its internal twin, and the
    // comparisons after the run rely on those positions.
    const std::vector<RequestCase> cases = {
        {"device HTTP, public", korvaCase(false), kPub + "d1/korvaPassThrough", 2, kKorvaBody,
         Expect(korvaAnswer).timeout(60000)},
        {"device HTTP, internal", korvaCase(true), kInt + "d1/korvaPassThrough", 2, kKorvaBody,
         Expect(korvaAnswer).timeout(60000)},
        {"IoT, public", zwapCase(false), kPub + "d1/zwapPassThrough", 2, kZwapBody, Expect(zwapAnswer).timeout(0)},
        {"IoT, internal", zwapCase(true), kInt + "d1/zwapPassThrough", 2, kZwapBody, Expect(zwapAnswer).timeout(0)},
    };
    // The answers were already wrapped by envelope(), so the table is told to use them as whole
    // replies.
    runTable(cases, sbtest::kWholeReply);
    // Byte for byte the same bodies.
    const auto& r = requests();
    // Stops the test before the indexing below if a row recorded more or fewer than one request.
    ASSERT_EQ(r.size(), 4u);
    // A plain string comparison, so even a different key order or spacing between the twins would
    // fail here.
    EXPECT_EQ(r[0].params.body, r[1].params.body);
    EXPECT_EQ(r[2].params.body, r[3].params.body);
}

// The message's recvTimeOut serves twice: it is a member of the body and also becomes the timeout
// of the transport call.
TEST_F(PassThroughComm, TimeLimitsReachTheTransportUnchanged) {
    protocol::KorvaPassThroughRspData korvaOut;
    reply("{}");
    EXPECT_TRUE(CKORVAPassThroughComm::request(korvaOut, protocol::KorvaPassThroughReq(), "d1"));
    EXPECT_EQ(last().params.timeout, 15000);  // the message's default
    // None of these is replaced or clamped: 0 does not fall back to 15000, -5 stays negative and
    // 1800000 is not cut down.
    for (int limit : {0, -5, 1800000}) {
        protocol::KorvaPassThroughReq korva;
        korva.recvTimeOut = limit;
        reply("{}");
        EXPECT_TRUE(CInterKORVAPassThroughComm::request(korvaOut, korva, "d1"));
        EXPECT_EQ(last().params.timeout, limit);
        protocol::ZwapPassThroughReq zwap;
        zwap.recvTimeOut = limit;
        protocol::ZwapPassThroughRspData zwapOut;
        reply("{}");
        EXPECT_TRUE(CZWAPPassThroughComm::request(zwapOut, zwap, "d1"));
        EXPECT_EQ(last().params.timeout, limit);
    }
}

// Separates replies that cannot be read, which return false and leave the record alone, from
// replies that parse, which return true and overwrite it whatever their code says.
TEST_F(PassThroughComm, EnvelopeOutcomes) {
    protocol::KorvaPassThroughRspData out;
    // A marker: it must survive the three failures below and be gone after the first reply that
    // parses.
    out.korvaPassThroughRsp.outBuffer = "kept";
    fail();
    EXPECT_FALSE(CKORVAPassThroughComm::request(out, korvaIn(), "d1"));
    EXPECT_EQ(out.korvaPassThroughRsp.outBuffer, "kept");
    reply("Service Unavailable");
    EXPECT_FALSE(CKORVAPassThroughComm::request(out, korvaIn(), "d1"));
    EXPECT_EQ(out.korvaPassThroughRsp.outBuffer, "kept");
    // An empty reply counts as unreadable, unlike an envelope with empty data.
    reply("");
    EXPECT_FALSE(CInterKORVAPassThroughComm::request(out, korvaIn(), "d1"));
    EXPECT_EQ(out.korvaPassThroughRsp.outBuffer, "kept");

    // An error envelope without the pass-through member parses: empty buffers, true.
    reply(envelope("{}", "1-17"));
    EXPECT_TRUE(CKORVAPassThroughComm::request(out, korvaIn(), "d1"));
    EXPECT_EQ(out.korvaPassThroughRsp.outBuffer, "");
    EXPECT_EQ(out.korvaPassThroughRsp.statusBuffer, "");

    protocol::ZwapPassThroughRspData zwap;
    zwap.zwapPassThroughRsp.outBuffer = "kept";
    fail();
    EXPECT_FALSE(CInterZWAPPassThroughComm::request(zwap, zwapIn(), "d1"));
    EXPECT_EQ(zwap.zwapPassThroughRsp.outBuffer, "kept");
    // Has no "data" member at all and still counts as parsed, so the marker gives way to the empty
    // default.
    reply(R"({"code":"0-0"})");
    EXPECT_TRUE(CZWAPPassThroughComm::request(zwap, zwapIn(), "d1"));
    EXPECT_EQ(zwap.zwapPassThroughRsp.outBuffer, "");
}

// A true result from the request only says that the envelope was read. Whether the device answered
// with the expected document shows in the second parse.
TEST_F(PassThroughComm, TheCallersSecondParseOfTheAnswer) {
    // Collects log lines over the whole test. The check for an empty log must therefore come
    // before the step that logs a missing root member.
    sbtest::CapturingLog log;
    protocol::KorvaPassThroughRspData out;
    UserCount count;

    reply(korvaReply(R"({"UserInfoCount":{"userNumber":12}})"));
    // Stops the test on failure, since the second parse would otherwise work on an outBuffer that
    // was never filled.
    ASSERT_TRUE(CKORVAPassThroughComm::request(out, korvaIn(), "d1"));
    EXPECT_TRUE(protocol::TParseJSONStr(count, out.korvaPassThroughRsp.outBuffer));
    EXPECT_EQ(count.userNumber, 12);

    reply(korvaReply(""));  // an empty answer fails without a log
    ASSERT_TRUE(CKORVAPassThroughComm::request(out, korvaIn(), "d1"));
    EXPECT_FALSE(protocol::TParseJSONStr(count, out.korvaPassThroughRsp.outBuffer));
    EXPECT_TRUE(log.lines().empty());

    // Valid JSON with a different root member: the request succeeds, and only the search for
    // "UserInfoCount" fails.
    reply(korvaReply(R"({"ResponseStatus":{"statusCode":4,"subStatusCode":"notSupport"}})"));
    ASSERT_TRUE(CKORVAPassThroughComm::request(out, korvaIn(), "d1"));
    EXPECT_FALSE(protocol::TParseJSONStr(count, out.korvaPassThroughRsp.outBuffer));
    EXPECT_TRUE(log.contains("Failed to cJSON_GetObjectItem([UserInfoCount])"));
    EXPECT_FALSE(log.contains("notSupport"));  // the device document is not logged
    // Still the 12 from the first step: neither failed parse touched the caller's record.
    EXPECT_EQ(count.userNumber, 12);

    // Cleared so that the 3 below can only come from the parse without a root.
    count.userNumber = -1;
    EXPECT_TRUE(protocol::TParseJSONStrWithoutRoot(count, R"({"userNumber":3})"));
    EXPECT_EQ(count.userNumber, 3);
}

// The id is one path segment, so a slash inside it must not split the path, and all four classes
// must refuse to send once the library is not initialised.
TEST_F(PassThroughComm, DeviceIdsArePercentEncodedAndNothingIsSentUninitialised) {
    protocol::ZwapPassThroughRspData zwap;
    reply("{}");
    // The space becomes %20 and the slash %2F, which turns "gw 1/child" into the single segment
    // "gw%201%2Fchild".
    EXPECT_TRUE(CZWAPPassThroughComm::request(zwap, zwapIn(), "gw 1/child"));
    EXPECT_EQ(last().params.url, kPub + "gw%201%2Fchild/zwapPassThrough");

    protocol::KorvaPassThroughRspData korva;
    expectNothingSentWithoutLibrary({
        [&] { return CKORVAPassThroughComm::request(korva, korvaIn(), "d"); },
        [&] { return CInterKORVAPassThroughComm::request(korva, korvaIn(), "d"); },
        [&] { return CZWAPPassThroughComm::request(zwap, zwapIn(), "d"); },
        [&] { return CInterZWAPPassThroughComm::request(zwap, zwapIn(), "d"); },
    });
}
