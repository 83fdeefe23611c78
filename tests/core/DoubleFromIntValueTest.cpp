// A double member read from the item's integer value: fraction dropped, 32-bit limits, true is 1.
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {

struct Length : protocol::IReturnData {
    double value = 0.0;
    double plain = 0.0;
    PROTOCOL_RECORD(Length)
};

}  // namespace

PROTOCOL_REPLY_SCHEMA(Length) { return {key("value", &Self::value).fromInt(), key("plain", &Self::plain)}; }

namespace {

TEST(DoubleFromIntValue, ReadsTheIntegerValue) {
    struct Case {
        const char* json;
        double value;
        double plain;
    };
    const Case cases[] = {
        {R"({"value":1536.75,"plain":1536.75})", 1536.0, 1536.75},
        {R"({"value":-2.5,"plain":-2.5})", -2.0, -2.5},
        {R"({"value":1e12,"plain":1e12})", 2147483647.0, 1e12},
        {R"({"value":-1e12,"plain":0})", -2147483648.0, 0.0},
        {R"({"value":true,"plain":true})", 1.0, 0.0},
        {R"({"value":"7","plain":"7"})", 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Length record;
        sbtest::readJson(record, c.json);
        EXPECT_EQ(record.value, c.value);
        EXPECT_EQ(record.plain, c.plain);
    }
    Length written;
    written.value = 3.5;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(written), R"({"value":3.5,"plain":0})"));
}

}  // namespace
