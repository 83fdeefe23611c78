#pragma once
// Runs a table of request functions against the recording transport: what each function sends (path,
// method code, timeout, flag, query, headers, body as JSON) and what its successful reply fills in,
// and on request how it fares when the transport fails, when the reply is no JSON, when the library
// is not initialised, and under a set of reply rules.
//
//   runTable({
//       {"label", [&] { return svcbridge::CSomeComm::request(out, in); }, "/path", 2, R"({"in":{}})",
//        reads(R"({"out":{"x":1}})", [&] { EXPECT_EQ(out.out.x, 1); })},
//       {"command", [&] { return svcbridge::CSomeComm::send(in); }, "/path", 1, "", command().timeout(60000)},
//   }, kFailurePaths);
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/TestSupport.h"

namespace sbtest {

// What a request returns for one scripted reply, and whether the caller's record took that reply.
struct Outcome {
    bool result;
    bool filled;
};

// Everything one row expects beyond its path, method and body: the successful reply and what it fills
// in, whether the function reads its reply, and the timeout, flag, query and headers it sends.
// A plain text converts to an expectation with that reply; the setters chain:
// reads(data, check).timeout(30000).
class Expect {
public:
    enum class Reads { unsaid, reply, nothing };

    Expect() = default;
    // Not explicit: a row may give its reply text alone.
    Expect(const char* replyText) : m_reply(replyText) {}
    Expect(std::string replyText) : m_reply(std::move(replyText)) {}

    // The successful reply: the envelope's "data", or the whole body in a table run with kWholeReply.
    Expect& reply(std::string text) { m_reply = std::move(text); return *this; }
    // Checks what the successful reply filled in; runs right after the successful call.
    Expect& check(std::function<void()> filled) { m_check = std::move(filled); return *this; }
    Expect& timeout(int ms) { m_timeout = ms; return *this; }
    // Both flags at once: the request descriptor's own and the int handed to the transport.
    Expect& flag(int value) { m_flag = value; m_transportFlag = value; return *this; }
    Expect& requestFlag(int value) { m_flag = value; return *this; }
    Expect& transportFlag(int value) { m_transportFlag = value; return *this; }
    Expect& query(std::map<std::string, std::string> expected) { m_query = std::move(expected); return *this; }
    Expect& headers(std::map<std::string, std::string> expected) { m_headers = std::move(expected); return *this; }
    // The result of the successful exchange (true unless said otherwise).
    Expect& returns(bool result) { m_result = result; return *this; }
    // Three more replies: a failed transport that still hands back a valid envelope whose empty "data"
    // replaces the caller's record, a successful exchange with a body that is no JSON, and one with an
    // empty body. `filled` tells whether the last call's record took the reply.
    Expect& rules(std::function<bool()> filled, Outcome transportFailedWithEnvelope, Outcome invalidJson,
                  Outcome emptyBody) {
        m_filled = std::move(filled);
        m_rules = {transportFailedWithEnvelope, invalidJson, emptyBody};
        return *this;
    }

    Expect& readsReply(bool reads) { m_reads = reads ? Reads::reply : Reads::nothing; return *this; }

    const std::string& replyText() const { return m_reply; }
    const std::function<void()>& checkFilled() const { return m_check; }
    int timeoutMs() const { return m_timeout; }
    int flagValue() const { return m_flag; }
    int transportFlagValue() const { return m_transportFlag; }
    const std::map<std::string, std::string>& expectedQuery() const { return m_query; }
    const std::map<std::string, std::string>& expectedHeaders() const { return m_headers; }
    bool result() const { return m_result; }
    Reads readsKind() const { return m_reads; }
    const std::function<bool()>& filledProbe() const { return m_filled; }
    const std::vector<Outcome>& replyRules() const { return m_rules; }

private:
    std::string m_reply = "{}";
    std::function<void()> m_check;
    int m_timeout = 15000;
    int m_flag = 1;
    int m_transportFlag = 1;
    std::map<std::string, std::string> m_query;
    std::map<std::string, std::string> m_headers;
    bool m_result = true;
    Reads m_reads = Reads::unsaid;
    std::function<bool()> m_filled;
    std::vector<Outcome> m_rules;
};

// A function that reads its reply: a reply that is no JSON makes it fail.
inline Expect reads(std::string data = "{}", std::function<void()> check = nullptr) {
    return Expect(std::move(data)).check(std::move(check)).readsReply(true);
}
// A command: it reads no reply, its result is the transport's.
inline Expect command(std::string reply = "{}") { return Expect(std::move(reply)).readsReply(false); }

// One request function of a table.
struct RequestCase {
    const char* label;
    std::function<bool()> call;  // runs the request (and may check the record it filled itself)
    std::string path;
    int method;
    std::string body;  // the expected body as JSON; empty: no body at all
    Expect expect = {};
};

// What a table runs besides each row's successful exchange.
enum TableOptions : unsigned {
    // After every row: a transport failure gives false, a reply that is no JSON gives false for a
    // function that reads its reply and true for a command; after the table: without the library
    // every function gives false and sends nothing. Each row must say reads(...) or command().
    kFailurePaths = 1u << 0,
    // A row's reply is the whole body played back, not the envelope's "data".
    kWholeReply = 1u << 1,
    // The table runs with the scripted encryption object.
    kScriptedEncryption = 1u << 2,
};

class RequestTableTest : public TransportTest {
protected:
    void runTable(const std::vector<RequestCase>& cases, unsigned options = 0) {
        if (options & kScriptedEncryption) useScriptedEncryption();
        for (const RequestCase& c : cases) {
            SCOPED_TRACE(c.label);
            runRow(c, options);
        }
        if (options & kFailurePaths) {
            std::vector<std::function<bool()>> calls;
            std::vector<std::string> labels;
            for (const RequestCase& c : cases) {
                calls.push_back(c.call);
                labels.push_back(c.label);
            }
            expectNothingSentWithoutLibrary(calls, labels);
        }
    }

