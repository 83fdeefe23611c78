// Members of the error-code kind: read from the two-number text through Str2ErrorCode, written back as it.
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

namespace {
// Reads codes from good and malformed texts, checking the value, the log message and the key's
// presence together. A second part covers an absent key and the written form, where the two
// numbers are joined by a dash.
struct CodeHolder : protocol::IReturnData {
    std::string msg;
    Keel::Error::ErrorCode code;
    PROTOCOL_RECORD(CodeHolder)
};
PROTOCOL_REPLY_SCHEMA(CodeHolder) {
    return {
        key("code", &Self::code),
        key("msg", &Self::msg),
    };
}
}  // namespace

TEST(CodecErrorCodeKind, ReadsTheTwoNumberTextAndWritesItBack) {
    struct Case {
        const char* json;
        Keel::Error::ErrorCode expected;
        bool logged;
    };
    // The text must split into exactly two parts, otherwise the code becomes 0-0 and a message is
    // logged. A part that is no number is accepted silently as 0, so " 7-x" gives {7, 0}.
    const Case cases[] = {
        {R"({"code":"12-34"})", {12, 34}, false},
        {R"({"CODE":" 7-x"})", {7, 0}, false},
        {R"({"code":"1-2-3"})", {0, 0}, true},
        {R"({"code":"5"})", {0, 0}, true},
        {R"({"code":0})", {0, 0}, true},  // a number has no text value
    };
    for (const Case& c : cases) {
        sbtest::CapturingLog log;
        CodeHolder h;
        // Preset to 9-9 so that an expected 0-0 shows a malformed text overwriting the old code,
        // unlike the absent key below.
        h.code = {9, 9};
        sbtest::readJson(h, c.json);
        EXPECT_EQ(h.code, c.expected) << c.json;
        EXPECT_EQ(log.contains("Invalid return code."), c.logged) << c.json;
        EXPECT_TRUE(h.presentKeys.count("code")) << c.json;
    }

    CodeHolder missing;
    missing.code = {3, 4};
    sbtest::readJson(missing, R"({"msg":"m"})");
    EXPECT_EQ(missing.code, (Keel::Error::ErrorCode{3, 4}));
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(missing), R"({"code":"3-4","msg":"m"})"));
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(CodeHolder{}), R"({"code":"0-0","msg":""})"));
    // A negative first number brings its own minus sign, so -1 and 2 are written as "-1-2".
    missing.code = {-1, 2};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(missing), R"({"code":"-1-2","msg":"m"})"));
}
