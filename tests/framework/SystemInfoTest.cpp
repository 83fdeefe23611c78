// System information event with its attribute set.
#include "JSONStruct/Framework/SystemInfo.h"
#include "support/TestSupport.h"

namespace {

TEST(SystemInfoRecords, AttributesAreWrittenInByteOrderWithoutEmptyNamesOrValues) {
    protocol::Attributes attributes;
    // The pairs blank and orphan are dropped, one for its empty value and one for its empty name.
    // The rest come out in the map's order, where capitals sort before small letters: Area, area,
    // zone.
    attributes.values = {{"zone", "1"}, {"Area", "2"}, {"blank", ""}, {"", "orphan"}, {"area", "3"}};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(attributes), R"({"Area":"2","area":"3","zone":"1"})"));

    // The filter compares names exactly, so area does not match Area. Mode 1 keeps only the listed
    // name and mode 0 leaves it out.
    attributes.items = {"area"};
    attributes.mode = 1;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(attributes), R"({"area":"3"})"));
    attributes.mode = 0;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(attributes), R"({"Area":"2","zone":"1"})"));
}

TEST(SystemInfoRecords, EventWritesAndReadsItsSixKeys) {
    protocol::UploadSystemInfo info;
    info.appName = "client";
    info.attributes.values = {{"k", "v"}};
    info.eventType = "7";
    info.timestamp = 1.5;
    EXPECT_STREQ(info.name(), "uploadSystemInfo");
    EXPECT_STREQ(info.attributes.name(), "attributes");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(info),
                                   R"({"appName":"client","attributes":{"k":"v"},"dataSourceId":"","eventName":"",)"
                                   R"("eventType":"7","timestamp":1.5})"));
    // Here the filter of the event itself drops the whole attribute object.
    info.items = {"attributes"};
    EXPECT_EQ(sbtest::writeJson(info).find("attributes"), std::string::npos);

    protocol::UploadSystemInfo read;
    // Reading an event notes the attributes key but does not fill the set: x is not taken over and
    // the old pair stays.
    read.attributes.values = {{"old", "kept"}};
    sbtest::readJson(read, R"({"appName":"a","attributes":{"x":"y"},"dataSourceId":"d","eventName":"e",)"
                           R"("eventType":"t","timestamp":2.25})");
    EXPECT_EQ(read.presentKeys.size(), 6u);
    EXPECT_DOUBLE_EQ(read.timestamp, 2.25);
    EXPECT_EQ(read.attributes.values, (std::map<std::string, std::string>{{"old", "kept"}}));
    EXPECT_TRUE(read.attributes.presentKeys.empty());
}

}  // namespace
