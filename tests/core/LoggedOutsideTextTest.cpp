// Texts that a reply or a device supplies reach a log line escaped and cut: a CR LF cannot forge a
// second line, and a huge text does not make a huge line.
#include <string>

#include "JSONStruct/HTTP/ReturnData.h"
#include "Private/Logging.h"
#include "support/TestSupport.h"

TEST(LoggedOutsideText, ControlBytesAreEscapedAndLongTextsCut) {
    const std::string limit(svcbridge::kLoggedTextLimit, 'a');
    const struct {
        std::string text;
        std::string logged;
    } cases[] = {
        {"0-0x", "0-0x"},
        {"", ""},
        {"a\r\nERROR forged", "a\\r\\nERROR forged"},
        {std::string("t\tb\\s\x01\x1F\x7F", 8), "t\\tb\\\\s\\x01\\x1F\\x7F"},
        {std::string("n\0ul", 4), "n\\x00ul"},
        {"\xC3\xA9", "\xC3\xA9"},  // UTF-8 stays as it is
        {limit, limit},
        {limit + "\n", limit + "... (257 bytes)"},
    };
    for (const auto& c : cases) EXPECT_EQ(svcbridge::loggedText(c.text), c.logged) << c.text.size();
}

TEST(LoggedOutsideText, EnvelopeCodeIsLoggedOnOneShortLine) {
    sbtest::CapturingLog log;
    protocol::ReturnData envelope;
    const std::string huge(1 << 20, '7');
    ASSERT_TRUE(envelope.Parse("{\"code\":\"1\\r\\n2015-01-01 ERROR forged\",\"msg\":\"\"}"));
    ASSERT_TRUE(envelope.Parse("{\"code\":\"" + huge + "\"}"));
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].message, "Invalid return code. code: [1\\r\\n2015-01-01 ERROR forged].");
    EXPECT_LT(log.lines()[1].message.size(), 400u);
    EXPECT_NE(log.lines()[1].message.find("... (1048576 bytes)"), std::string::npos);
    for (const auto& line : log.lines()) EXPECT_EQ(line.message.find_first_of("\r\n"), std::string::npos);
}
