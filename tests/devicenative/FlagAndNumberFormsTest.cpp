// The flag and number forms the device documents use, side by side over the same values: the common
// rule (integer value 1), the text "true" only, mere presence, and counts from a number or a text.
#include <string>

#include "JSONStruct/DeviceNative/CapabilityRecords.h"
#include "JSONStruct/DeviceNative/PersonCapabilities.h"
#include "JSONStruct/DeviceNative/PersonDocuments.h"
#include "support/TestSupport.h"

namespace {

// One row is a JSON value as raw text plus the result each of five fields must give for it. The
// two counts start at -1, so an expected 0 proves that the read stored it and did not merely leave
// the field alone.
struct Case {
    const char* value;
    bool common;    // ValidRange "enable", from false
    bool textTrue;  // Card "isSupportCardModify", from false
    bool present;   // UserInfoCapPer "callNumbers", from false
    int count;      // MultiDoorInterlock "minDelayTime", from -1
    int plain;      // Right "doorNo", from -1
};

TEST(FlagAndNumberForms, SameValueReadByEachForm) {
    const Case cases[] = {
        {"true", true, false, true, 1, 1},
        {"false", false, false, true, 0, 0},
        {"1", true, false, true, 1, 1},
        {"2", false, false, true, 2, 2},
        {"\"true\"", false, true, true, 0, 0},
        {"\"True\"", false, false, true, 0, 0},
        {"\"7\"", false, false, true, 7, 0},
        {"\"\"", false, false, true, 0, 0},
        {"null", false, false, true, 0, 0},
        {"{}", false, false, true, 0, 0},
        {"-3.9", false, false, true, -3, -3},
    };
    for (const Case& c : cases) {
        // The text is spliced in without added quotes, so a row that means a JSON string carries
        // its own: true and "true" are separate rows with different results.
        const std::string v = c.value;
        protocol::ValidRange valid;
        sbtest::readJson(valid, R"({"enable":)" + v + "}");
        protocol::Card card;
        sbtest::readJson(card, R"({"isSupportCardModify":)" + v + "}");
        protocol::UserInfoCapPer cap;
        sbtest::readJson(cap, R"({"callNumbers":)" + v + "}");
        protocol::MultiDoorInterlock interlock;
        interlock.minDelayTime = -1;
        sbtest::readJson(interlock, R"({"minDelayTime":)" + v + "}");
        protocol::Right right;
        right.doorNo = -1;
        sbtest::readJson(right, R"({"doorNo":)" + v + "}");
        // Two rows traced: 2 is not 1, so the common flag is false while both counts become 2. The
        // text "7" gives 7 for minDelayTime but 0 for doorNo, which takes no digits from text.
        // Fractions are cut toward zero, so -3.9 becomes -3.
        EXPECT_EQ(valid.enable, c.common) << v;
        EXPECT_EQ(card.isSupportCardModify, c.textTrue) << v;
        EXPECT_EQ(cap.callNumbers, c.present) << v;
        EXPECT_EQ(interlock.minDelayTime, c.count) << v;
        EXPECT_EQ(right.doorNo, c.plain) << v;
    }
}

TEST(FlagAndNumberForms, EachFormWritesItsOwnWay) {
    protocol::ValidRange valid;
    protocol::Card card;
    protocol::UserInfoCapPer cap;
    // With mode 1, items lists the keys to write, so each document below holds just the one named
    // key.
    card.mode = cap.mode = valid.mode = 1;
    valid.items = {"enable"};
    card.items = {"isSupportCardModify"};
    cap.items = {"callNumbers"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(valid), R"({"enable":false})"));
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(card), R"({"isSupportCardModify":false})"));
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(cap), R"({"callNumbers":false})"));
    valid.enable = card.isSupportCardModify = cap.callNumbers = true;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(valid), R"({"enable":true})"));
    // Only this form changes type with its value: a bare false, but the text "true". Its reader
    // accepts that text, so a written true survives a reread.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(card), R"({"isSupportCardModify":"true"})"));
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(cap), R"({"callNumbers":true})"));
}

}  // namespace
