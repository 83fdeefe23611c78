#pragma once
// A table of device-management request functions run against the recording transport: what each
// sends (path, method code, timeout, flag, body), its result when the reply is read, when the
// transport fails, when the reply is no JSON and when the library is not initialised.
#include <functional>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace req4test {

struct RequestCase {
    const char* label;
    std::function<bool()> call;
    std::string path;
    int method;
    int timeout;
    std::string body;         // the expected body as JSON; empty: no body at all
    bool readsReply;          // false: a command whose result is the transport's alone
    std::string data = "{}";  // "data" of the successful reply
    std::function<void()> checkFilled = nullptr;  // checks what the successful reply filled in
};

class RequestTableTest : public sbtest::TransportTest {
protected:
    void runTable(const std::vector<RequestCase>& cases) {
        for (const RequestCase& c : cases) {
            SCOPED_TRACE(c.label);
            transport->requests.clear();
            transport->replies.clear();

            replyData(c.data);
            EXPECT_TRUE(c.call());
            ASSERT_EQ(requests().size(), 1u);
            const sbtest::RecordedRequest& sent = last();
            EXPECT_EQ(sent.params.url, c.path);
            EXPECT_EQ(sent.params.method, c.method);
            EXPECT_EQ(sent.params.timeout, c.timeout);
            EXPECT_TRUE(sent.params.query.empty());
            EXPECT_TRUE(sent.params.headers.empty());
            EXPECT_EQ(sent.params.flag, 1);
            EXPECT_EQ(sent.flag, 1);
            if (c.body.empty()) {
                EXPECT_EQ(sent.params.body, "");
            } else {
                EXPECT_TRUE(sbtest::JsonEquals(sent.params.body, c.body));
            }
            if (c.checkFilled) c.checkFilled();

            fail();
            EXPECT_FALSE(c.call()) << "transport failure";
            reply("this is no JSON");
            EXPECT_EQ(c.call(), !c.readsReply) << "reply that is no JSON";
        }
        svcbridge::ServiceBridgeUnInit();
        transport->requests.clear();
        for (const RequestCase& c : cases) EXPECT_FALSE(c.call()) << c.label << " without initialisation";
        EXPECT_TRUE(requests().empty());
    }
};

}  // namespace req4test
