// The pass-through reply read whenever the transport left a body, also after a failed exchange.
#include "Application/Core/PassThrough.h"
#include "support/TestSupport.h"

namespace {

// Checks that a reply body is read even when the exchange failed, while the result is true only if
// the exchange succeeded and the body parsed. Each case marks the output, prepares the transport's
// answer and then calls run, which sends a new request and reads into the shared out member.
class PassThroughReplyEvenOnFailure : public sbtest::TransportTest {
protected:
    bool run() {
        return svcbridge::KorvaPassThrough("d1", svcbridge::PathForm::Public, svcbridge::korvaRequest("GET /x"))
            .fetchReplyEvenOnFailure(out);
    }
    protocol::KorvaPassThroughRspData out;
    const std::string answer = R"({"korvaPassThroughRsp":{"outBuffer":"o","statusBuffer":"s"}})";
};

TEST_F(PassThroughReplyEvenOnFailure, ResultNeedsExchangeAndParseWhileAnyParsedBodyIsRead) {
    struct Case {
        const char* label;
        bool transportOk;
        std::string body;
        bool result;
        std::string outBuffer;  // afterwards
    };
    const Case cases[] = {
        {"exchange and envelope", true, sbtest::envelope(answer), true, "o"},
        {"failed exchange with an envelope", false, sbtest::envelope(answer), false, "o"},
        {"failed exchange without a body", false, "", false, "before"},
        {"body that is no JSON", true, "<html>", false, "before"},
        {"empty body", true, "", false, "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The output is shared by all cases, so it is marked anew each time; otherwise the "o" of
        // an earlier case would hide whether this body was read.
        out.korvaPassThroughRsp.outBuffer = "before";
        if (c.transportOk) {
            reply(c.body);
        } else {
            failWithBody(c.body);
        }
        EXPECT_EQ(run(), c.result);
        EXPECT_EQ(out.korvaPassThroughRsp.outBuffer, c.outBuffer);
    }
}

}  // namespace
