// The request road's read of a reply that may come with a failed exchange.
#include "Application/Core/ServiceRequest.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace whenpresent {
// Scripts one transport outcome per case and looks at two things separately: what the call returns
// and what the record holds afterwards. The default text "marker" shows whether the read touched
// the record at all.
struct Answer : protocol::IReturnData {
    std::string value = "marker";
    PROTOCOL_RECORD(Answer)
};
PROTOCOL_REPLY_SCHEMA(Answer) { return {key("value", &Self::value)}; }
}  // namespace whenpresent

using whenpresent::Answer;

class FetchWhenPresent : public sbtest::TransportTest {
protected:
    // Queues a reply that reports failure but still carries a body, so the read has something to
    // parse after a failed exchange.
    void failWithBody(const std::string& body) {
        sbtest::ScriptedReply r;
        r.ok = false;
        r.rsp.body = body;
        transport->replies.push_back(std::move(r));
    }
};

TEST_F(FetchWhenPresent, TrueOnlyWhenTheExchangeSucceededAndABodyParsed) {
    struct Case {
        const char* label;
        bool transportOk;
        const char* body;
        bool result;
        const char* value;
    };
    // The result and the record can disagree. An empty body after a good exchange returns true and
    // changes nothing, while a failed exchange returns false yet still fills the record with
    // "late". The reply's own code 5-5 does not make the call fail.
    const Case cases[] = {
        {"answer", true, R"({"code":"5-5","data":{"value":"v"}})", true, "v"},
        {"empty body", true, "", true, "marker"},
        {"no JSON", true, "<html>", false, "marker"},
        {"failed with an answer", false, R"({"data":{"value":"late"}})", false, "late"},
        {"failed without a body", false, "", false, "marker"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.transportOk) {
            reply(c.body);
        } else {
            failWithBody(c.body);
        }
        Answer out;
        EXPECT_EQ(svcbridge::ServiceRequest("/p", svcbridge::kMethodSet).fetchWhenPresent(out), c.result);
        EXPECT_EQ(out.value, c.value);
    }
}
