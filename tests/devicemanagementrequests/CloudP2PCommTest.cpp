/*
 * Runs the cloud account, configuration, device and feedback requests against a scripted transport
 * and a scripted encryption object. A login enciphers two fields inside the caller's record and
 * then sends it; a reader parses the reply into the record and then deciphers three fields there.
 * Logins and readers sit in two tables, so the success and failure tests can loop over them, while
 * a separate request table checks URLs, methods, timeouts and bodies. The encryption and transport
 * objects record what they receive, so loops that count calls must clear those records at the
 * start of each pass.
 */
#include <functional>

#include "Application/DeviceManagement/CloudP2PComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::reads;
using sbtest::RequestCase;

namespace {

// An id in GUID form, upper-case letters included, is expected in the URL as written; the last
// test covers an id outside that form.
const std::string kGuid = "0A1B2C3D-0000-4000-8000-00000000ABCD";
const std::string kCloudAccounts = "/vireo/v1/deviceManagement/cloudP2P/accounts";
const std::string kVelaAccounts = "/vireo/v1/deviceManagement/VelaConnect/accounts";
// The three config readers share this path and differ only in the method code they send: 2, 0 and
// 1.
const std::string kConfigs = "/vireo/v1/deviceManagement/cloudP2P/configs";

// Both account readers get this reply. All four texts are enciphered, so a field still reading
// enc(...) afterwards shows which one a reader leaves alone. The ~ delimiter is needed because a
// plain raw string would end at the first bracket followed by a quote, as after enc(n).
const char* const kEncipheredAccount =
    R"~({"CloudP2PAccountResult":{"name":"enc(n)","accessToken":"enc(t)","areaDomain":"enc(d)","userToken":"enc(u)",)~"
    R"~("online":true}})~";
// Only the key and the two secrets are enciphered; the addresses and the login version are plain
// and must come through unchanged.
const char* const kEncipheredConfigs =
    R"~({"authAddr":"auth","openAddr":"open","appKey":"enc(k)","appSecret":"enc(s)","pushSecret":"enc(p)",)~"
    R"~("loginVersion":"2","TkLoginAuthAddr":"tk"})~";

// Gives each field a different text, so a swapped field can't go unnoticed. It returns a new
// record each time because a login overwrites two of the fields.
protocol::CloudP2PAccountInfo account() {
    protocol::CloudP2PAccountInfo info;
    info.accessToken = "a";
    info.areaDomain = "d";
    info.tokenFileName = "f";
    info.tokenFileContent = "c";
    info.userToken = "u";
    return info;
}

// Compares the five text fields one by one, so a failure names the field. The key filter, mode and
// items, isn't compared.
void expectSame(const protocol::CloudP2PAccountInfo& actual, const protocol::CloudP2PAccountInfo& expected) {
    EXPECT_EQ(actual.accessToken, expected.accessToken);
    EXPECT_EQ(actual.areaDomain, expected.areaDomain);
    EXPECT_EQ(actual.tokenFileName, expected.tokenFileName);
    EXPECT_EQ(actual.tokenFileContent, expected.tokenFileContent);
    EXPECT_EQ(actual.userToken, expected.userToken);
}

using Token = std::string protocol::CloudP2PAccountInfo::*;

// One row per login, so the same tests run over both. The call takes its record by non-const
// reference because the login writes the cipher texts back into it.
struct Login {
    const char* label;
    bool (*call)(protocol::CloudP2PAccountInfo&);
    std::vector<std::string> enciphered;  // the texts handed to the encryption object, in order
    // Runs parallel to enciphered: entry i here is the field whose text is entry i there. Pointers
    // to members let a test set the right field without knowing which login it is running.
    std::vector<Token> tokens;            // the fields they came from, which take the cipher texts
};

// The logins encipher different fields: the first takes the access token and the area domain, the
// second the user token and the access token. The order matters, as it is compared with the
// recorded call.
const Login kLogins[] = {
    {"cloud P2P", &svcbridge::CCloudP2PAccountLoginComm::request, {"a", "d"},
     {&protocol::CloudP2PAccountInfo::accessToken, &protocol::CloudP2PAccountInfo::areaDomain}},
    {"VelaConnect", &svcbridge::CVelaConnectAccountLoginComm::request, {"u", "a"},
     {&protocol::CloudP2PAccountInfo::userToken, &protocol::CloudP2PAccountInfo::accessToken}},
};

// The call takes both output records so that account and config readers fit into one table; each
// lambda ignores the one it doesn't need.
struct Reader {
    const char* label;
    std::function<bool(protocol::CloudP2PAccountResultData&, protocol::CloudP2PConfigs&)> call;
    std::vector<std::string> deciphered;  // the texts handed to the encryption object, in order
    // Also tells a test which record to inspect, as the pointer is compared with
    // kEncipheredConfigs.
    const char* data;
};

// The account readers differ in their last two fields: access token and area domain for the first,
// user token and access token for the second. The config readers decipher the same three texts.
const Reader kReaders[] = {
    {"cloud P2P account",
     [](protocol::CloudP2PAccountResultData& a, protocol::CloudP2PConfigs&) {
         return svcbridge::CGetCloudP2PAccountComm::request(a);
     },
     {"enc(n)", "enc(t)", "enc(d)"}, kEncipheredAccount},
    {"VelaConnect account",
     [](protocol::CloudP2PAccountResultData& a, protocol::CloudP2PConfigs&) {
         return svcbridge::CGetVelaConnectAccountComm::request(a);
     },
     {"enc(n)", "enc(u)", "enc(t)"}, kEncipheredAccount},
    {"configs (get)",
     [](protocol::CloudP2PAccountResultData&, protocol::CloudP2PConfigs& c) {
         return svcbridge::CCloudP2PConfigComm::request(c);
     },
     {"enc(k)", "enc(s)", "enc(p)"}, kEncipheredConfigs},
    {"configs (code 0)",
     [](protocol::CloudP2PAccountResultData&, protocol::CloudP2PConfigs& c) {
         return svcbridge::CGetCloudP2PConfig::request(c);
     },
     {"enc(k)", "enc(s)", "enc(p)"}, kEncipheredConfigs},
    {"configs (VelaLink)",
     [](protocol::CloudP2PAccountResultData&, protocol::CloudP2PConfigs& c) {
         return svcbridge::CGetVelaLinkConfig::request(c);
     },
     {"enc(k)", "enc(s)", "enc(p)"}, kEncipheredConfigs},
};

class CloudP2PComm : public sbtest::RequestTableTest {
protected:
    // GoogleTest calls only this override, so the base set-up has to be called explicitly, and it
    // comes before the encryption object is replaced.
    void SetUp() override {
        sbtest::RequestTableTest::SetUp();
        useScriptedEncryption();
    }
};

}  // namespace

