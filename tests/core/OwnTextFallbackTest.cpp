// A text that is still empty after its key was looked up takes the record's own value when that is a
// bare text, and its key is recorded even when no key was present.
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {

struct TextOption : protocol::IInboundData {
    std::string opt;
    PROTOCOL_INBOUND_RECORD(TextOption)
};

PROTOCOL_INBOUND_SCHEMA(TextOption, "textOption") {
    return {key("opt", &Self::opt).orKey("@opt").orOwnText()};
}

struct Case {
    const char* before;
    const char* json;
    const char* opt;
    bool recorded;
};

}  // namespace

TEST(OwnTextFallback, EmptyTextTakesTheBareValue) {
    const Case cases[] = {
        {"", R"("true")", "true", true},
        {"", R"({"opt":"a"})", "a", true},
        {"", R"({"@opt":"b"})", "b", true},
        {"", R"({"opt":5})", "", true},
        {"", R"({})", "", true},
        {"x", R"({})", "x", false},
        {"x", R"({"opt":""})", "", true},
        {"", R"(7)", "", true},
    };
    for (const Case& c : cases) {
        TextOption r;
        r.opt = c.before;
        sbtest::readJson(r, c.json);
        EXPECT_EQ(r.opt, c.opt) << c.json;
        EXPECT_EQ(r.presentKeys.count("opt"), c.recorded ? 1u : 0u) << c.json;
    }
    TextOption r;
    r.fromJson(nullptr);
    EXPECT_TRUE(r.presentKeys.empty());
    sbtest::readJson(r, R"("true")");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(r), R"({"opt":"true"})"));
}
