// Start-up, the body and reply templates, the envelope, the request road and the encryption requests.
#include <cjson/cJSON.h>

#include "Application/Core/PassThrough.h"
#include "Application/Core/ServiceRequest.h"
#include "Application/Framework/EncryptionComm.h"
#include "JSONStruct/HTTP/PassThrough.h"
#include "Private/ConfigManager.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

using sbtest::JsonEquals;

namespace roadtest {

// An inbound record whose root key, reboot, differs from its type name, so a body under the wrong
// one of the two would show.
struct Reboot : protocol::IInboundData {
    int delaySecond = 0;
    PROTOCOL_INBOUND_RECORD(Reboot)
};
PROTOCOL_INBOUND_SCHEMA(Reboot, "reboot") { return {key("delaySecond", &Self::delaySecond)}; }

// Has a text, a number and a list, so one body shows how each kind is written when left at its
// default.
struct UserInfo : protocol::IInboundData {
    std::string userName;
    int level = 0;
    std::vector<std::string> tags;
    PROTOCOL_INBOUND_RECORD(UserInfo)
};
PROTOCOL_INBOUND_SCHEMA(UserInfo, "UserInfo") {
    return {
        key("userName", &Self::userName),
        key("level", &Self::level),
        key("tags", &Self::tags),
    };
}

// A reply record read straight from the envelope's data, without a root key of its own.
struct Result : protocol::IReturnData {
    std::string value;
    // The default is 5, so a record made anew differs from one holding the 1 that the parse test
    // puts in beforehand.
    int count = 5;
    PROTOCOL_RECORD(Result)
};
// Lists what is read from data; a key missing there leaves the member's value as it was when the
// read began.
PROTOCOL_REPLY_SCHEMA(Result) {
    return {
        key("value", &Self::value),
        key("count", &Self::count),
    };
}

}  // namespace roadtest

using namespace roadtest;

// ---- templates ----

TEST(Templates, BodyWrappedUnderRootKeyAndPrintedFormatted) {
    Reboot r;
    r.delaySecond = 30;
    // The exact text matters here: the root key adds one level of tabs, and the form without a
    // root starts directly with the members.
    EXPECT_EQ(svcbridge::StructToJSONString(r), "{\n\t\"reboot\":\t{\n\t\t\"delaySecond\":\t30\n\t}\n}");
    EXPECT_EQ(svcbridge::StructToJSONStringWithoutRoot(r), "{\n\t\"delaySecond\":\t30\n}");
    r.mode = 1;  // writes nothing: the root key holds an empty object
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(r), R"({"reboot":{}})"));
}

// A successful parse fills a new record and puts it in place of the old one, so no earlier value
// survives. In the 1-5 case data has no count, and count becomes the default 5, not the 1 set
// before.
TEST(Templates, ParseReturnDataReplacesTheRecordWhateverTheCode) {
    struct Case {
        const char* body;
        bool ok;
        const char* value;
        int count;
    };
    // The first six parse. Text after the first complete JSON value is ignored, and data that is
    // missing, null or not in an object gives a default record. The last two do not parse, so the
    // old values stay.
    const Case cases[] = {
        {R"({"code":"0-0","msg":"","data":{"value":"v","count":2}})", true, "v", 2},
        {R"({"code":"1-5","msg":"refused","data":{"value":"w"}})", true, "w", 5},
        {"{}", true, "", 5},                                     // no data: a default record
        {R"({"data":null})", true, "", 5},
        {"[1,2]", true, "", 5},
        {R"({"data":{"value":"x"}} trailing)", true, "x", 5},
        {"", false, "old", 1},                                   // untouched
        {R"({"data":{"value":)", false, "old", 1},
    };
    for (const Case& c : cases) {
        Result out;
        out.value = "old";
        out.count = 1;
        EXPECT_EQ(svcbridge::ParseReturnData(out, c.body), c.ok) << c.body;
        EXPECT_EQ(out.value, c.value) << c.body;
        EXPECT_EQ(out.count, c.count) << c.body;
    }
}