    // Shuts the library down: then every call returns false and nothing reaches the transport.
    void expectNothingSentWithoutLibrary(const std::vector<std::function<bool()>>& calls,
                                         const std::vector<std::string>& labels = {}) {
        svcbridge::ServiceBridgeUnInit();
        const std::size_t before = requests().size();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE(i < labels.size() ? labels[i] + " without initialisation" : std::to_string(i));
            EXPECT_FALSE(calls[i]());
        }
        EXPECT_EQ(requests().size(), before);
    }

    // Checks one request sent against a row's path, method, body and expectation.
    static void expectSent(const RecordedRequest& sent, const std::string& path, int method, const std::string& body,
                           const Expect& expect) {
        const svcbridge::RequestParams& p = sent.params;
        EXPECT_EQ(p.url, path);
        EXPECT_EQ(p.method, method);
        EXPECT_EQ(p.timeout, expect.timeoutMs());
        EXPECT_EQ(p.query, expect.expectedQuery());
        EXPECT_EQ(p.headers, expect.expectedHeaders());
        EXPECT_EQ(p.flag, expect.flagValue());
        EXPECT_EQ(sent.flag, expect.transportFlagValue());
        if (body.empty()) {
            EXPECT_EQ(p.body, "");
        } else {
            EXPECT_TRUE(JsonEquals(p.body, body));
        }
    }

private:
    void runRow(const RequestCase& c, unsigned options) {
        const Expect& e = c.expect;
        transport->replies.clear();
        const std::size_t before = requests().size();
        if (options & kWholeReply) {
            reply(e.replyText());
        } else {
            replyData(e.replyText());
        }
        EXPECT_EQ(c.call(), e.result());
        ASSERT_EQ(requests().size(), before + 1);
        expectSent(requests()[before], c.path, c.method, c.body, e);
        if (e.checkFilled()) e.checkFilled()();

        if (options & kFailurePaths) {
            if (e.readsKind() == Expect::Reads::unsaid) {
                ADD_FAILURE() << "the row does not say whether the function reads its reply";
            } else {
                fail();
                EXPECT_FALSE(c.call()) << "transport failure";
                reply("this is no JSON");
                EXPECT_EQ(c.call(), e.readsKind() == Expect::Reads::nothing) << "reply that is no JSON";
            }
        }

        const std::vector<Outcome>& rules = e.replyRules();
        if (!rules.empty()) {
            const char* const what[] = {"transport failed, envelope in the body", "body is no JSON", "empty body"};
            for (std::size_t i = 0; i < rules.size(); ++i) {
                SCOPED_TRACE(what[i]);
                if (i == 0) failWithBody(envelope("{}"));
                if (i == 1) reply("<html>busy</html>");
                if (i == 2) reply("");
                EXPECT_EQ(c.call(), rules[i].result);
                EXPECT_EQ(e.filledProbe()(), rules[i].filled);
            }
        }
    }
};

// Where the log lines written while it lives came from: source file and class of the operation.
class LogLocations {
public:
    struct Location {
        std::string file;
        std::string className;
    };
    LogLocations() {
        m_id = Keel::CSingleton<Keel::details::CLog>::Instance().addListener(
            [this](Keel::details::LogLevel, const std::string&, const log4cxx::spi::LocationInfo& where) {
                m_locations.push_back(Location{where.getFileName(), where.getClassName()});
            });
    }
    ~LogLocations() { Keel::CSingleton<Keel::details::CLog>::Instance().removeListener(m_id); }
    const std::vector<Location>& locations() const { return m_locations; }

private:
    std::vector<Location> m_locations;
    int m_id = 0;
};

// The body a record travels in: its own written object under the root key the row names.
template <class T>
std::string underRoot(const char* root, const T& record) {
    return std::string("{\"") + root + "\":" + writeJson(record) + "}";
}


}  // namespace sbtest
