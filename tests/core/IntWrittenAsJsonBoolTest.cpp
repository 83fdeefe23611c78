// Integers read as the number they are and written as a JSON bool (non-zero: true).
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {
// flag and flags share the write option, once as a single value and once per element; plain has
// none and shows that the option stays with its key.
struct IntFlags : protocol::IReturnData {
    int flag = 0;
    std::vector<int> flags;
    int plain = 0;
    PROTOCOL_RECORD(IntFlags)
};
PROTOCOL_REPLY_SCHEMA(IntFlags) {
    return {
        key("flag", &Self::flag).numbers(NumWrite::JsonBool),
        key("flags", &Self::flags).numbers(NumWrite::JsonBool),
        key("plain", &Self::plain),
    };
}
}  // namespace

TEST(CodecIntWrittenAsJsonBool, ReadsTheIntegerValueAndWritesWhetherItIsNonZero) {
    struct Case {
        const char* json;
        int read;
        const char* written;
    };
    // The sign of the fraction does not matter, as the number is cut towards zero: -2.9 is stored
    // as -2 and written true, but 0.5 is stored as 0 and so written false. The last case also
    // shows that key names match without regard to case.
    const Case cases[] = {
        {R"({"flag":true})", 1, "true"},
        {R"({"flag":false})", 0, "false"},
        {R"({"flag":7})", 7, "true"},
        {R"({"flag":-2.9})", -2, "true"},
        {R"({"flag":0.5})", 0, "false"},
        {R"({"flag":"1"})", 0, "false"},
        {R"({"FLAG":1e12})", 2147483647, "true"},
    };
    for (const Case& c : cases) {
        IntFlags r;
        sbtest::readJson(r, c.json);
        EXPECT_EQ(r.flag, c.read) << c.json;
        EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(r),
                                       std::string(R"({"flag":)") + c.written + R"(,"flags":[],"plain":0})"))
            << c.json;
    }
}

TEST(CodecIntWrittenAsJsonBool, ListsAndFiltersAndOtherKeysUnaffected) {
    IntFlags r;
    sbtest::readJson(r, R"({"flags":[true,3,0],"plain":5})");
    // The list keeps 3 as read; it turns into true only in the written text, so the number is lost
    // to whoever reads that text back.
    EXPECT_EQ(r.flags, (std::vector<int>{1, 3, 0}));
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(r), R"({"flag":false,"flags":[true,true,false],"plain":5})"));
    // With the mode left at its default, the listed keys are the ones left out.
    r.items = {"flag"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(r), R"({"flags":[true,true,false],"plain":5})"));
}
