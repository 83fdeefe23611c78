/*
 * Feeds one JSON value to three int keys of a single record, so the default reading,
 * IntRead::ZeroOne and IntRead::ExactOne can be compared. The first test builds an object per case
 * with the value under each key and reads it into a fresh record. The second reads twice into the
 * same record, to show what stays when a key is absent.
 */
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {
// The same value read three ways: plainly, any non-zero as 1, and only exactly 1 as 1.
struct ExactOneRecord : protocol::IReturnData {
    int plain = 0;
    int nonZero = 0;
    int exactOne = 0;
    PROTOCOL_RECORD(ExactOneRecord)
};
}  // namespace

PROTOCOL_REPLY_SCHEMA(ExactOneRecord) {
    return {
        key("plain", &Self::plain),
        key("nonZero", &Self::nonZero).ints(IntRead::ZeroOne),
        key("exactOne", &Self::exactOne).ints(IntRead::ExactOne),
    };
}

TEST(IntReadExactOne, OnlyTheValueOneReadsAsOne) {
    // 1.9 is cut to 1 before ExactOne compares it, so it passes, while 2 gives 2, 1 and 0.
    struct Case {
        const char* value;
        int plain, nonZero, exactOne;
    } cases[] = {
        {"1", 1, 1, 1},    {"true", 1, 1, 1},  {"1.9", 1, 1, 1},  {"2", 2, 1, 0},
        {"-1", -1, 1, 0},  {"0", 0, 0, 0},     {"false", 0, 0, 0}, {"\"1\"", 0, 0, 0},
        {"null", 0, 0, 0}, {"1e12", 2147483647, 1, 0},
    };
    for (const Case& c : cases) {
        ExactOneRecord r;
        const std::string v = c.value;
        // The value goes in as raw JSON, so the quoted case arrives as a string, not a number.
        sbtest::readJson(r, R"({"plain":)" + v + R"(,"nonZero":)" + v + R"(,"exactOne":)" + v + "}");
        EXPECT_EQ(r.plain, c.plain) << c.value;
        EXPECT_EQ(r.nonZero, c.nonZero) << c.value;
        EXPECT_EQ(r.exactOne, c.exactOne) << c.value;
    }
}

TEST(IntReadExactOne, WrittenAsANumberAndKeptWhenAbsent) {
    ExactOneRecord r;
    sbtest::readJson(r, R"({"exactOne":true})");
    EXPECT_EQ(sbtest::writeJson(r), R"({"plain":0,"nonZero":0,"exactOne":1})");
    sbtest::readJson(r, R"({"plain":4})");
    EXPECT_EQ(r.exactOne, 1);
    // presentKeys gathers over both reads: exactOne comes from the first, plain from the second.
    EXPECT_EQ(r.presentKeys, (std::unordered_set<std::string>{"exactOne", "plain"}));
}
