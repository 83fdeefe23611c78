// Keys that stand inside a wrapper object: read from and written into it, the wrapper's own rules for
// emptying and recording, the key filter asked about both, and keys only written under a wrapper.
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {
struct WrappedPage : protocol::IReturnData {
    std::vector<int> always;  // emptied by every read
    int total = 0;
    std::vector<std::string> rows;
    std::string after;
    PROTOCOL_RECORD(WrappedPage)
};
PROTOCOL_REPLY_SCHEMA(WrappedPage) {
    return {
        key("always", &Self::always).under("page").emptiedWithoutWrapper(),
        key("total", &Self::total).under("page"),
        key("rows", &Self::rows).under("page"),
        key("after", &Self::after),
    };
}

struct RecordedWrapper : protocol::IReturnData {
    int count = 0;
    PROTOCOL_RECORD(RecordedWrapper)
};
PROTOCOL_REPLY_SCHEMA(RecordedWrapper) { return {key("count", &Self::count).under("box").recordsWrapper()}; }

struct WrittenUnder : protocol::IReturnData {
    std::vector<std::string> ids;
    PROTOCOL_RECORD(WrittenUnder)
};
PROTOCOL_REPLY_SCHEMA(WrittenUnder) { return {key("ids", &Self::ids).writtenUnder("result")}; }

using Keys = std::unordered_set<std::string>;
}  // namespace

TEST(KeysUnderWrapper, ReadFromTheWrapperWithItsEmptyingRules) {
    WrappedPage p;
    sbtest::readJson(p, R"({"PAGE":{"Total":3,"rows":["a"],"always":[1,2]},"page":{"total":9},"total":7,"after":"x"})");
    EXPECT_EQ(p.total, 3);  // the first wrapper, matched like any key; a key outside it is not read
    EXPECT_EQ(p.rows, (std::vector<std::string>{"a"}));
    EXPECT_EQ(p.always, (std::vector<int>{1, 2}));
    EXPECT_EQ(p.presentKeys, (Keys{"always", "total", "rows", "after"}));  // the wrapper is not recorded

    sbtest::readJson(p, R"({"after":"y"})");  // no wrapper: only the always-emptied list changes
    EXPECT_TRUE(p.always.empty());
    EXPECT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.total, 3);

    sbtest::readJson(p, R"({"page":{}})");  // the wrapper without the keys: lists emptied, numbers kept
    EXPECT_TRUE(p.rows.empty());
    EXPECT_EQ(p.total, 3);

    sbtest::readJson(p, R"({"page":5})");  // a wrapper that is no object holds no keys
    EXPECT_EQ(p.total, 3);

    RecordedWrapper r;
    sbtest::readJson(r, R"({"box":{}})");
    EXPECT_EQ(r.presentKeys, (Keys{"box"}));
}

TEST(KeysUnderWrapper, WrittenIntoOneObjectAndFiltered) {
    WrappedPage p;
    p.total = 2;
    p.rows = {"r"};
    p.after = "z";
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(p), R"({"page":{"always":[],"total":2,"rows":["r"]},"after":"z"})"));
    p.items = {"rows"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(p), R"({"page":{"always":[],"total":2},"after":"z"})"));
    p.items = {"page"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(p), R"({"after":"z"})"));
    p.mode = 1;
    p.items = {"page"};  // only the wrapper: its keys are left out, the wrapper stays
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(p), R"({"page":{}})"));
}

TEST(KeysUnderWrapper, WrittenUnderOnlyIsReadFromTheOwnObject) {
    WrittenUnder w;
    sbtest::readJson(w, R"({"ids":["a","b"]})");
    EXPECT_EQ(w.ids.size(), 2u);
    const std::string written = sbtest::writeJson(w);
    EXPECT_TRUE(sbtest::JsonEquals(written, R"({"result":{"ids":["a","b"]}})"));
    sbtest::readJson(w, written);
    EXPECT_TRUE(w.ids.empty());
    w.items = {"ids"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(w), R"({"result":{}})"));
    w.items = {"result"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(w), R"({})"));
}
