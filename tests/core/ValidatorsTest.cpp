// The field validators: messages, the order of their checks, lengths and patterns judged on the
// local-code-page form, and what the error text holds after a pass.
#include <functional>
#include <thread>
#include <vector>

#include "Protocol/JSONStruct/Schema.h"
#include "Protocol/JSONStruct/Validators.h"
#include "support/TestSupport.h"

namespace validators {
// Record for the present-key checks. Those go by the keys a read has recorded, not by the member
// values, so a default 0 or empty text says nothing about presence.
struct Switch : protocol::IInboundData {
    int enable = 0;
    std::string label;
    PROTOCOL_INBOUND_RECORD(Switch)
};
PROTOCOL_INBOUND_SCHEMA(Switch, "switch") {
    return {
        key("enable", &Self::enable),
        key("label", &Self::label),
    };
}

// A count of zero or less gives an empty string, since the loop never runs.
std::string repeat(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

// U+4E2D: three bytes in UTF-8, two in the local code page.
const std::string kWide = "\xE4\xB8\xAD";
// Compared byte for byte: the two escaped bytes are not valid UTF-8, so the message must not be
// converted before the comparison.
const std::string kInvalidCharMessage = "n contain invalid char [/:*?\xA1\xB0<>|].";
}  // namespace validators

using namespace validators;

struct TextCase {
    const char* what;
    // Each case binds its own validator and arguments; only the error text comes from the loop.
    std::function<bool(std::string&)> check;
    bool passes;
    std::string message;  // the error text afterwards
};

// Every case starts with a stale error text: a pass leaves it empty, a failure holds one message.
TEST(Validators, TextChecksAndTheirMessages) {
    // 16 characters take 48 bytes in UTF-8 but 32 in the local code page, exactly the limit used
    // below; 17 take 34 and exceed it. Counting UTF-8 bytes would wrongly refuse the first.
    const std::string wide16 = repeat(kWide, 16);
    const std::string wide17 = repeat(kWide, 17);
    ASSERT_EQ(wide16.size(), 48u);
    // Values that break one rule at a time also fix the order: empty is reported before format,
    // characters or length, and an invalid character before length. With the limit -1 even one
    // character is too long, which a comparison turned unsigned would miss.
    const TextCase cases[] = {
        {"not empty", [](std::string& e) { return protocol::checkNotEmpty(e, "n", "x"); }, true, ""},
        {"empty", [](std::string& e) { return protocol::checkNotEmpty(e, "n", ""); }, false, "n can't be empty!"},
        {"field name is not a format",
         [](std::string& e) { return protocol::checkNotEmpty(e, "%s%d%n", ""); }, false, "%s%d%n can't be empty!"},

        {"format: empty value first",
         [](std::string& e) { return protocol::checkFormat(e, "n", "", ".*"); }, false, "n can't be empty!"},
        {"format: 16 two-byte characters",
         [&](std::string& e) { return protocol::checkFormat(e, "n", wide16, "^.{1,32}$"); }, true, ""},
        {"format: 17 two-byte characters",
         [&](std::string& e) { return protocol::checkFormat(e, "n", wide17, "^.{1,32}$"); }, false,
         "n not match format!"},
        {"format: whole text, not a search",
         [](std::string& e) { return protocol::checkFormat(e, "n", "abc", "b"); }, false, "n not match format!"},
        {"format: whole text without anchors",
         [](std::string& e) { return protocol::checkFormat(e, "n", "abc", "a.c"); }, true, ""},
        {"format: case-sensitive",
         [](std::string& e) { return protocol::checkFormat(e, "n", "ABC", "abc"); }, false, "n not match format!"},
        {"format: a very long value",
         [](std::string& e) { return protocol::checkFormat(e, "n", std::string(1 << 20, 'a'), "^.{1,32}$"); }, false,
         "n not match format!"},
        {"format: a pattern that does not compile",
         [](std::string& e) { return protocol::checkFormat(e, "n", "abc", "(a"); }, false, "n not match format!"},

        {"length: empty value first",
         [](std::string& e) { return protocol::checkMaxLength(e, "n", "", 32); }, false, "n can't be empty!"},
        {"length: invalid character before length",
         [](std::string& e) { return protocol::checkMaxLength(e, "n", "a/b", 32); }, false, kInvalidCharMessage},
        {"length: 16 two-byte characters",
         [&](std::string& e) { return protocol::checkMaxLength(e, "n", wide16, 32); }, true, ""},
        {"length: 17 two-byte characters",
         [&](std::string& e) { return protocol::checkMaxLength(e, "n", wide17, 32); }, false,
         "n length is greater than 32."},
        {"length: 32 ASCII",
         [](std::string& e) { return protocol::checkMaxLength(e, "n", std::string(32, 'a'), 32); }, true, ""},
        {"length: 33 ASCII",
         [](std::string& e) { return protocol::checkMaxLength(e, "n", std::string(33, 'a'), 32); }, false,
         "n length is greater than 32."},
        {"length: negative limit",
         [](std::string& e) { return protocol::checkMaxLength(e, "n", "a", -1); }, false,
         "n length is greater than -1."},
    };
    for (const TextCase& c : cases) {
        // A fresh text for each case, so no message can carry over from the case before.
        std::string error = "stale";
        EXPECT_EQ(c.check(error), c.passes) << c.what;
        EXPECT_EQ(error, c.message) << c.what;
    }
}

TEST(Validators, PatternsKeptCompiledGiveTheSameAnswersOnEveryThread) {
    // Patterns are compiled once per thread and kept: later checks, other patterns in between, a pattern
    // that does not compile and other threads all see the answer of a fresh compilation.
    auto run = [] {
        // The worker folds its checks into one flag and the test's own thread asserts on it. Once
        // false it stays false, because && then skips the remaining checks.
        bool same = true;
        // The first round may compile the patterns; the later ones must get the same answers from
        // the kept ones.
        for (int i = 0; i < 50; ++i) {
            std::string e;
            same = same && protocol::checkFormat(e, "n", "abc", "^a.c$") && e.empty();
            same = same && !protocol::checkFormat(e, "n", "abd", "^a.c$|x") && e == "n not match format!";
            same = same && !protocol::checkFormat(e, "n", "abc", "(a") && e == "n not match format!";
            // The value refused two checks earlier passes here, so an answer must depend on the
            // pattern as well as the value.
            same = same && protocol::checkFormat(e, "n", "abd", "^a.d$");
        }
        return same;
    };
    // A plain array gives each thread its own bool to write; std::vector<bool> packs bits and
    // could not be bound to bool&.
    bool results[3] = {};
    std::vector<std::thread> threads;
    for (bool& r : results) threads.emplace_back([&r, &run] { r = run(); });
    // Joining comes before the results are read, and before run and results, which the threads
    // hold by reference, go out of scope.
    for (auto& t : threads) t.join();
    for (bool r : results) EXPECT_TRUE(r);
    EXPECT_TRUE(run());
}

TEST(Validators, InvalidCharactersAndUntouchedErrorOnPass) {
    // The literals are split before the last b because a hex escape would otherwise take it as
    // another digit.
    const char* invalid[] = {"a/b", "a\\b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b",
                             "a\xE2\x80\x9C" "b", "a\xE2\x80\x9D" "b"};
    for (const char* value : invalid) {
        std::string error = "stale";
        EXPECT_FALSE(protocol::checkNoInvalidChars(error, "n", value)) << value;
        EXPECT_EQ(error, kInvalidCharMessage) << value;
    }
    // Bytes outside ASCII are not refused as such, and neither are single quotes.
    const char* valid[] = {"plain name", "a-b_c.d", "\xE4\xB8\xAD\xE6\x96\x87", "'single'"};
    for (const char* value : valid) {
        // Unlike the checks in the table above, this one does not clear the text on a pass, so
        // callers must go by the return value.
        std::string error = "stale";
        EXPECT_TRUE(protocol::checkNoInvalidChars(error, "n", value)) << value;
        EXPECT_EQ(error, "stale") << value;  // a pass leaves the text as it was
    }
}

TEST(Validators, PresentKeyChecks) {
    Switch built;  // built by the caller, never read
    std::string error = "stale";
    EXPECT_FALSE(protocol::checkAnyField(error, built));
    EXPECT_EQ(error, "no field exist!");
    EXPECT_FALSE(protocol::checkFieldExists(error, built, "enable", true));
    EXPECT_EQ(error, "enable field not exist!");
    error = "stale";
    EXPECT_FALSE(protocol::checkFieldExists(error, built, "enable", false));
    EXPECT_EQ(error, "");  // cleared, no message without report

    Switch unknownOnly;
    // A key the schema does not name is not recorded, so the record still counts as having no
    // field.
    sbtest::readJson(unknownOnly, R"({"other":1})");
    EXPECT_FALSE(protocol::checkAnyField(error, unknownOnly));

    Switch read;
    // Key matching on read ignores case: ENABLE fills the member declared as enable.
    sbtest::readJson(read, R"({"ENABLE":1})");
    error = "stale";
    EXPECT_TRUE(protocol::checkAnyField(error, read));
    EXPECT_EQ(error, "");
    error = "stale";
    EXPECT_TRUE(protocol::checkFieldExists(error, read, "enable", true));  // recorded in the record's spelling
    EXPECT_EQ(error, "");
    EXPECT_FALSE(protocol::checkFieldExists(error, read, "ENABLE", true));  // the set is matched exactly
    EXPECT_EQ(error, "ENABLE field not exist!");
    // A key the schema names but the JSON lacks is reported as missing too.
    EXPECT_FALSE(protocol::checkFieldExists(error, read, "label", true));
    EXPECT_EQ(error, "label field not exist!");
}
