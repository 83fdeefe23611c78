// A double member read through fromInt() takes the item's integer value; its list elements too.
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {
// Reads the same kinds of JSON value into doubles with and without the option and compares the
// results. The option changes only how a value is taken from JSON; writing still gives plain
// numbers.
struct IntValuedNumbers : protocol::IReturnData {
    double flag = 0.0;
    std::vector<double> counts;
    double plain = 0.0;
    PROTOCOL_RECORD(IntValuedNumbers)
};
PROTOCOL_REPLY_SCHEMA(IntValuedNumbers) {
    return {
        key("flag", &Self::flag).fromInt(),
        key("counts", &Self::counts).fromInt(),
        key("plain", &Self::plain),
    };
}
}  // namespace

TEST(DoubleFromIntValue, TakesTheIntegerValueAndWritesANumber) {
    // The fraction is cut towards zero (-2.7 gives -2) and values beyond the int range stop at its
    // limits. true counts as 1, while a text, null or an object gives 0.
    struct Case {
        const char* value;
        double expected;
    } cases[] = {
        {"1.9", 1.0}, {"-2.7", -2.0}, {"true", 1.0}, {"false", 0.0}, {R"("1")", 0.0}, {"null", 0.0},
        {"1e300", 2147483647.0}, {"-1e300", -2147483648.0}, {"{}", 0.0},
    };
    for (const Case& c : cases) {
        IntValuedNumbers r;
        // Starts from 5 so that an expected 0 proves the member was overwritten, not skipped.
        r.flag = 5.0;
        sbtest::readJson(r, std::string(R"({"flag":)") + c.value + R"(,"plain":)" + c.value + "}");
        EXPECT_EQ(r.flag, c.expected) << c.value;
    }
    IntValuedNumbers r;
    sbtest::readJson(r, R"({"flag":true,"counts":[2.5,true,"3"],"plain":2.5})");
    // Element by element: 2.5 becomes 2, true becomes 1 and the text "3" becomes 0, so no element
    // is dropped.
    EXPECT_EQ(r.counts, (std::vector<double>{2.0, 1.0, 0.0}));
    EXPECT_EQ(r.plain, 2.5);  // without the option a double keeps its fraction
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(r), R"({"flag":1,"counts":[2,1,0],"plain":2.5})"));
}