// The last column says what kind of answer a row expects: command() for calls that fill no record,
// reads() for those that do, with the reply data and a check of the result. Rows that set a
// timeout also pin the value sent with the request.
TEST_F(CloudP2PComm, RequestsSendTheirPathMethodTimeoutAndBody) {
    // Each login needs its own record. With a shared one, the second login would find the access
    // token already replaced and send enc(enc(a)) instead of enc(a).
    protocol::CloudP2PAccountInfo cloudLogin = account();
    protocol::CloudP2PAccountInfo velaLogin = account();
    protocol::CloudP2PAccountResultData accountData;
    protocol::CloudP2PConfigs configs;
    protocol::CertificationStandardData standard;
    protocol::TPXFeedbackInfo feedback;
    feedback.Title = "t";
    // One attachment, so that the expected body also covers the nested list.
    feedback.AttachmentInfoList.emplace_back();
    feedback.AttachmentInfoList[0].FilePath = "/tmp/a.log";
    protocol::TPXFeedbackInfoResponseData feedbackAnswer;

    // Shared by the three config rows: the enciphered texts must arrive in plain form and the
    // others as the reply had them.
    auto configsRead = [&] {
        EXPECT_EQ(configs.appKey, "k");
        EXPECT_EQ(configs.appSecret, "s");
        EXPECT_EQ(configs.pushSecret, "p");
        EXPECT_EQ(configs.authAddr, "auth");
        EXPECT_EQ(configs.TkLoginAuthAddr, "tk");
        // Cleared so that the next config row has to fill the record itself and can't pass on
        // values left from this one.
        configs = protocol::CloudP2PConfigs();
    };

    // In the login rows the outer key begins with a space, which is part of the expected body.
    // Each login leaves one token field plain: userToken stays "u" in the first, areaDomain stays
    // "d" in the second.
    const std::vector<RequestCase> cases = {
        {"cloud P2P login", [&] { return svcbridge::CCloudP2PAccountLoginComm::request(cloudLogin); }, kCloudAccounts,
         1,
         R"~({" CloudP2PAccountInfo":{"accessToken":"enc(a)","areaDomain":"enc(d)","tokenFileName":"f",)~"
         R"~("tokenFileContent":"c","userToken":"u"}})~",
         command().timeout(900000)},
        {"VelaConnect login", [&] { return svcbridge::CVelaConnectAccountLoginComm::request(velaLogin); },
         kVelaAccounts, 1,
         R"~({" CloudP2PAccountInfo":{"accessToken":"enc(a)","areaDomain":"d","tokenFileName":"f",)~"
         R"~("tokenFileContent":"c","userToken":"enc(u)"}})~",
         command().timeout(600000)},
        {"cloud P2P logout", [] { return svcbridge::CCloudP2PAccountLogoutComm::request(); }, kCloudAccounts, 3, "",
         command().timeout(60000)},
        {"VelaConnect logout", [] { return svcbridge::CVelaConnectAccountLogoutComm::request(); }, kVelaAccounts, 3, "",
         command().timeout(60000)},
        {"cloud P2P account", [&] { return svcbridge::CGetCloudP2PAccountComm::request(accountData); }, kCloudAccounts,
         2, "", reads(kEncipheredAccount).timeout(60000).check([&] {
             const protocol::CloudP2PAccountResult& a = accountData.CloudP2PAccountResult;
             EXPECT_EQ(a.name, "n");
             EXPECT_EQ(a.accessToken, "t");
             EXPECT_EQ(a.areaDomain, "d");
             // This reader doesn't decipher the user token, so the caller receives it as the reply
             // had it.
             EXPECT_EQ(a.userToken, "enc(u)");
             EXPECT_TRUE(a.online);
             // The next row reads into the same record, so it must start empty.
             accountData = protocol::CloudP2PAccountResultData();
         })},
        {"VelaConnect account", [&] { return svcbridge::CGetVelaConnectAccountComm::request(accountData); },
         kVelaAccounts, 2, "", reads(kEncipheredAccount).timeout(60000).check([&] {
             const protocol::CloudP2PAccountResult& a = accountData.CloudP2PAccountResult;
             EXPECT_EQ(a.name, "n");
             EXPECT_EQ(a.userToken, "u");
             EXPECT_EQ(a.accessToken, "t");
             // The mirror image of the row before: here the area domain is left enciphered and the
             // user token is not.
             EXPECT_EQ(a.areaDomain, "enc(d)");
             accountData = protocol::CloudP2PAccountResultData();
         })},
        {"configs (get)", [&] { return svcbridge::CCloudP2PConfigComm::request(configs); }, kConfigs, 2, "",
         reads(kEncipheredConfigs, configsRead).timeout(60000)},
        {"configs (code 0)", [&] { return svcbridge::CGetCloudP2PConfig::request(configs); }, kConfigs, 0, "",
         reads(kEncipheredConfigs, configsRead).timeout(60000)},
        {"configs (VelaLink)", [&] { return svcbridge::CGetVelaLinkConfig::request(configs); }, kConfigs, 1, "",
         reads(kEncipheredConfigs, configsRead).timeout(60000)},
        {"cloud status refresh", [] { return svcbridge::CCloudP2PDevStatusRefreshComm::request(); },
         "/vireo/v1/deviceManagement/cloudP2P/devStatus", 1, "", command().timeout(600000)},
        {"certification standard", [&] { return svcbridge::CGetCloudP2PCertStandard::request(kGuid, standard); },
         "/vireo/v1/deviceManagement/devices/" + kGuid + "/certificationStandard", 2, "",
         reads(R"~({"certificationStandard":{"standard":"GB"}})~",
               [&] { EXPECT_EQ(standard.certificationStandard.standard, "GB"); })},
        {"cloud user check", [] { return svcbridge::CCloudP2PUserCheck::request(kGuid); },
         "/vireo/v1/deviceManagement/devices/" + kGuid + "/userCheck", 1, "", command()},
        {"partner feedback", [&] { return svcbridge::CTPXFeedbackInfoComm::request(feedback, feedbackAnswer); },
         "/vireo/v1/deviceManagement/TPX/Feedback", 1,
         R"~({"TPXFeedbackInfo":{"Title":"t","ClientVersion":"","QuestionType":"","QuestionDes":"",)~"
         R"~("AttachmentInfoList":[{"FilePath":"/tmp/a.log","FileSuffix":"","FileSize":0}],"DevInfo":"",)~"
         R"~("EmailAddr":""}})~",
         reads(R"~({"ErrorCode":3,"ErrorMsg":"busy"})~").timeout(900000).check([&] {
             // An ErrorCode other than 0 isn't a failure of the call: it returns true and hands
             // the code and message to the caller, who has to look at them.
             EXPECT_EQ(feedbackAnswer.ErrorCode, 3);
             EXPECT_EQ(feedbackAnswer.ErrorMsg, "busy");
         })},
    };
    runTable(cases, sbtest::kFailurePaths);
}