TEST(Templates, ParseFailureLogsLengthAndOffsetOnly) {
    sbtest::CapturingLog log;
    Result out;
    // The b of broken has index 22, where a quote had to stand, and the parser reports the
    // position after it, 23. The log gives this and the length, so the body's contents stay out of
    // it.
    const std::string body = R"({"password":"s3cret", broken)";
    EXPECT_FALSE(svcbridge::ParseReturnData(out, body));
    ASSERT_EQ(log.lines().size(), 1u) << log.joined();
    EXPECT_EQ(log.lines()[0].message, "Failed to cJSON_Parse( [length " + std::to_string(body.size()) +
                                          "] ). Error info: [offset 23].");
    EXPECT_EQ(log.joined().find("s3cret"), std::string::npos);

    // An empty body fails as well, but without a log line.
    sbtest::CapturingLog silent;
    EXPECT_FALSE(svcbridge::ParseReturnData(out, ""));
    EXPECT_TRUE(silent.lines().empty());
}

// Unlike ParseReturnData, these readers write into the record they are given, so members whose
// keys are absent keep their values.
TEST(Templates, TextReadersReadInPlace) {
    UserInfo u;
    u.level = 3;
    // The root key is found without regard to case: userinfo matches UserInfo.
    EXPECT_TRUE(protocol::TParseJSONStr(u, R"({"userinfo":{"userName":"a"}})"));
    EXPECT_EQ(u.userName, "a");
    EXPECT_EQ(u.level, 3);  // absent key: kept

    sbtest::CapturingLog log;
    // Case is forgiven but a space is not: the key with a leading space is another key, so the
    // lookup fails and is logged.
    EXPECT_FALSE(protocol::TParseJSONStr(u, R"({" UserInfo":{"userName":"b"}})"));
    EXPECT_EQ(u.userName, "a");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].message, "Failed to cJSON_GetObjectItem([UserInfo]). Error info: [].");

    EXPECT_FALSE(protocol::TParseJSONStr(u, ""));
    EXPECT_FALSE(protocol::TParseJSONStrWithoutRoot(u, "{"));
    // A bare number is valid JSON with no members to read. True therefore says that the text
    // parsed, not that anything was filled in.
    EXPECT_TRUE(protocol::TParseJSONStrWithoutRoot(u, "42"));
    EXPECT_TRUE(protocol::TParseJSONStrWithoutRoot(u, R"({"level":8})"));
    EXPECT_EQ(u.level, 8);
}

// ---- envelope ----

TEST(Envelope, CodeText) {
    struct Case {
        const char* text;
        int first;
        int second;
        bool logged;
    };
    // Empty pieces between dashes are skipped and exactly two must remain: 1--2 gives 1 and 2,
    // while 1-2-3 gives three pieces and is refused with a log line. Each piece is read up to its
    // first non-digit, so 4ab is 4 and x7 is 0 without a log, and a number too large for int stops
    // at 2147483647.
    const Case cases[] = {
        {"0-0", 0, 0, false},   {"12-34", 12, 34, false}, {"-1-5", 1, 5, false}, {"1--2", 1, 2, false},
        {"1-2-", 1, 2, false},  {"1-2-3", 0, 0, true},    {"", 0, 0, true},      {"7", 0, 0, true},
        {"12-x7", 12, 0, false}, {" 3-4ab", 3, 4, false}, {"99999999999-1", 2147483647, 1, false},
    };
    for (const Case& c : cases) {
        sbtest::CapturingLog log;
        Keel::Error::ErrorCode code = protocol::Str2ErrorCode(c.text);
        EXPECT_EQ(code.first, c.first) << c.text;
        EXPECT_EQ(code.second, c.second) << c.text;
        EXPECT_EQ(log.contains("Invalid return code. code: ["), c.logged) << c.text;
    }
    // The sign is written out here, while the table above reads the same text, -1-5, as 1 and 5; a
    // negative number does not come back from its text.
    EXPECT_EQ(protocol::ErrorCode2Str(Keel::Error::ErrorCode(-1, 5)), "-1-5");
    EXPECT_EQ(protocol::ErrorCode2Str(protocol::kDefaultErrorCode), "0-0");
}

