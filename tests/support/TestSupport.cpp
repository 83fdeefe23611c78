/*
 * Plays the outside world for the library under test and compares what comes out. The transport
 * and encryption doubles are given to the library at initialisation but keep their scripts and
 * recordings in state objects that the fixture holds too, so a test queues replies first, makes
 * its call and then reads what was recorded. Log capture works through a listener that lives as
 * long as its object. The JSON helpers parse both texts and walk the trees side by side, reporting
 * the first difference with its path.
 */
#include "support/TestSupport.h"

#include <cjson/cJSON.h>

#include <sstream>

namespace sbtest {

bool RecordingTransport::request(svcbridge::RspInfos& rsp, const svcbridge::RequestParams& params, int flag) {
    // Recorded before a reply is chosen, so failed exchanges count as sent too.
    m_state->requests.push_back(RecordedRequest{params, flag});
    ScriptedReply next;
    // The responder goes first; when it declines, the queue is used in order. With neither, the
    // request succeeds and `rsp` stays untouched.
    if (m_state->responder && m_state->responder(params, next)) {
        // answered by the responder
    } else if (m_state->replies.empty()) {
        return true;
    } else {
        next = std::move(m_state->replies.front());
        m_state->replies.pop_front();
    }
    if (!next.ok) {
        Keel::Error::SetLastError(next.error);
        // The response is handed over on failure as well, so a test can see what the library does
        // with a body that comes with a false result.
        rsp = next.rsp;
        return false;
    }
    rsp = next.rsp;
    return true;
}

bool ScriptedEncryption::AESEncryption(std::vector<std::string>& out, const std::vector<std::string>& in,
                                       const std::string& sid) {
    m_state->encryptCalls.push_back(in);
    m_state->sessionIds.push_back(sid);
    // Cleared before the scripted failure, so a failing call never leaves old texts in `out`.
    out.clear();
    if (m_state->fail) return false;
    for (const std::string& text : in) out.push_back("enc(" + text + ")");
    // Returns success with one text too few: two inputs give one output, which lets a test see how
    // a wrong count is handled.
    if (m_state->dropOne && !out.empty()) out.pop_back();
    return true;
}

bool ScriptedEncryption::AESDecryption(std::vector<std::string>& out, const std::vector<std::string>& in,
                                       const std::string& sid) {
    m_state->decryptCalls.push_back(in);
    m_state->sessionIds.push_back(sid);
    out.clear();
    if (m_state->fail) return false;
    for (const std::string& text : in) {
        // Undoes the wrapping of the encryption double: "enc(abc)" has 8 characters, and 3 of them
        // from position 4 give "abc". A text without the wrapping, such as "abc", becomes
        // "dec(abc)", so the test can tell it went through here.
        bool wrapped = text.size() >= 5 && text.compare(0, 4, "enc(") == 0 && text.back() == ')';
        out.push_back(wrapped ? text.substr(4, text.size() - 5) : "dec(" + text + ")");
    }
    if (m_state->dropOne && !out.empty()) out.pop_back();
    return true;
}

void TransportTest::SetUp() {
    // Ends an initialisation that an earlier test may have left, so the one below starts anew with
    // this fixture's transport.
    svcbridge::ServiceBridgeUnInit();
    svcbridge::ServiceBridgeInitParams params;
    params.transport = new RecordingTransport(transport);
    ASSERT_TRUE(svcbridge::ServiceBridgeInit(params));
}

void TransportTest::TearDown() { svcbridge::ServiceBridgeUnInit(); }

void TransportTest::useScriptedEncryption() {
    svcbridge::ServiceBridgeUnInit();
    // Reset after the shutdown, so the count starts at zero for the transport created next.
    // Requests and replies already in the shared state are kept.
    transport->destroyed = 0;
    svcbridge::ServiceBridgeInitParams params;
    params.transport = new RecordingTransport(transport);
    params.encryption = new ScriptedEncryption(encryption);
    ASSERT_TRUE(svcbridge::ServiceBridgeInit(params));
}

void TransportTest::reply(const std::string& body, std::map<std::string, std::string> headers) {
    ScriptedReply r;
    r.rsp.body = body;
    r.rsp.headers = std::move(headers);
    // Replies queue up, so several calls in a row script several exchanges, one reply each.
    transport->replies.push_back(std::move(r));
}

void TransportTest::replyData(const std::string& dataJson, const std::string& code) {
    reply(envelope(dataJson, code));
}

void TransportTest::fail(Keel::Error::ErrorCode error) {
    ScriptedReply r;
    r.ok = false;
    r.error = error;
    transport->replies.push_back(std::move(r));
}

void TransportTest::failWithBody(const std::string& body, std::map<std::string, std::string> headers) {
    ScriptedReply r;
    r.ok = false;
    r.rsp.body = body;
    r.rsp.headers = std::move(headers);
    // A fixed error that a test can look for after the failed call.
    r.error = Keel::Error::ErrorCode(7, 9);
    transport->replies.push_back(std::move(r));
}

const RecordedRequest& TransportTest::last() const {
    // ADD_FAILURE does not stop the test, so the caller still needs a valid reference to go on
    // with.
    static const RecordedRequest none;
    if (transport->requests.empty()) {
        ADD_FAILURE() << "no request was sent";
        return none;
    }
    return transport->requests.back();
}

CapturingLog::CapturingLog() {
    // The listener holds `this`, so the object must stay at its address until the destructor has
    // removed the listener.
    m_id = Keel::CSingleton<Keel::details::CLog>::Instance().addListener(
        [this](Keel::details::LogLevel level, const std::string& message, const log4cxx::spi::LocationInfo& location) {
            m_lines.push_back(Line{level, message, location.getMethodName()});
        });
}

CapturingLog::~CapturingLog() { Keel::CSingleton<Keel::details::CLog>::Instance().removeListener(m_id); }

bool CapturingLog::contains(const std::string& text) const {
    for (const Line& line : m_lines) {
        if (line.message.find(text) != std::string::npos) return true;
    }
    return false;
}

std::string CapturingLog::joined() const {
    std::string all;
    for (const Line& line : m_lines) all += line.message + "\n";
    return all;
}

namespace {
// Compares members pairwise in their order, so {"a":1,"b":2} differs from {"b":2,"a":1} at the
// first key. Stops at the first difference and describes it in `why`.
bool sameTree(const cJSON* a, const cJSON* b, const std::string& path, std::string& why) {
    // The low byte holds the kind of the value; the bits above are cJSON's ownership flags, which
    // say nothing about the content.
    if ((a->type & 0xFF) != (b->type & 0xFF)) {
        why = path + ": types differ";
        return false;
    }
    // Compared exactly, but as doubles: integers past 2^53 that round to the same double count as
    // equal. The message prints six decimals, so two tiny numbers that differ may look alike in
    // it.
    if (cJSON_IsNumber(a) && a->valuedouble != b->valuedouble) {
        why = path + ": " + std::to_string(a->valuedouble) + " != " + std::to_string(b->valuedouble);
        return false;
    }
    if (cJSON_IsString(a) && std::string(a->valuestring) != b->valuestring) {
        why = path + ": \"" + a->valuestring + "\" != \"" + b->valuestring + "\"";
        return false;
    }
    const cJSON* ca = a->child;
    const cJSON* cb = b->child;
    int index = 0;
    for (; ca != nullptr && cb != nullptr; ca = ca->next, cb = cb->next, ++index) {
        // Object members add their key to the path and array elements their index, as in
        // "/list/0".
        std::string sub = path + "/" + (ca->string != nullptr ? std::string(ca->string) : std::to_string(index));
        if ((ca->string == nullptr) != (cb->string == nullptr) ||
            (ca->string != nullptr && std::string(ca->string) != cb->string)) {
            why = path + ": key " + (ca->string ? ca->string : "?") + " where " + (cb->string ? cb->string : "?") +
                  " was expected";
            return false;
        }
        if (!sameTree(ca, cb, sub, why)) return false;
    }
    // The loop ends when either side runs out, so at most one pointer is left: in `a` it is a
    // member too many, in `b` one that is lacking.
    if (ca != nullptr || cb != nullptr) {
        why = path + ": " + (ca != nullptr ? "extra member " + std::string(ca->string ? ca->string : "")
                                           : "missing member " + std::string(cb->string ? cb->string : ""));
        return false;
    }
    return true;
}
}  // namespace

// Nothing is escaped here: `dataJson` must be a complete JSON value and `code` free of quotes.
std::string envelope(const std::string& dataJson, const std::string& code) {
    return "{\"code\":\"" + code + "\",\"msg\":\"\",\"data\":" + dataJson + "}";
}

::testing::AssertionResult JsonEquals(const std::string& actual, const std::string& expected) {
    cJSON* a = cJSON_Parse(actual.c_str());
    cJSON* e = cJSON_Parse(expected.c_str());
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    std::string why;
    if (a == nullptr) {
        result = ::testing::AssertionFailure() << "actual is no JSON: " << actual;
    } else if (e == nullptr) {
        result = ::testing::AssertionFailure() << "expected is no JSON: " << expected;
    } else if (!sameTree(a, e, "", why)) {
        result = ::testing::AssertionFailure() << why << "\nactual:   " << actual << "\nexpected: " << expected;
    }
    // Both trees are freed at this single exit whatever the result; cJSON_Delete accepts the null
    // of a text that did not parse.
    cJSON_Delete(a);
    cJSON_Delete(e);
    return result;
}

// Takes over the tree, which the caller must not use afterwards. A null tree gives the text
// "null", a failed print an empty text.
std::string printAndDelete(cJSON* tree) {
    if (tree == nullptr) return "null";
    char* text = cJSON_PrintUnformatted(tree);
    std::string result = text != nullptr ? text : "";
    cJSON_free(text);
    cJSON_Delete(tree);
    return result;
}

// The failure is noted but the test goes on, so callers must cope with null. A tree that is
// returned belongs to the caller, who ends it with deleteTree() or printAndDelete().
cJSON* parseOrFail(const std::string& json) {
    cJSON* tree = cJSON_Parse(json.c_str());
    if (tree == nullptr) ADD_FAILURE() << "test JSON does not parse: " << json;
    return tree;
}

void deleteTree(cJSON* tree) { cJSON_Delete(tree); }

}  // namespace sbtest
