/*
 * Covers the access group query, modify and delete messages, whose keys vary in capitals and, in
 * the delete reply, end in a blank. Input keys are matched without regard to case, but output and
 * recorded keys use the declared spelling. The table checks the outer record; a separate read then
 * looks at the keys recorded inside a list entry.
 */
#include "JSONStruct/AccessController/AuthGroup.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using namespace protocol;

TEST(AuthGroupRecords, ReadAndWritten) {
    // The blank in "authGroupGuid " and "code " is part of the key: without it nothing is read or
    // recorded. Wrong types keep their place, so guidList ["a",1] becomes ["a",""], and groupNo 5
    // becomes an empty text.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<AuthGroupQueryRspListData>("query: capital keys matched in any case, written as declared",
            R"({"authGroupQueryRspList":[{"guid":"g","intervalTime":30,"groupNo":"7"}]})",
            R"({"authGroupQueryRspList":[{"guid":"g","deviceGuid":"","enable":0,"doorNo":0,"IntervalTime":30,"PlanTemplateGuid":"","AuthType":0,"Offline":0,"GroupNo":"7","SwipeCount":""}]})",
            {"authGroupQueryRspList"}),
        readWrite<AuthGroupDelRsp>("delete reply: keys with the blank", R"({"authGroupGuid ":"g","code ":"0"})",
                                   R"({"authGroupGuid ":"g","code ":"0"})", {"authGroupGuid ", "code "}),
        readWrite<AuthGroupDelRsp>("delete reply: keys without the blank are others", R"({"authGroupGuid":"g","code":"0"})",
                                   R"({"authGroupGuid ":"","code ":""})", {}),
        readWrite<AuthGroupModReq>("group: enable from true, number as group text",
            R"({"authGroupInfo":{"enable":true,"groupNo":5}})",
            R"({"authGroupInfo":{"authGroupGuid":"","deviceGuid":"","enable":1,"doorNo":0,"intervalTime":0,"planTemplateGuid":"","authType":0,"offline":0,"groupNo":"","swipeCount":""}})",
            {"authGroupInfo"}),
        readWrite<AuthGroupDelReq>("delete request", R"({"guidList":["a",1]})", R"({"guidList":["a",""]})", {"guidList"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);

    AuthGroupQueryRspListData list;
    sbtest::readJson(list, R"({"authGroupQueryRspList":[{"guid":"g","intervalTime":30,"groupNo":"7"}]})");
    // "intervalTime" in the input is recorded as "IntervalTime", so callers must look keys up by
    // declared spelling. The extra parentheses keep the macro from splitting the set at its
    // commas.
    EXPECT_EQ(list.authGroupQueryRspList.at(0).presentKeys,
              (std::unordered_set<std::string>{"guid", "IntervalTime", "GroupNo"}));
}