TEST(Envelope, ParseKeepsCodeAndMessage) {
    // Shared with the envelope, so the test can look at the record after Parse has filled it.
    auto record = std::make_shared<Result>();
    protocol::ReturnData envelope(record);
    // Code and MSG are matched without regard to case.
    ASSERT_TRUE(envelope.Parse(R"({"Code":"3-4","MSG":"m","data":{"value":"v"}})"));
    EXPECT_EQ(envelope.code, Keel::Error::ErrorCode(3, 4));
    EXPECT_EQ(envelope.msg, "m");
    EXPECT_EQ(record->value, "v");

    sbtest::CapturingLog log;
    protocol::ReturnData numeric;
    // The code is a number where text is expected. It is logged as an empty code and becomes the
    // default, and Parse still succeeds; with no record attached, data is passed over.
    ASSERT_TRUE(numeric.Parse(R"({"code":0,"msg":"only","data":{"value":"ignored"}})"));
    EXPECT_EQ(numeric.code, protocol::kDefaultErrorCode);
    EXPECT_EQ(numeric.msg, "only");
    EXPECT_TRUE(log.contains("Invalid return code. code: []."));
}

// ---- start-up ----

TEST(Context, LifecycleAndOwnership) {
    // The bridge's state is shared by the whole process, so whatever an earlier test left is
    // released first. The result is not checked because either answer is possible here.
    svcbridge::ServiceBridgeUnInit();
    auto state = std::make_shared<sbtest::TransportState>();
    svcbridge::RspInfos rsp;
    EXPECT_FALSE(svcbridge::CConfigManagerProxy::httpRequest(rsp, svcbridge::RequestParams("/x", 2)));
    // With nothing initialised there is nothing to release, and the call says so.
    EXPECT_FALSE(svcbridge::ServiceBridgeUnInit());

    svcbridge::ServiceBridgeInitParams first;
    // A successful init takes ownership of this object; the destroyed count after the release
    // below confirms it.
    first.transport = new sbtest::RecordingTransport(state);
    ASSERT_TRUE(svcbridge::ServiceBridgeInit(first));
    auto secondState = std::make_shared<sbtest::TransportState>();
    // Lives on the stack, so the refused init must not keep it: a later release would delete an
    // object that was not made with new.
    sbtest::RecordingTransport second(secondState);
    svcbridge::ServiceBridgeInitParams again;
    again.transport = &second;
    EXPECT_FALSE(svcbridge::ServiceBridgeInit(again));  // the second object stays the caller's

    svcbridge::RequestParams params("/vireo/v1/some", 3, "{}");
    EXPECT_TRUE(svcbridge::CConfigManagerProxy::httpRequest(rsp, params));
    ASSERT_EQ(state->requests.size(), 1u);
    EXPECT_EQ(state->requests[0].flag, 1);
    EXPECT_EQ(state->requests[0].params.method, 3);
    EXPECT_TRUE(secondState->requests.empty());

    EXPECT_TRUE(svcbridge::ServiceBridgeUnInit());
    // Exactly one of the two transports was destroyed, the one that init accepted.
    EXPECT_EQ(state->destroyed, 1);
    EXPECT_EQ(secondState->destroyed, 0);

    svcbridge::ServiceBridgeInitParams none;  // a null transport: init succeeds, requests fail
    ASSERT_TRUE(svcbridge::ServiceBridgeInit(none));
    EXPECT_FALSE(svcbridge::CConfigManagerProxy::httpRequest(rsp, params));
    std::vector<std::string> out;
    EXPECT_FALSE(svcbridge::CConfigManager::instance()->AESEncryption(out, {"a"}, ""));  // default object, no transport
    // Init with a null transport counts as initialised, so there is something to release and this
    // returns true.
    EXPECT_TRUE(svcbridge::ServiceBridgeUnInit());
}

