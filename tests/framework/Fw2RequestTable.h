#pragma once
// A table of request functions with what each must send, run against the recording transport.
#include <functional>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace fw2test {

struct RequestCase {
    const char* label;
    std::string replyData;       // "data" of the scripted reply envelope
    std::function<bool()> call;  // runs the request and checks the record it filled
    std::string path;
    int method;
    std::string body;  // expected JSON body; empty: no body at all
    int timeout = 15000;
};

class RequestTableTest : public sbtest::TransportTest {
protected:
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
};

}  // namespace fw2test
