// The whenRead hook of a key: it runs only when a read found the key, after the member was read.
#include <string>

#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {

// A flag with a text twin that follows it, and a text whose form depends on a number read before it.
struct WhenReadRecord : protocol::IReturnData {
    int mode_ = 0;
    std::string label;
    bool flag = false;
    std::string flagText;
    int hookRuns = 0;
    PROTOCOL_RECORD(WhenReadRecord)
};

void flagTextFollows(WhenReadRecord& r) {
    r.flagText = r.flag ? "true" : "false";
    ++r.hookRuns;
}

void labelByMode(WhenReadRecord& r) {
    if (r.mode_ == 2) r.label = "[" + r.label + "]";
}

}  // namespace

PROTOCOL_REPLY_SCHEMA(WhenReadRecord) {
    return {
        key("mode", &Self::mode_),
        key("label", &Self::label).whenRead(&labelByMode),
        key("flag", &Self::flag).whenRead(&flagTextFollows),
    };
}

TEST(WhenReadHook, WhenReadRunsOnlyForAKeyThisReadFound) {
    WhenReadRecord r;
    sbtest::readJson(r, R"({"FLAG":true})");
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.flagText, "true");
    EXPECT_EQ(r.hookRuns, 1);
    EXPECT_EQ(r.presentKeys.count("flag"), 1u);

    // Absent key: neither the member nor its twin changes, and the hook does not run.
    sbtest::readJson(r, R"({"mode":1})");
    EXPECT_EQ(r.flagText, "true");
    EXPECT_EQ(r.hookRuns, 1);

    sbtest::readJson(r, R"({"flag":"true"})");
    EXPECT_FALSE(r.flag);
    EXPECT_EQ(r.flagText, "false");
    EXPECT_EQ(r.hookRuns, 2);

    r.fromJson(nullptr);
    EXPECT_EQ(r.hookRuns, 2);
}

TEST(WhenReadHook, WhenReadSeesMembersReadBeforeIt) {
    WhenReadRecord r;
    sbtest::readJson(r, R"({"label":"a","mode":2})");  // mode is looked up first whatever the document order
    EXPECT_EQ(r.label, "[a]");
    sbtest::readJson(r, R"({"label":"b"})");  // mode keeps 2 from the earlier read
    EXPECT_EQ(r.label, "[b]");
    sbtest::readJson(r, R"({"mode":1,"label":"c"})");
    EXPECT_EQ(r.label, "c");
    // The writer is not affected.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(r), R"({"mode":1,"label":"c","flag":false})"));
}