TEST(Context, RequestParamsDefaults) {
    svcbridge::RequestParams a;
    // An explicit method of 0 is kept and not taken as a sign to use the default, 1.
    svcbridge::RequestParams b("/p", 0);
    svcbridge::RequestParams c("/p", 3, "body");
    EXPECT_EQ(a.method, 1);
    EXPECT_EQ(a.timeout, 15000);
    EXPECT_EQ(a.flag, 1);
    EXPECT_EQ(b.method, 0);
    EXPECT_EQ(c.method, 3);
    EXPECT_EQ(c.body, "body");
    EXPECT_EQ(c.timeout, 15000);
}

// ---- the request road ----

class Road : public sbtest::TransportTest {};

TEST_F(Road, FetchSendsOneRequestAndReadsData) {
    UserInfo in;
    in.userName = "u";
    // The reply code 5-6 does not make fetch fail; it is passed out through the second argument
    // for the caller to judge.
    replyData(R"({"value":"v","count":2})", "5-6");
    Result out;
    Keel::Error::ErrorCode code;
    ASSERT_TRUE(svcbridge::ServiceRequest("/vireo/v1/x", svcbridge::kMethodGet)
                    .body(in)
                    .sid("S-1")
                    .timeout(60000)
                    .header("Range", "bytes=0-1")
                    .fetch(out, code));
    EXPECT_EQ(out.value, "v");
    EXPECT_EQ(code, Keel::Error::ErrorCode(5, 6));
    const auto& sent = last();
    EXPECT_EQ(sent.params.url, "/vireo/v1/x");
    EXPECT_EQ(sent.params.method, 2);
    EXPECT_EQ(sent.params.timeout, 60000);
    EXPECT_EQ(sent.flag, 1);
    // The session id goes into the query under SID and, as the next check shows, not into the
    // headers.
    EXPECT_EQ(sent.params.query, (std::map<std::string, std::string>{{"SID", "S-1"}}));
    EXPECT_EQ(sent.params.headers.count("SID"), 0u);
    // Members left at their defaults are written too: level as 0 and tags as an empty list.
    EXPECT_TRUE(JsonEquals(sent.params.body, R"({"UserInfo":{"userName":"u","level":0,"tags":[]}})"));
}

TEST_F(Road, TransportFailureAndUnparsableReplyFail) {
    Result out;
    out.value = "old";
    fail();
    EXPECT_FALSE(svcbridge::ServiceRequest("/a", 2).fetch(out));
    // The failing transport's error is still the last error after fetch returns, so a caller can
    // read the cause there.
    EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(7, 9));
    reply("not json");
    EXPECT_FALSE(svcbridge::ServiceRequest("/a", 2).fetch(out));
    EXPECT_EQ(out.value, "old");
    // A command reads no reply: the transport's result alone.
    reply("not json");
    // An empty session id adds no SID entry, so the query stays empty.
    EXPECT_TRUE(svcbridge::ServiceRequest("/a", 1).sid("").send());
    EXPECT_TRUE(last().params.query.empty());
    fail();
    EXPECT_FALSE(svcbridge::ServiceRequest("/a", 1).send());
    std::string body;
    reply("raw text");
    // fetchBody returns the reply text as it came, without parsing, so it need not be JSON.
    EXPECT_TRUE(svcbridge::ServiceRequest("/a", 2).fetchBody(body));
    EXPECT_EQ(body, "raw text");
}

// Uses plain TEST because the transport fixture would provide the very transport that has to be
// absent here.
TEST(RoadNotInitialised, NothingIsSent) {
    svcbridge::ServiceBridgeUnInit();
    // A marker error. Finding it unchanged at the end shows that a request refused for want of
    // initialisation sets no last error of its own.
    Keel::Error::SetLastError(Keel::Error::ErrorCode(1, 1));
    Result out;
    out.value = "old";
    EXPECT_FALSE(svcbridge::ServiceRequest("/a", 2).fetch(out));
    EXPECT_EQ(out.value, "old");
    EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(1, 1));
}

