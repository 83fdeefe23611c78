// Two codec options: a key written only when a condition on the record holds, and a flag that takes
// the text "true", keeps its value for any other text, and reads other values by the common rule.
#include <gtest/gtest.h>

#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace conditionaltest {

// Exercises both options on one small record. The two conditions look at the mode_ text when the
// record is written, so the same numbers appear or vanish as that text changes, while reading
// ignores the conditions. The flag is checked separately, from a table of raw JSON values with the
// state before and after each read.
struct Trigger : protocol::IInboundData {
    std::string mode_;
    int card = 0;
    int mac = 0;
    bool low = false;
    PROTOCOL_INBOUND_RECORD(Trigger)
};

bool byCard(const Trigger& t) { return t.mode_ == "card"; }
bool byMac(const Trigger& t) { return t.mode_ == "mac"; }

PROTOCOL_INBOUND_SCHEMA(Trigger, "trigger") {
    return {
        key("mode", &Self::mode_),
        key("card", &Self::card).writtenWhen(&byCard),
        key("mac", &Self::mac).writtenWhen(&byMac),
        key("low", &Self::low).bools(BoolRead::TextTrueElseIntOne),
    };
}

}  // namespace conditionaltest

using conditionaltest::Trigger;

TEST(ConditionalKeys, WrittenOnlyWhenTheConditionHoldsAndReadAlways) {
    Trigger t;
    t.card = 1;
    t.mac = 2;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(t), R"({"mode":"","low":false})"));
    t.mode_ = "card";
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(t), R"({"mode":"card","card":1,"low":false})"));
    // The key filter still applies to a conditional key: "card" is left out here although its
    // condition holds.
    t.items = {"card"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(t), R"({"mode":"card","low":false})"));
    t.mode_ = "Card";
    t.items.clear();
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(t), R"({"mode":"Card","low":false})"));
    // The text "x" satisfies neither condition, yet both numbers are taken from the JSON.
    sbtest::readJson(t, R"({"mode":"x","card":5,"mac":6})");
    EXPECT_EQ(t.card, 5);
    EXPECT_EQ(t.mac, 6);
}

TEST(ConditionalKeys, FlagFromTextTrueOrTheCommonRule) {
    struct Case {
        const char* value;
        bool before;
        bool after;
    };
    // As a number only 1 gives true, so 2 turns the flag off. The texts "false", "TRUE" and "1"
    // leave it as it was, which is why before and after are equal in those rows.
    const Case cases[] = {
        {"true", false, true},  {"1", false, true},       {"\"true\"", false, true}, {"false", true, false},
        {"0", true, false},     {"2", true, false},       {"null", true, false},     {"\"\"", true, false},
        {"\"false\"", true, true}, {"\"TRUE\"", false, false}, {"\"1\"", false, false},
    };
    for (const Case& c : cases) {
        Trigger t;
        t.low = c.before;
        // The key is sent in capitals: names match without regard to case, but presentKeys records
        // the declared spelling "low".
        sbtest::readJson(t, std::string(R"({"LOW":)") + c.value + "}");
        EXPECT_EQ(t.low, c.after) << c.value;
        EXPECT_EQ(t.presentKeys.count("low"), 1u) << c.value;
    }
}
