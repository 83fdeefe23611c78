/*
 * Checks the device app records by reading a text and writing it back, then looks at what a round
 * trip cannot show: the keys noted as read, the request body with its root key, and the record
 * name.
 */
#include <functional>
#include <string>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/DeviceApp.h"
#include "support/TestSupport.h"

namespace {

// Every instance has the same signature whatever the record type, which lets one table hold them
// all as std::function.
template <class T>
std::string reread(const std::string& json) {
    T record;
    sbtest::readJson(record, json);
    return sbtest::writeJson(record);
}

struct Case {
    const char* what;
    std::function<std::string(const std::string&)> reread;
    const char* in;
    const char* out;
};

}  // namespace

TEST(DeviceApp, RecordsReadAndWriteTheirKeys) {
    // Items that are not text become empty strings and keep their place, so a list of three stays
    // a list of three.
    const Case cases[] = {
        {"GUID list of mixed items", reread<protocol::AppTask>, R"({"GUIDlist":["a",5,null]})",
         R"({"appPath":"","GUIDlist":["a","",""]})"},
        {"app list wrapper matched without case", reread<protocol::AppListData>,
         R"({"applist":{"AppInfoList":[{"id":3,"name":"x"}]}})",
         R"({"AppList":{"AppInfoList":[{"id":3,"name":"x","softVersion":""}]}})"},
        {"intercom arming status", reread<protocol::IntercomStatusRspData>,
         R"({"intercomStatusRsp":{"armStatus":"armed"}})", R"({"IntercomStatusRsp":{"armStatus":"armed"}})"},
        {"app command", reread<protocol::AppManage>, R"({"manualCmd":"start","id":2})",
         R"({"id":2,"manualCmd":"start"})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(sbtest::JsonEquals(c.reread(c.in), c.out)) << c.what;
}

TEST(DeviceApp, PresenceAndBodies) {
    protocol::AppList list;
    sbtest::readJson(list, R"({"AppInfoList":[{"id":3,"name":"x"}]})");
    ASSERT_EQ(list.AppInfoList.size(), 1u);
    // Each list element notes its own keys; softVersion is absent here although the writer still
    // puts it out.
    EXPECT_EQ(list.AppInfoList[0].presentKeys, (std::unordered_set<std::string>{"id", "name"}));

    protocol::AppListData data;
    // An empty object is enough for the key to count as read, and it is noted as AppList, not as
    // typed.
    sbtest::readJson(data, R"({"applist":{}})");
    EXPECT_EQ(data.presentKeys, (std::unordered_set<std::string>{"AppList"}));

    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(protocol::AppTask()),
                                   R"({"appTask":{"appPath":"","GUIDlist":[]}})"));
    EXPECT_STREQ(protocol::AppManage().name(), "AppManage");
}