TEST(PathSegment, PercentEncodesAllButUnreserved) {
    EXPECT_EQ(svcbridge::encodePathSegment("{AB-12_x.y~z}"), "%7BAB-12_x.y~z%7D");
    // Each slash is encoded, so the two dots in front cannot act as a path step and are kept. A
    // percent sign becomes %25, so an id that is already encoded would be encoded again.
    EXPECT_EQ(svcbridge::encodePathSegment("../a b/?#%"), "..%2Fa%20b%2F%3F%23%25");
    // Works byte by byte with upper-case hex digits: one two-byte UTF-8 character becomes two
    // escapes.
    EXPECT_EQ(svcbridge::encodePathSegment("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(svcbridge::encodePathSegment(""), "");
}

TEST(PathSegment, DotSegmentsStayAnId) {
    // A path normaliser takes a bare "." or ".." as a step; any other id with dots is left alone.
    const std::pair<const char*, const char*> cases[] = {
        {".", "%2E"}, {"..", "%2E%2E"}, {"...", "..."}, {".a", ".a"}, {"a..", "a.."}, {". ", ".%20"},
    };
    for (const auto& c : cases) EXPECT_EQ(svcbridge::encodePathSegment(c.first), c.second) << c.first;
    // The same rule reaches the finished path: without it the id would cancel the devices segment
    // before it.
    EXPECT_EQ(svcbridge::devicePassThroughPath("..", "/dagPassThrough", svcbridge::PathForm::Public),
              "/vireo/v1/deviceManagement/devices/%2E%2E/dagPassThrough");
}

TEST(Context, EveryInitialisationInstallsAFreshDefaultEncryption) {
    svcbridge::ServiceBridgeUnInit();
    const std::string cipherReply = sbtest::envelope(R"({"ciphertextList":[{"ciphertext":"c"}]})");
    // The second round shows that releasing the bridge leaves nothing behind that would stop a new
    // init from providing encryption again.
    for (int round = 0; round < 2; ++round) {
        // New in each round, so the counts of 1 below belong to this round alone.
        auto state = std::make_shared<sbtest::TransportState>();
        sbtest::ScriptedReply answer;
        answer.rsp.body = cipherReply;
        state->replies.push_back(answer);
        svcbridge::ServiceBridgeInitParams params;
        params.transport = new sbtest::RecordingTransport(state);
        ASSERT_TRUE(svcbridge::ServiceBridgeInit(params)) << round;

        std::vector<std::string> out;
        EXPECT_TRUE(svcbridge::CConfigManager::instance()->AESEncryption(out, {"p"}, "")) << round;
        EXPECT_EQ(out, std::vector<std::string>{"c"}) << round;
        ASSERT_EQ(state->requests.size(), 1u) << round;
        EXPECT_EQ(state->requests[0].params.url, "/vireo/v1/internal/framework/encryption");

        EXPECT_TRUE(svcbridge::ServiceBridgeUnInit()) << round;
        EXPECT_EQ(state->destroyed, 1) << round;
        // instance() can still be called after the release; the encryption call then simply
        // returns false.
        EXPECT_FALSE(svcbridge::CConfigManager::instance()->AESEncryption(out, {"p"}, "")) << round;
        EXPECT_EQ(state->requests.size(), 1u) << round;  // nothing sent once released
    }
}

// ---- encryption ----

class Encryption : public sbtest::TransportTest {};

TEST_F(Encryption, RequestsCarryListsAndSessionId) {
    protocol::EncryptionInfo in;
    in.plaintextList = {"a", "b"};
    // The list's key is matched without regard to case, and the code 9-9 does not fail the
    // request. The text element and the numeric ciphertext still take their places in the list, as
    // entries with an empty ciphertext, so positions keep matching the input.
    replyData(R"({"CIPHERTEXTLIST":[{"plaintext":"a","ciphertext":"x"},"junk",{"ciphertext":5}]})", "9-9");
    protocol::CiphertextListData out;
    ASSERT_TRUE(svcbridge::CEncryptionComm::request(out, in, "sid"));
    ASSERT_EQ(out.ciphertextList.size(), 3u);
    EXPECT_EQ(out.ciphertextList[0].ciphertext, "x");
    EXPECT_EQ(out.ciphertextList[2].ciphertext, "");
    EXPECT_TRUE(out.presentKeys.empty());
    EXPECT_EQ(last().params.url, "/vireo/v1/internal/framework/encryption");
    EXPECT_EQ(last().params.method, 1);
    EXPECT_EQ(last().params.query.at("SID"), "sid");
    EXPECT_TRUE(JsonEquals(last().params.body, R"({"encryptionInfo":{"plaintextList":["a","b"]}})"));

    protocol::DecryptionInfo din;
    din.mode = 0;
    // With mode 0 the member named in items is left out of the body, which leaves the root key
    // over an empty object.
    din.items = {"ciphertextList"};
    protocol::PlaintextListData dout;
    replyData(R"({"plaintextList":[{"ciphertext":"x","plaintext":"a"}]})");
    ASSERT_TRUE(svcbridge::CDecryptionComm::request(dout, din, ""));
    EXPECT_EQ(last().params.url, "/vireo/v1/internal/framework/decryption");
    EXPECT_TRUE(last().params.query.empty());
    EXPECT_TRUE(JsonEquals(last().params.body, R"({"decryptionInfo":{}})"));
    ASSERT_EQ(dout.plaintextList.size(), 1u);
    EXPECT_EQ(dout.plaintextList[0].plaintext, "a");
}

TEST_F(Encryption, DefaultObjectGoesThroughTheService) {
    // Left-over content that a successful call must replace, not append to.
    std::vector<std::string> out = {"stale"};
    replyData(R"({"ciphertextList":[{"ciphertext":"1"},{"ciphertext":"2"},{"ciphertext":"3"}]})");
    ASSERT_TRUE(svcbridge::CConfigManager::instance()->AESEncryption(out, {"a", "b", "c"}, "S"));
    EXPECT_EQ(out, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(last().params.query.at("SID"), "S");

    replyData(R"({"plaintextList":[{"plaintext":"p"}]})");
    // Two texts go in and one comes back, and the call still succeeds.
    ASSERT_TRUE(svcbridge::CConfigManager::instance()->AESDecryption(out, {"a", "b"}, ""));
    EXPECT_EQ(out, std::vector<std::string>{"p"});  // the count is the users' to check

    sbtest::CapturingLog log;
    std::string where;
    // A second listener beside the capturing log, since this check needs the source location of
    // the line. It holds a reference to where, so it has to be removed before where goes out of
    // scope.
    const int listener = Keel::CSingleton<Keel::details::CLog>::Instance().addListener(
        [&where](Keel::details::LogLevel, const std::string&, const log4cxx::spi::LocationInfo& location) {
            where = location.getFileName();
        });
    fail(Keel::Error::ErrorCode(26, 17));
    EXPECT_FALSE(svcbridge::CConfigManager::instance()->AESEncryption(out, {"a"}, ""));
    // A failed call empties the output, which held p from the call before; compare fetch, which
    // leaves its record alone.
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(log.contains("Failed to CEncryptionComm::request. [error-26-17]")) << log.joined();
    Keel::CSingleton<Keel::details::CLog>::Instance().removeListener(listener);
    // The line must be logged from the config manager's own source, not from the request class it
    // calls.
    EXPECT_NE(where.find("ConfigManager"), std::string::npos) << where;
    reply("{broken");
    EXPECT_FALSE(svcbridge::CConfigManager::instance()->AESDecryption(out, {"a"}, ""));
    // Here the transport succeeds and the parse fails. Only the start of the line is checked,
    // leaving the error number open.
    EXPECT_TRUE(log.contains("Failed to CDecryptionComm::request. [error-"));
}

TEST_F(Encryption, HostObjectReplacesTheDefault) {
    useScriptedEncryption();
    std::vector<std::string> out;
    ASSERT_TRUE(svcbridge::CConfigManager::instance()->AESEncryption(out, {"a"}, "s"));
    EXPECT_EQ(out, std::vector<std::string>{"enc(a)"});
    // The host's object answered by itself, so nothing reached the transport.
    EXPECT_TRUE(requests().empty());
}
