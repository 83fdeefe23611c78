/*
 * Zone records are read from JSON and written back through a table of cases, then a result list is
 * followed over several reads, and a control request is validated and wrapped. Together they show
 * what is converted, what is cleared and what is left untouched.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/Zone.h"
#include "MessageCaseTable.h"

using namespace protocol;
using dmtest::readWrite;

TEST(ZoneRecords, ReadAndWrite) {
    // The command is carried as plain text without a check, and the missing guidList is written as
    // an empty array but not recorded. In the states, the number 2 becomes empty text and its
    // element keeps its place.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<ZoneInfoData>("zone information",
                                R"({"zoneInfo":{"guid":"z","name":"Hall","no":3,"online":1,"partitionNo":2}})",
                                R"({"zoneInfo":{"guid":"z","name":"Hall","no":3,"online":true,"partitionNo":2}})",
                                {"zoneInfo"}),
        readWrite<ZoneStatusRspData>(
            "two states in reply order; a number reads as empty text",
            R"({"zoneStatusRsp":{"zoneStatusList":[{"status":"normal","alarm":"0","detectorPower":"ok"},{"status":2}]}})",
            R"({"zoneStatusRsp":{"zoneStatusList":[{"status":"normal","alarm":"0","detectorPower":"ok"},
                                                   {"status":"","alarm":"","detectorPower":""}]}})",
            {"zoneStatusRsp"}),
        readWrite<ZoneControlRspData>(
            "control results", R"({"zoneControlRsp":{"zoneControlResultList":[{"guid":"a","code":"0"}]}})",
            R"({"zoneControlRsp":{"zoneControlResultList":[{"guid":"a","code":"0"}]}})", {"zoneControlRsp"}),
        readWrite<ZoneControl>("any command is carried", R"({"cmd":"whatever"})", R"({"cmd":"whatever","guidList":[]})",
                               {"cmd"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(ZoneRecords, ResultListEmptiedByAReadWithoutIt) {
    ZoneControlRsp rsp;
    sbtest::readJson(rsp, R"({"zoneControlResultList":[{"guid":"a"},{"guid":"b"}]})");
    ASSERT_EQ(rsp.zoneControlResultList.size(), 2u);
    // A null pointer leaves the record as it was, with both results still in place. That differs
    // from the object read next, which lacks the key and empties the list.
    rsp.fromJson(nullptr);
    EXPECT_EQ(rsp.zoneControlResultList.size(), 2u);
    sbtest::readJson(rsp, R"({"other":1})");
    EXPECT_TRUE(rsp.zoneControlResultList.empty());
}

TEST(ZoneRecords, ControlKeepsTheDefaultValidate) {
    ZoneControl control;
    // The text is set beforehand to show that this validate returns true without writing to the
    // error, even for an empty command and list.
    std::string error = "kept";
    EXPECT_TRUE(control.validate(error));
    EXPECT_EQ(error, "kept");
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(control), R"({"zoneControl":{"cmd":"","guidList":[]}})"));
}
