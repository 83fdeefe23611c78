// A text that is still empty after its key was looked up takes the record's own value when that is a
// bare text, and its key is recorded even when no key was present; and a text that takes the own value
// only when the read finds none of the record's keys.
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

struct Card : protocol::IInboundData {
    std::string number;
    std::string kind;
    PROTOCOL_INBOUND_RECORD(Card)
};

PROTOCOL_INBOUND_SCHEMA(Card, "card") {
    return {key("number", &Self::number).ownTextWithoutKeys(), key("kind", &Self::kind)};
}

struct Case {
    const char* before;
    const char* json;
    const char* text;
    bool recorded;
};

// Each case read into a record whose text member `text` (recorded as `key`) held `before`.
template <class R, std::size_t N>
void readCases(const Case (&cases)[N], std::string R::*text, const char* key) {
    for (const Case& c : cases) {
        R r;
        r.*text = c.before;
        sbtest::readJson(r, c.json);
        EXPECT_EQ(r.*text, c.text) << c.json;
        EXPECT_EQ(r.presentKeys.count(key), c.recorded ? 1u : 0u) << c.json;
    }
}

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
    readCases(cases, &TextOption::opt, "opt");
    TextOption r;
    r.fromJson(nullptr);
    EXPECT_TRUE(r.presentKeys.empty());
    sbtest::readJson(r, R"("true")");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(r), R"({"opt":"true"})"));
}

TEST(OwnTextFallback, WithoutKeysTheBareValueIsTheText) {
    const Case cases[] = {
        {"x", R"("12")", "12", true},
        {"x", R"({})", "", true},
        {"x", R"(7)", "", true},
        {"x", R"({"other":"o"})", "", true},
        {"x", R"({"kind":"k"})", "x", false},  // a key found: the text keeps its value
        {"x", R"({"number":""})", "", true},
        {"x", R"({"NUMBER":"5","kind":"k"})", "5", true},
    };
    readCases(cases, &Card::number, "number");
    Card r;
    r.number = "x";
    r.fromJson(nullptr);
    EXPECT_EQ(r.number, "x");
    EXPECT_TRUE(r.presentKeys.empty());
}
