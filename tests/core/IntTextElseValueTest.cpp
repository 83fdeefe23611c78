// An integer read from a non-empty text as a decimal number, else from the value's integer form.
#include <climits>

#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {

struct Count : protocol::IInboundData {
    // No case that supplies n expects -7, so a key left unread can be told from null or bad text,
    // which store 0.
    int n = -7;
    PROTOCOL_INBOUND_RECORD(Count)
};

PROTOCOL_INBOUND_SCHEMA(Count, "count") { return {key("n", &Self::n).ints(IntRead::TextElseValue)}; }

struct Case {
    const char* json;
    int n;
};

}  // namespace

TEST(IntTextElseValue, TextAsDecimalElseIntegerValue) {
    // Text is read up to its first unfit character and held to the int range: "  -4x" gives -4,
    // while "x5" has no leading number and gives 0.
    const Case cases[] = {
        {R"({"n":"12"})", 12},
        {R"({"n":"  -4x"})", -4},
        {R"({"n":"x5"})", 0},
        {R"({"n":""})", 0},
        {R"({"n":3.7})", 3},
        {R"({"n":true})", 1},
        {R"({"n":null})", 0},
        {R"({"n":"99999999999"})", INT_MAX},
        {R"({"n":"-99999999999"})", INT_MIN},
        {R"({"n":1e12})", INT_MAX},
        {R"({})", -7},
    };
    for (const Case& c : cases) {
        Count r;
        sbtest::readJson(r, c.json);
        EXPECT_EQ(r.n, c.n) << c.json;
    }
    Count r;
    sbtest::readJson(r, R"({"n":"4"})");
    // The option affects reading only: text "4" goes back out as a number.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(r), R"({"n":4})"));
}
