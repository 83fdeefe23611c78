/*
 * Checks the first-person records: adding, paging through results, removing, and the query
 * condition. Table cases compare the written text and recorded keys after a read, with attention
 * to list keys, which are filled but not recorded here. The remaining checks look at the outer
 * page record and at the request bodies with their roots.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/AccessController/FirstPerson.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using namespace protocol;

TEST(FirstPersonRecords, ReadAndWritten) {
    // A missing list key in the recorded set does not mean the list was absent:
    // firstPersonAddReturnList is read and written, yet not recorded. Flags accept true, but 2
    // gives false while its key is still recorded. The person key also differs: FirstPersonRemove
    // uses "personGuid" and ignores the "personnelGuid" used by FirstPersonParam. An errorCode of
    // 5 is lost, as the field is a text.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<FirstPersonAddReturnListData>("add reply: list key not recorded",
            R"({"firstPersonAddReturnList":[{"deviceGuid":"d","personnelGuid":"p","relatedType":2,"code":"0"}]})",
            R"({"firstPersonAddReturnList":[{"deviceGuid":"d","personnelGuid":"p","relatedType":2,"code":"0"}]})", {}),
        readWrite<FirstPersonQueryResultRsp>("page: list key not recorded, paging keys are",
            R"({"total":25,"pageSize":10,"pageNo":3,"firstPersonParamList":[]})",
            R"({"total":25,"pageSize":10,"pageNo":3,"firstPersonParamList":[]})", {"total", "pageSize", "pageNo"}),
        readWrite<FirstPersonRemove>("remove: personnelGuid is not its key", R"({"personnelGuid":"p"})",
                                     R"({"deviceGuid":"","personGuid":""})", {}),
        readWrite<FirstPersonParam>("error code is a text", R"({"errorCode":5})",
            R"({"deviceGuid":"","personnelGuid":"","relatedInfo":"","relatedIndex":0,"relatedType":0,"downStatus":0,"errorCode":""})",
            {"errorCode"}),
        readWrite<FirstPersonFilterCondition>("flags: only 1 or true", R"({"pageChangeOnly":true,"descending":2})",
            R"({"pageSize":0,"pageNo":0,"pageChangeOnly":true,"filterKeyWord":"","sortRole":"","descending":false})",
            {"pageChangeOnly", "descending"}),
        readWrite<FirstPersonAddParam>("add: list key not recorded", R"({"firstPersonParamList":[{}]})",
            R"({"firstPersonParamList":[{"deviceGuid":"","personnelGuid":"","relatedInfo":"","relatedIndex":0,"relatedType":0,"downStatus":0,"errorCode":""}]})",
            {}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);

    // The outer record does record its single key, unlike the list keys above; "total" belongs to
    // the nested page and must not show up here.
    FirstPersonQueryResultRspData page;
    sbtest::readJson(page, R"({"firstPersonQueryResultRsp":{"total":25}})");
    EXPECT_EQ(page.presentKeys, std::unordered_set<std::string>{"firstPersonQueryResultRsp"});
}

TEST(FirstPersonRecords, Bodies) {
    FirstPersonRemoveList remove;
    remove.firstPersonRemoveList.resize(1);
    // The list and its entry share one root name, so the root alone does not tell which of them a
    // body holds. Inside it, the list still has its own key "firstPersonRemoveList".
    EXPECT_STREQ(remove.name(), "firstPersonRemove");
    EXPECT_STREQ(FirstPersonRemove{}.name(), "firstPersonRemove");
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(remove),
        R"({"firstPersonRemove":{"firstPersonRemoveList":[{"deviceGuid":"","personGuid":""}]}})"));
    // An unset condition is written in full, with both nested objects present, so no part is
    // dropped for being empty.
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(FirstPersonCondition{}),
        R"({"firstPersonCondition":{"isQuery":false,"firstPersonQueryCondition":{"downStatus":0},"firstPersonFilterCondition":{"pageSize":0,"pageNo":0,"pageChangeOnly":false,"filterKeyWord":"","sortRole":"","descending":false}}})"));
}