// The caller's record keeps the cipher texts that were sent, whatever the transport did.
TEST_F(CloudP2PComm, LoginLeavesTheCipherTextsInTheCallersRecord) {
    // Two logins with two transport outcomes make four passes, each with its own log and record.
    for (const Login& l : kLogins) {
        SCOPED_TRACE(l.label);
        for (bool transportOk : {true, false}) {
            sbtest::CapturingLog log;
            // The checks below expect exactly one recorded call, so the calls of the previous pass
            // must go first.
            encryption->encryptCalls.clear();
            encryption->sessionIds.clear();
            protocol::CloudP2PAccountInfo given = account();
            // The failure applies to one request only: the second login's successful pass follows
            // the first login's failed one with nothing reset in between.
            if (!transportOk) fail();
            EXPECT_EQ(l.call(given), transportOk);
            protocol::CloudP2PAccountInfo expected = account();
            // For the cloud P2P login, i = 0 sets accessToken to enc(a) and i = 1 sets areaDomain
            // to enc(d); the other three fields keep their plain texts.
            for (std::size_t i = 0; i < l.tokens.size(); ++i) expected.*l.tokens[i] = "enc(" + l.enciphered[i] + ")";
            expectSame(given, expected);
            // Both texts go to the encryption object in one call. The size must hold before
            // element 0 is read, hence ASSERT.
            ASSERT_EQ(encryption->encryptCalls.size(), 1u);
            EXPECT_EQ(encryption->encryptCalls[0], l.enciphered);
            EXPECT_EQ(encryption->sessionIds, std::vector<std::string>{""});
            EXPECT_TRUE(log.contains("start of login p2p"));
            EXPECT_TRUE(log.contains(transportOk ? "end of login p2p true" : "end of login p2p false"));
            EXPECT_EQ(log.joined().find("enc("), std::string::npos) << "no token is logged";
        }
    }
}

