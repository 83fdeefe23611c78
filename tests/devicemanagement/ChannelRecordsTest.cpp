/*
 * Checks the channel records from three sides: the full text written after a read, the verdict of
 * validate, and the shorter text sent under a filter. The verdict depends on which keys a read has
 * found, so the validate cases pass through readJson first, while the filter is driven by mode and
 * items alone.
 */
#include <string>

#include "JSONStruct/DeviceManagement/ChannelInfo.h"
#include "support/TestSupport.h"

TEST(ChannelRecords, ChannelInfoWriterOrder) {
    protocol::ChannelInfoData data;
    sbtest::readJson(data, R"({"channelInfo":{"name":"c","fishEyeType":9,"eagleEye":{"type":1,"axisX":"0.5"},"support3":1}})");
    EXPECT_EQ(data.channelInfo.fishEyeType, 9);
    // The input's support3 has no place in the output, where support2 is followed by support4.
    // Members the input lacks are still written with their defaults, inside eagleEye too.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(data),
        R"({"channelInfo":{"name":"c","type":0,"no":0,"enable":false,"online":false,"relatedServer":"","fishEyeType":9,)"
        R"("eagleEye":{"type":1,"axisX":"0.5","axisY":"","value":""},"support":0,"support1":0,"support2":0,"support4":0,)"
        R"("multiStreamProto":0,"enablePicture":false,"enableAddInfo":false,"relatedDoorGUID":"","relatedDoorGroupGUID":"",)"
        R"("streamKey":""}})"));

    protocol::ChannelCapData cap;
    sbtest::readJson(cap, R"({"channelCapInfo":{"supportTextSearch":true}})");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(cap), R"({"channelCapInfo":{"supportTextSearch":true}})"));
}

TEST(ChannelRecords, ValidateTestsOnlyKeysThatWereRead) {
    struct Case {
        const char* json;  // null: built in code, never read
        bool ok;
        const char* message;
    };
    const Case cases[] = {
        {nullptr, true, ""},
        {R"({"fishEyeType":0})", false, "Unknown fishEyeType value."},
        {R"({"fishEyeType":3,"eagleEyeInfo":{"type":2}})", false, "Unknown type value."},
        {R"({"fishEyeType":2,"eagleEyeInfo":{"axisX":"1"}})", true, ""},
        {R"({"eagleEyeInfo":{"TYPE":1}})", true, ""},
        {R"({"eagleEyeInfo":{"type":"1"}})", true, ""},  // a text reads as 0, which is allowed
        {R"({"eagleEyeInfo":{"type":-1}})", false, "Unknown type value."},
        {R"({"relatedServer":"s"})", true, ""},
    };
    for (const Case& c : cases) {
        protocol::ChannelExtra extra;
        // Both members hold 7 before the read, a value that appears in no row, so a row that omits
        // a key shows that validate passes over a member set only in code.
        extra.fishEyeType = 7;
        extra.eagleEyeInfo.type = 7;
        if (c.json != nullptr) sbtest::readJson(extra, c.json);
        // Accepted rows expect an empty message, so validate has to clear the old text on success
        // as well.
        std::string error = "earlier text";
        EXPECT_EQ(extra.validate(error), c.ok) << (c.json ? c.json : "built");
        EXPECT_EQ(error, c.message) << (c.json ? c.json : "built");
    }
}

TEST(ChannelRecords, RelatedServerAloneIsSent) {
    protocol::ChannelExtra extra;
    EXPECT_STREQ(extra.name(), "channelExtra");
    EXPECT_STREQ(extra.eagleEyeInfo.name(), "eagleEyeInfo");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(extra),
        R"({"relatedServer":"","fishEyeType":0,"eagleEyeInfo":{"type":0,"axisX":"","axisY":"","value":""},)"
        R"("enablePicture":false,"enableAddInfo":false,"relatedDoorGUID":"","relatedDoorGroupGUID":""})"));
    extra.relatedServer = "srv";
    // With mode 1 only the keys named in items are written; the untouched record above writes
    // every key.
    extra.mode = 1;
    extra.items = {"relatedServer"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(extra), R"({"relatedServer":"srv"})"));
}
