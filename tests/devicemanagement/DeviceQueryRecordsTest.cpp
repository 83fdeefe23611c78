/*
 * Checks the device query condition and the replies that carry one device or a list of them. The
 * main concerns are which keys a read notes, what becomes of lists the text leaves out, and how a
 * filter limits the condition that is sent.
 */
#include <string>

#include "JSONStruct/DeviceManagement/DeviceQuery.h"
#include "support/TestSupport.h"

TEST(DeviceQueryRecords, ConditionWritesEveryListAndReadsTextsAsText) {
    protocol::DeviceQueryCondition condition;
    EXPECT_STREQ(condition.name(), "deviceQueryCondition");
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(condition),
        R"({"queryType":0,"deviceCategoryFilterList":[],"deviceFieldFilterList":[],"resourceFieldFilterList":[]})"));

    sbtest::readJson(condition, R"({"queryType":2,"deviceFieldFilterList":["serialNo",5]})");
    EXPECT_EQ(condition.queryType, 2);
    // The number 5 is not text, so it becomes an empty string but keeps its position.
    EXPECT_EQ(condition.deviceFieldFilterList, (std::vector<std::string>{"serialNo", ""}));
    EXPECT_TRUE(condition.deviceCategoryFilterList.empty());
    EXPECT_EQ(condition.presentKeys, (std::unordered_set<std::string>{"queryType", "deviceFieldFilterList"}));

    condition.deviceCategoryFilterList = {1, 2};
    condition.mode = 1;
    // The category list now holds values and is still left out, since only names in items are
    // sent.
    condition.items = {"deviceFieldFilterList"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(condition), R"({"deviceFieldFilterList":["serialNo",""]})"));
}

TEST(DeviceQueryRecords, DeviceListsReadEachDeviceOnItsOwn) {
    protocol::DeviceResponseListData list;
    sbtest::readJson(list, R"({"deviceResponseList":[{"guid":"a","port":80},{"GUID":"b"},{"alias":"c"}]})");
    ASSERT_EQ(list.deviceResponseList.size(), 3u);
    EXPECT_EQ(list.deviceResponseList[0].guid, "a");
    EXPECT_EQ(list.deviceResponseList[1].guid, "b");
    EXPECT_EQ(list.deviceResponseList[2].alias, "c");
    // Noted keys belong to one device, so a key found in the first does not show up in the third.
    EXPECT_EQ(list.deviceResponseList[0].presentKeys, (std::unordered_set<std::string>{"guid", "port"}));
    EXPECT_EQ(list.deviceResponseList[2].presentKeys, (std::unordered_set<std::string>{"alias"}));
    EXPECT_EQ(list.deviceResponseList[2].failTimes, -1);

    // A text without the list key empties the list; devices from the earlier read do not linger.
    sbtest::readJson(list, R"({"total":3})");
    EXPECT_TRUE(list.deviceResponseList.empty());

    protocol::DeviceResponseData one;
    sbtest::readJson(one, R"({"deviceResponse":{"guid":"d","textSearchMaxNum":16}})");
    EXPECT_EQ(one.deviceResponse.guid, "d");
    EXPECT_EQ(one.deviceResponse.textSearchMaxNum, 16);
    EXPECT_EQ(one.presentKeys, (std::unordered_set<std::string>{"deviceResponse"}));
}