// The login enciphers and serialises the record it was given, so the filter in mode and items
// still applies: the body shrinks from five keys to two, both with cipher texts.
TEST_F(CloudP2PComm, LoginKeepsTheCallersKeyFilterInTheBodySent) {
    protocol::CloudP2PAccountInfo given = account();
    given.mode = 1;
    given.items = {"accessToken", "userToken"};
    EXPECT_TRUE(svcbridge::CVelaConnectAccountLoginComm::request(given));
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body,
                                   R"~({" CloudP2PAccountInfo":{"accessToken":"enc(a)","userToken":"enc(u)"}})~"));
}

// Enciphering comes before sending, so if it fails no request goes out and the record keeps its
// plain texts. That differs from a failed transport, which leaves the cipher texts behind.
TEST_F(CloudP2PComm, LoginSendsNothingWhenEncipheringFails) {
    struct Case {
        const char* label;
        // A std::function, since two of the cases capture the fixture to reach its encryption
        // object and a plain function pointer couldn't hold them.
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"encryption refuses", [&] { encryption->fail = true; }},
        {"one text fewer back", [&] { encryption->dropOne = true; }},
        {"library not initialised", [] { svcbridge::ServiceBridgeUnInit(); }},
    };
    for (const Login& l : kLogins) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(l.label) + ": " + c.label);
            // Needed in each pass because the last case un-initialises the library; otherwise the
            // second login would meet that state instead of the fault its label names.
            useScriptedEncryption();
            // Both switches go off before arrange() turns one on, so that each pass has a single
            // cause of failure.
            encryption->fail = false;
            encryption->dropOne = false;
            // Clears earlier requests, so that the empty check below speaks for this login alone.
            transport->requests.clear();
            c.arrange();
            // Opened after arrange(), so anything logged while the library shuts down stays out of
            // the exact count of one line.
            sbtest::CapturingLog log;
            protocol::CloudP2PAccountInfo given = account();
            EXPECT_FALSE(l.call(given));
            EXPECT_TRUE(requests().empty());
            expectSame(given, account());
            ASSERT_EQ(log.lines().size(), 1u) << log.joined();
            EXPECT_EQ(log.lines()[0].level, Keel::details::LogLevel::Error);
            // All three causes give this same message, so the log alone doesn't tell them apart.
            EXPECT_EQ(log.lines()[0].message, "AESEncryption failed!");
        }
    }
}

