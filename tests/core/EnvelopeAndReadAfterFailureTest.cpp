// The request road's reads into the caller's envelope, and of whatever body an exchange left into a
// record, an empty body counting as a failed parse.
#include "Application/Core/ServiceRequest.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace afterfailure {
struct Answer : protocol::IReturnData {
    std::string value = "marker";
    PROTOCOL_RECORD(Answer)
};
PROTOCOL_REPLY_SCHEMA(Answer) { return {key("value", &Self::value)}; }
}  // namespace afterfailure

using afterfailure::Answer;

namespace {
struct Case {
    const char* label;
    bool transportOk;
    const char* body;
    bool result;
    const char* value;  // what the record (or the envelope's message) holds afterwards
};

const Case kCases[] = {
    {"answer with a failing code", true, R"({"code":"5-5","msg":"v","data":{"value":"v"}})", true, "v"},
    {"empty body", true, "", false, "marker"},
    {"no JSON", true, "<html>", false, "marker"},
    {"failed with an answer", false, R"({"msg":"late","data":{"value":"late"}})", false, "late"},
    {"failed without a body", false, "", false, "marker"},
};
}  // namespace

class ReadAfterFailure : public sbtest::TransportTest {
protected:
    void script(const Case& c) {
        if (c.transportOk) {
            reply(c.body);
        } else {
            failWithBody(c.body);
        }
    }
};

TEST_F(ReadAfterFailure, RecordTakesAnyParsedBodyButOnlyAGoodExchangeIsTrue) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        script(c);
        Answer out;
        EXPECT_EQ(svcbridge::ServiceRequest("/p", svcbridge::kMethodGet).fetchEvenOnFailure(out), c.result);
        EXPECT_EQ(out.value, c.value);
    }
}

TEST_F(ReadAfterFailure, CallersEnvelopeTakesCodeMessageAndDataOfAGoodExchange) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        script(c);
        auto data = std::make_shared<Answer>();
        protocol::ReturnData envelope(data);
        envelope.msg = "marker";
        EXPECT_EQ(svcbridge::ServiceRequest("/p", svcbridge::kMethodSet).fetchEnvelope(envelope), c.result);
        const char* expected = c.transportOk ? c.value : "marker";  // a failed exchange leaves it
        EXPECT_EQ(envelope.msg, expected);
        EXPECT_EQ(data->value, expected);
    }
    // An envelope without a record reads code and message only.
    reply(R"({"code":"1-2","data":{"value":"v"}})");
    protocol::ReturnData bare;
    EXPECT_TRUE(svcbridge::ServiceRequest("/p", svcbridge::kMethodSet).fetchEnvelope(bare));
    EXPECT_EQ(bare.code, Keel::Error::ErrorCode(1, 2));
}
