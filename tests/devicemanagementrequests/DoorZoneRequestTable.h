#pragma once
// Request tables for the door, zone, partition, relay, synchronisation, task, upgrade, lane
// controller, radar and guard requests: what each request sends, and how each reads its reply.
#include <functional>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace doorzonetest {

constexpr const char* kPublic = "/vireo/v1/deviceManagement/devices/";
constexpr const char* kInternal = "/vireo/v1/internal/deviceManagement/devices/";
constexpr const char* kDevice = "7c9e6679-7425-40de-944b-e07fc1f90ae7";  // sent unchanged

struct RequestCase {
    const char* label;
    std::string replyData;       // "data" of the scripted envelope
    std::function<bool()> call;  // runs the request and checks what it filled in
    std::string path;
    int method;
    std::string body;  // expected JSON body; empty: no body at all
    int timeout = 15000;
};

// How a request treats its reply, as seen through `call` (true when it returned true, `filled`
// telling whether the caller's record took the reply's data).
struct Outcome {
    bool result;
    bool filled;
};

struct ReplyRuleCase {
    const char* label;
    // Runs the request on a record holding a marker value; `filled` tells whether the reply replaced it.
    std::function<bool(bool& filled)> call;
    Outcome transportFailedWithEnvelope;
    Outcome invalidJson;
    Outcome emptyBody;
};

class RequestTableTest : public sbtest::TransportTest {
protected:
    // A transport failure that still hands back a body.
    void failWithBody(const std::string& body) {
        sbtest::ScriptedReply r;
        r.ok = false;
        r.rsp.body = body;
        r.error = Keel::Error::ErrorCode(7, 9);
        transport->replies.push_back(std::move(r));
    }

    void runTable(const std::vector<RequestCase>& cases) {
        for (const RequestCase& c : cases) {
            SCOPED_TRACE(c.label);
            std::size_t before = requests().size();
            replyData(c.replyData);
            EXPECT_TRUE(c.call());
            ASSERT_EQ(requests().size(), before + 1);
            const svcbridge::RequestParams& p = last().params;
            EXPECT_EQ(p.url, c.path);
            EXPECT_EQ(p.method, c.method);
            EXPECT_EQ(p.timeout, c.timeout);
            EXPECT_TRUE(p.query.empty());
            EXPECT_TRUE(p.headers.empty());
            EXPECT_EQ(last().flag, 1);
            if (c.body.empty()) {
                EXPECT_EQ(p.body, "");
            } else {
                EXPECT_TRUE(sbtest::JsonEquals(p.body, c.body));
            }
        }
    }

    // Each case is run against three replies: a transport failure carrying a valid envelope (whose
    // empty data replaces the marker), a successful exchange with a body that is no JSON, and a
    // successful exchange with an empty body.
    void runReplyRules(const std::vector<ReplyRuleCase>& cases) {
        const std::string envelope = R"({"code":"0-0","msg":"","data":{}})";
        for (const ReplyRuleCase& c : cases) {
            SCOPED_TRACE(c.label);
            struct Step {
                const char* what;
                std::function<void()> script;
                Outcome expected;
            };
            const Step steps[] = {
                {"transport failed, envelope in the body", [&] { failWithBody(envelope); },
                 c.transportFailedWithEnvelope},
                {"body is no JSON", [&] { reply("<html>busy</html>"); }, c.invalidJson},
                {"empty body", [&] { reply(""); }, c.emptyBody},
            };
            for (const Step& s : steps) {
                SCOPED_TRACE(s.what);
                s.script();
                bool filled = false;
                EXPECT_EQ(c.call(filled), s.expected.result);
                EXPECT_EQ(filled, s.expected.filled);
            }
        }
    }
};

}  // namespace doorzonetest