// A reader hands over its three texts together and in a fixed order. The results come back as a
// list, so the order decides which plain text lands in which field.
TEST_F(CloudP2PComm, ReadersDecipherTheirFieldsInOneCall) {
    for (const Reader& r : kReaders) {
        SCOPED_TRACE(r.label);
        encryption->decryptCalls.clear();
        encryption->sessionIds.clear();
        protocol::CloudP2PAccountResultData accountData;
        protocol::CloudP2PConfigs configs;
        // Supplies just the data part of the reply; the table's text has no envelope.
        replyData(r.data);
        EXPECT_TRUE(r.call(accountData, configs));
        ASSERT_EQ(encryption->decryptCalls.size(), 1u);
        EXPECT_EQ(encryption->decryptCalls[0], r.deciphered);
        EXPECT_EQ(encryption->sessionIds, std::vector<std::string>{""});
    }
}

// The reply has been parsed into the record by the time deciphering fails, so the caller gets
// false and a record full of cipher texts. The return value must be checked before any field is
// used.
TEST_F(CloudP2PComm, ReaderFailsAndKeepsTheCipherTextsWhenDecipheringFails) {
    for (bool drop : {false, true}) {
        for (const Reader& r : kReaders) {
            SCOPED_TRACE(std::string(r.label) + (drop ? ": one text fewer back" : ": decryption refuses"));
            // Exactly one switch is on in each pass: either the object refuses, or it returns two
            // texts for the three it was given. The reader has to treat a short list as a failure
            // too.
            encryption->fail = !drop;
            encryption->dropOne = drop;
            sbtest::CapturingLog log;
            protocol::CloudP2PAccountResultData accountData;
            protocol::CloudP2PConfigs configs;
            replyData(r.data);
            EXPECT_FALSE(r.call(accountData, configs));
            ASSERT_EQ(log.lines().size(), 1u) << log.joined();
            EXPECT_EQ(log.lines()[0].level, Keel::details::LogLevel::Error);
            EXPECT_EQ(log.lines()[0].message, "AESDecryption failed!");
            // Compares addresses, not text. That works because the table rows hold the very
            // pointer that the constant does.
            if (r.data == kEncipheredConfigs) {
                EXPECT_EQ(configs.appKey, "enc(k)");
                EXPECT_EQ(configs.pushSecret, "enc(p)");
            } else {
                EXPECT_EQ(accountData.CloudP2PAccountResult.name, "enc(n)");
                EXPECT_EQ(accountData.CloudP2PAccountResult.accessToken, "enc(t)");
            }
        }
    }
}

