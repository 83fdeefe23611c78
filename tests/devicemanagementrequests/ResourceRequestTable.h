#pragma once
// A table of device-resource request functions with what each must send, run against the recording
// transport, and the failure paths that every reply-reading function shares.
#include <functional>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace resreq {

// What one call must hand to the transport.
struct Sent {
    Sent(std::string p, int m = 2, std::string b = std::string(), int t = 15000, int f = 1)
        : path(std::move(p)), method(m), body(std::move(b)), timeout(t), flag(f) {}
    std::string path;
    int method;
    std::string body;  // expected JSON body; empty: no body at all
    int timeout;
    int flag;
};

struct RequestCase {
    const char* label;
    std::string reply;           // whole reply body played back by the transport
    std::function<bool()> call;  // runs the request and checks the record it filled
    Sent sent;
    bool result = true;
};

// The envelope {"code": code, "msg": "", "data": data}.
inline std::string envelope(const std::string& data, const std::string& code = "0-0") {
    return R"({"code":")" + code + R"(","msg":"","data":)" + data + "}";
}

class ResourceRequestTest : public sbtest::TransportTest {
protected:
    void expectSent(const Sent& s) {
        const svcbridge::RequestParams& p = last().params;
        EXPECT_EQ(p.url, s.path);
        EXPECT_EQ(p.method, s.method);
        EXPECT_EQ(p.timeout, s.timeout);
        EXPECT_TRUE(p.query.empty());
        EXPECT_TRUE(p.headers.empty());
        EXPECT_EQ(last().flag, s.flag);
        if (s.body.empty()) {
            EXPECT_EQ(p.body, "");
        } else {
            EXPECT_TRUE(sbtest::JsonEquals(p.body, s.body));
        }
    }

    void runTable(const std::vector<RequestCase>& cases) {
        for (const RequestCase& c : cases) {
            SCOPED_TRACE(c.label);
            std::size_t before = requests().size();
            reply(c.reply);
            EXPECT_EQ(c.call(), c.result);
            ASSERT_EQ(requests().size(), before + 1);
            expectSent(c.sent);
        }
    }

    // Every call of `calls` returns false and sends nothing once the library is shut down.
    void expectNothingSentWhenUninitialised(const std::vector<std::function<bool()>>& calls) {
        svcbridge::ServiceBridgeUnInit();
        std::size_t before = requests().size();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FALSE(calls[i]());
        }
        EXPECT_EQ(requests().size(), before);
    }
};

}  // namespace resreq
