#pragma once
// A table of framework request functions run against the recording transport: what each sends, what
// its reply fills in, and its result when the transport fails, the reply is no JSON or the library is
// not initialised.
#include <functional>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace fw1test {

struct RequestCase {
    const char* label;
    std::function<bool()> call;
    const char* path;
    int method;
    const char* body;        // the expected body as JSON; nullptr: an empty body
    bool readsReply;         // false: a command whose result is the transport's
    const char* data;        // "data" of the successful reply
    std::function<void()> checkFilled;  // checks the fields the successful reply filled in (may be empty)
};

class RequestTableTest : public sbtest::TransportTest {
protected:
    void runTable(const std::vector<RequestCase>& cases) {
        for (const RequestCase& c : cases) {
            SCOPED_TRACE(c.label);
            transport->requests.clear();
            transport->replies.clear();

            replyData(c.data != nullptr ? c.data : "{}");
            EXPECT_TRUE(c.call());
            ASSERT_EQ(requests().size(), 1u);
            const sbtest::RecordedRequest& sent = last();
            EXPECT_EQ(sent.params.url, c.path);
            EXPECT_EQ(sent.params.method, c.method);
            EXPECT_EQ(sent.params.timeout, 15000);
            EXPECT_TRUE(sent.params.query.empty());
            EXPECT_TRUE(sent.params.headers.empty());
            EXPECT_EQ(sent.params.flag, 1);
            EXPECT_EQ(sent.flag, 1);
            if (c.body != nullptr) {
                EXPECT_TRUE(sbtest::JsonEquals(sent.params.body, c.body));
            } else {
                EXPECT_EQ(sent.params.body, "");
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

}  // namespace fw1test