// A failed transport or parse ends the call before deciphering, so the encryption object is never
// asked. Unlike a failed deciphering, it leaves the caller's earlier values in place.
TEST_F(CloudP2PComm, ReaderSkipsDecipheringWhenTheReplyFails) {
    for (const Reader& r : kReaders) {
        SCOPED_TRACE(r.label);
        encryption->decryptCalls.clear();
        protocol::CloudP2PAccountResultData accountData;
        protocol::CloudP2PConfigs configs;
        // Both records get a marker, as each reader fills only one of them and the checks run on
        // both.
        configs.appKey = "kept";
        accountData.CloudP2PAccountResult.name = "kept";
        fail();
        EXPECT_FALSE(r.call(accountData, configs));
        reply("no JSON");
        EXPECT_FALSE(r.call(accountData, configs));
        EXPECT_TRUE(encryption->decryptCalls.empty());
        EXPECT_EQ(configs.appKey, "kept");
        EXPECT_EQ(accountData.CloudP2PAccountResult.name, "kept");
    }
}

// A missing account member isn't an error: the record takes its defaults, and three empty texts
// still go to the encryption object in one call.
TEST_F(CloudP2PComm, AccountReplyWithoutTheAccountDeciphersEmptyTexts) {
    protocol::CloudP2PAccountResultData accountData;
    replyData("{}");
    EXPECT_TRUE(svcbridge::CGetCloudP2PAccountComm::request(accountData));
    ASSERT_EQ(encryption->decryptCalls.size(), 1u);
    EXPECT_EQ(encryption->decryptCalls[0], (std::vector<std::string>{"", "", ""}));
}

// The outcome is logged at Info level even when the transport fails; the word at the end of the
// message is the result.
TEST_F(CloudP2PComm, FeedbackLogsAFailedTransport) {
    protocol::TPXFeedbackInfo feedback;
    protocol::TPXFeedbackInfoResponseData answer;
    sbtest::CapturingLog log;
    fail();
    EXPECT_FALSE(svcbridge::CTPXFeedbackInfoComm::request(feedback, answer));
    // Must hold before the first line is read, because indexing an empty list would be undefined.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, Keel::details::LogLevel::Info);
    EXPECT_EQ(log.lines()[0].message, "end of TPX FeedBack false");
}

// The space becomes %20 and the slash %2F, so the id stays a single segment between devices and
// userCheck.
TEST_F(CloudP2PComm, DeviceIdsOutsideTheGuidFormArePercentEncoded) {
    EXPECT_TRUE(svcbridge::CCloudP2PUserCheck::request("a b/c"));
    EXPECT_EQ(last().params.url, "/vireo/v1/deviceManagement/devices/a%20b%2Fc/userCheck");
}
