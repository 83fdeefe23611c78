/*
 * Checks the person-group records in both directions, JSON to record and record to JSON. The table
 * covers flat and singly nested records, with key spellings that must match exactly as they stand,
 * blanks included. The second test walks a reply nested three levels deep and shows that a level
 * records just the keys found in its own object. It then writes a record filled by hand, which
 * needs no earlier read.
 */
#include "JSONStruct/AccessController/PersonGroup.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using namespace protocol;

TEST(PersonGroupRecords, ReadAndWritten) {
    // The trailing blank is part of the delete reply's keys, so the same names without it fill
    // nothing and record nothing. Letter case is looser: belongGroupNum fills the member written
    // as belongGroupNUm, and it is recorded in that written form. Wrong kinds give defaults with
    // the key still recorded, as when cardNum 123 becomes an empty text and perGroupId "12"
    // becomes 0.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<PerGroupDelRsp>("delete reply: keys with the blank", R"({"perGroupGuid ":"g","code ":"0"})",
                                  R"({"perGroupGuid ":"g","code ":"0"})", {"perGroupGuid ", "code "}),
        readWrite<PerGroupDelRsp>("delete reply: keys without the blank are others", R"({"perGroupGuid":"g","code":"0"})",
                                  R"({"perGroupGuid ":"","code ":""})", {}),
        readWrite<PerGroupQueryRspListData>("query: guid in any case, id truncated",
            R"({"perGroupQueryRspList":[{"GUID":"g","perGroupId":7.9}]})",
            R"({"perGroupQueryRspList":[{"guid":"g","deviceGuid":"","perGroupName":"","validBeginTime":"","validEndTime":"","perGroupId":7}]})",
            {"perGroupQueryRspList"}),
        readWrite<PerGroupInfo>("group: wrong kinds", R"({"perGroupId":"12","perGroupName":3})",
            R"({"perGroupGuid":"","deviceGuid":"","perGroupName":"","validBeginTime":"","validEndTime":"","perGroupId":0})",
            {"perGroupId", "perGroupName"}),
        readWrite<PerGroupModReq>("modify holds one group", "{}",
            R"({"perGroupInfo":{"perGroupGuid":"","deviceGuid":"","perGroupName":"","validBeginTime":"","validEndTime":"","perGroupId":0}})",
            {}),
        readWrite<PerGroupDelReq>("delete request", R"({"deviceGuid":"d","perGroupDelList":[{"name":"n","groupId":2}]})",
            R"({"deviceGuid":"d","perGroupDelList":[{"guid":"","groupId":2,"name":"n"}]})",
            {"deviceGuid", "perGroupDelList"}),
        readWrite<UserBelongGroupNumIReturnData>("count: lower-case u, numeric card number",
            R"({"employeeNo":"E1","cardNum":123,"belongGroupNum":3})",
            R"({"employeeNo":"E1","cardNum":"","belongGroupNUm":3})", {"employeeNo", "cardNum", "belongGroupNUm"}),
        readWrite<PerGroupMemberInfo>("member group id from a text", R"({"perGroupId":"5"})",
                                      R"({"perGroupId":0,"perGroupMemberList":[]})", {"perGroupId"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(PersonGroupRecords, MembershipLevels) {
    PerGroupMemberInfoDataRspData data;
    sbtest::readJson(data, R"({"perGroupMemberInfoDataRsp":{"deviceGuid":"d","perGroupMemberInfoRspList":[{"perGroupId":5,"perGroupMemberRspList":[{"employeeNo":"1"},{"employeeNo":"2","cardNo":"c"}]}]}})");
    const auto& device = data.perGroupMemberInfoDataRsp;
    // The size checks must stop the test on failure, because the lines below index into these
    // lists.
    ASSERT_EQ(device.perGroupMemberInfoRspList.size(), 1u);
    const auto& group = device.perGroupMemberInfoRspList[0];
    ASSERT_EQ(group.perGroupMemberRspList.size(), 2u);
    EXPECT_EQ(group.perGroupId, 5);
    EXPECT_EQ(group.perGroupMemberRspList[1].cardNo, "c");
    // The outer document lists its single root member; deviceGuid and perGroupId appear one and
    // two levels further down, in the sets of the objects that held them.
    EXPECT_EQ(data.presentKeys, std::unordered_set<std::string>{"perGroupMemberInfoDataRsp"});
    EXPECT_EQ(device.presentKeys, (std::unordered_set<std::string>{"deviceGuid", "perGroupMemberInfoRspList"}));
    EXPECT_EQ(group.presentKeys, (std::unordered_set<std::string>{"perGroupId", "perGroupMemberRspList"}));

    PerGroupMemberInfoData set;
    set.deviceGuid = "d";
    // One default group shows that unset members are still written, as id 0 and an empty member
    // list.
    set.perGroupMemberInfoList.resize(1);
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(set),
        R"({"deviceGuid":"d","perGroupMemberInfoList":[{"perGroupId":0,"perGroupMemberList":[]}]})"));
    EXPECT_STREQ(UserBelongGroupNumIInboundData{}.name(), "UserBelongGroupNum");
}
