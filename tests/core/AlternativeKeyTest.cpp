// A key with an alternative: the plain key when present (first match, any letter case), else the
// alternative key; either way the plain key is recorded and written.
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {

struct Bounds : protocol::IInboundData {
    int min = -1;
    int max = -1;
    PROTOCOL_INBOUND_RECORD(Bounds)
};

PROTOCOL_INBOUND_SCHEMA(Bounds, "bounds") {
    return {
        key("min", &Self::min).orKey("@min"),
        key("max", &Self::max).orKey("@max"),
    };
}

struct Case {
    const char* json;
    int min;
    int max;
    std::size_t recorded;
};

}  // namespace

TEST(AlternativeKey, PlainKeyWinsElseTheAlternativeIsReadAndRecordedAsThePlainKey) {
    const Case cases[] = {
        {R"({"min":1,"max":2})", 1, 2, 2},
        {R"({"@min":2,"@max":8})", 2, 8, 2},
        {R"({"min":1,"@min":5})", 1, -1, 1},
        {R"({"@min":5,"min":1})", 1, -1, 1},
        {R"({"min":1,"@max":9})", 1, 9, 2},
        {R"({"@MIN":3})", 3, -1, 1},
        {R"({" @min":3})", -1, -1, 0},
        {R"({})", -1, -1, 0},
    };
    for (const Case& c : cases) {
        Bounds b;
        sbtest::readJson(b, c.json);
        EXPECT_EQ(b.min, c.min) << c.json;
        EXPECT_EQ(b.max, c.max) << c.json;
        EXPECT_EQ(b.presentKeys.size(), c.recorded) << c.json;
        EXPECT_EQ(b.presentKeys.count("@min") + b.presentKeys.count("@max"), 0u) << c.json;
    }
    Bounds b;
    sbtest::readJson(b, R"({"@min":2,"@max":8})");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(b), R"({"min":2,"max":8})"));
}
