// The record status of a device's event records.
#include "JSONStruct/DeviceNative/RecordStatus.h"
#include "support/TestSupport.h"

namespace {

TEST(RecordStatusData, ReadsTheThreeTextsAsGivenAndWritesThemInOrder) {
    protocol::RecordStatusData status;
    // "ENDTIME" fills endTime although its case differs, and presentKeys records it in the
    // record's spelling, "endTime". The writer's order does not follow the input, where the end
    // time comes first.
    sbtest::readJson(status, R"({"ENDTIME":"2024-03-01T10:00:00+08:00","recordStatus":"finish","startTime":"yesterday"})");
    EXPECT_EQ(status.recordStatus, "finish");
    EXPECT_EQ(status.startTime, "yesterday");  // no date format applied
    EXPECT_EQ(status.endTime, "2024-03-01T10:00:00+08:00");
    EXPECT_EQ(status.presentKeys, (std::unordered_set<std::string>{"recordStatus", "startTime", "endTime"}));
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(status),
                                   R"({"recordStatus":"finish","startTime":"yesterday","endTime":"2024-03-01T10:00:00+08:00"})"));
}

TEST(RecordStatusData, ANonTextValueReadsEmptyAndAnAbsentKeyKeepsItsValue) {
    protocol::RecordStatusData status;
    status.startTime = "kept";
    status.endTime = "old";
    // A number and a null both count as present: they overwrite the field with an empty text, so
    // "old" is lost. Only a missing key, like "startTime" here, leaves the value alone.
    sbtest::readJson(status, R"({"recordStatus":3,"endTime":null})");
    EXPECT_EQ(status.recordStatus, "");
    EXPECT_EQ(status.startTime, "kept");
    EXPECT_EQ(status.endTime, "");
    EXPECT_EQ(status.presentKeys.count("recordStatus"), 1u);
    EXPECT_EQ(status.presentKeys.count("startTime"), 0u);

    protocol::RecordStatusData copy;
    // Assignment carries presentKeys along with the values, so a copy still tells given keys from
    // kept ones.
    copy = status;
    EXPECT_EQ(copy.presentKeys, status.presentKeys);
    EXPECT_EQ(copy.startTime, "kept");
}

}  // namespace
