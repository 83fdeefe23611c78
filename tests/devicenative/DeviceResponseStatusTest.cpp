// The device status answer read straight from a reply text; nothing is logged, whatever the text.
#include <string>

#include "JSONStruct/DeviceNative/DeviceResponseStatus.h"
#include "support/TestSupport.h"

namespace {

TEST(DeviceResponseStatus, ReadsTopLevelKeysAndLeavesTheRestAtDefaults) {
    // Only keys at the top level of an object are used: a wrapper such as ResponseStatus isn't
    // opened, nor is an array. Text after a complete object is tolerated. Numbers are cut to int,
    // so 2.9 gives 2 and 1e12 gives 2147483647, and true counts as 1.
    const struct {
        const char* text;
        int statusCode;
        const char* subStatusCode;
        int errorCode;
        const char* errorMsg;
    } cases[] = {
        {"", 0, "", 0, ""},
        {"not json", 0, "", 0, ""},
        {R"({"ResponseStatus":{"statusCode":1,"errorMsg":"x"}})", 0, "", 0, ""},
        {R"([{"statusCode":1}])", 0, "", 0, ""},
        {"7", 0, "", 0, ""},
        {R"({"statusCode":"1","subStatusCode":3})", 0, "", 0, ""},
        {R"({"STATUSCODE":1,"subStatusCode":"ok","errorCode":2.9,"errorMsg":"bad"} trailing)", 1, "ok", 2, "bad"},
        {R"(  {"statusCode":true,"errorCode":1e12})", 1, "", 2147483647, ""},
    };
    for (const auto& c : cases) {
        // Has to exist before the status, because the constructor does the parsing and could log
        // there.
        sbtest::CapturingLog log;
        protocol::DeviceResponseStatus status{std::string(c.text)};
        EXPECT_EQ(status.statusCode, c.statusCode) << c.text;
        EXPECT_EQ(status.subStatusCode, c.subStatusCode) << c.text;
        EXPECT_EQ(status.errorCode, c.errorCode) << c.text;
        EXPECT_EQ(status.errorMsg, c.errorMsg) << c.text;
        EXPECT_TRUE(log.lines().empty()) << c.text;
    }
}

TEST(DeviceResponseStatus, ALaterTextOnlyChangesTheKeysItHolds) {
    protocol::DeviceResponseStatus status{std::string(R"({"requestURL":"/a","statusCode":1,"statusString":"OK"})")};
    // Unlike the list reads elsewhere, a key absent from the later text keeps its value.
    status.fromString(R"({"statusString":"Invalid Content"})");
    // A text that doesn't parse changes nothing, so the three values below survive it.
    status.fromString("{broken");
    EXPECT_EQ(status.requestURL, "/a");
    EXPECT_EQ(status.statusCode, 1);
    EXPECT_EQ(status.statusString, "Invalid Content");
}

}  // namespace
