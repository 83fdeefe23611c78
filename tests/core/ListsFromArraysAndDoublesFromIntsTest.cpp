// Two codec options: lists that take elements from arrays only, and doubles read from the integer value.
#include <gtest/gtest.h>

#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace arrayonlytest {

struct Sample : protocol::IReturnData {
    std::vector<int> strict;
    std::vector<int> loose;
    double truncated = 0.0;
    double plain = 0.0;
    PROTOCOL_RECORD(Sample)
};

PROTOCOL_REPLY_SCHEMA(Sample) {
    // Each option has an ordinary key of the same type beside it, so one input shows the
    // difference.
    return {
        key("strict", &Self::strict).arrayOnly(),
        key("loose", &Self::loose),
        key("truncated", &Self::truncated).fromInt(),
        key("plain", &Self::plain),
    };
}

}  // namespace arrayonlytest

TEST(ListsFromArraysAndDoublesFromInts, ObjectMembersCountOnlyForOrdinaryLists) {
    arrayonlytest::Sample s;
    sbtest::readJson(s, R"({"strict":{"a":1,"b":2},"loose":{"a":1,"b":2}})");
    EXPECT_TRUE(s.strict.empty());
    EXPECT_EQ(s.loose, (std::vector<int>{1, 2}));
    // The object gave strict no elements, yet its key still counts as present.
    EXPECT_EQ(s.presentKeys.count("strict"), 1u);
    // The old element shows that a value of the wrong kind empties the list instead of leaving it
    // alone.
    s.strict = {9};
    sbtest::readJson(s, R"({"strict":7})");
    EXPECT_TRUE(s.strict.empty());
    sbtest::readJson(s, R"({"strict":[1.7,"x",3]})");
    // An element that is no number keeps its place as 0, so positions still match the source
    // array.
    EXPECT_EQ(s.strict, (std::vector<int>{1, 0, 3}));
}

TEST(ListsFromArraysAndDoublesFromInts, IntegerValueStoredAsDouble) {
    struct Case {
        const char* json;
        double truncated;
        double plain;
    };
    // fromInt() takes the integer value first: 12.8 becomes 12.0, and 1e20 is held at 2147483647.
    // A bool has an integer value but no double value, hence 1.0 against 0.0 for true.
    const Case cases[] = {
        {R"({"truncated":12.8,"plain":12.8})", 12.0, 12.8},
        {R"({"truncated":-2.5,"plain":-2.5})", -2.0, -2.5},
        {R"({"truncated":true,"plain":true})", 1.0, 0.0},
        {R"({"truncated":1e20,"plain":"3"})", 2147483647.0, 0.0},
    };
    for (const Case& c : cases) {
        arrayonlytest::Sample s;
        sbtest::readJson(s, c.json);
        EXPECT_EQ(s.truncated, c.truncated) << c.json;
        EXPECT_EQ(s.plain, c.plain) << c.json;
    }
}
