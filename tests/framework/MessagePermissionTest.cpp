/*
 * Tests message subscription, alarm registration and the permission requests together with their
 * JSON records. The request tests run against the recorded transport: a table pairs each call with
 * the path, method and body it must send, and the lambdas fill records captured by reference. The
 * record tests need no transport and read or write JSON directly. Several permission records serve
 * both as request and as reply, so the tests also cover passing one object in both roles and
 * reaching it through either base class.
 */
#include "Application/Framework/MessagePermissionComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::reads;
using sbtest::RequestCase;
using sbtest::writeJson;

namespace {

class MessagePermissionRequests : public sbtest::RequestTableTest {};

TEST_F(MessagePermissionRequests, SendAndRead) {
    protocol::Subscribe subscribe;
    protocol::AlarmSubscribe alarm;
    // The largest unsigned 32-bit value; stored in a signed int it would be sent as -1 instead of
    // the 4294967295 expected in the body.
    alarm.linkageType = 4294967295u;
    alarm.alarmClass = 3;
    alarm.needAlarmPic = true;
    protocol::PermissionItemInfos items;
    items.permissionItemList.resize(2);
    items.permissionItemList[0].permissionCode = "p1";
    items.permissionItemList[0].describe = "first";
    items.permissionItemList[1].permissionCode = "p2";
    items.permissionItemList[1].items = {"describe"};  // an element's own filter still applies
    protocol::PermissionCodeInfos codes;
    codes.permissionCodeList = {"old1", "old2", "old3", "old4"};

    const std::vector<RequestCase> cases = {
        {"subscribe", [&] { return svcbridge::CMessagesComm::request(subscribe); },
         "/vireo/v1/internal/framework/messages", 1, R"({"subscribe":{"typeList":[]}})", command()},
        {"alarm register", [&] { return svcbridge::CAlarmRegister::registerType(alarm); },
         "/vireo/v1/internal/framework/messages/alarms", 1,
         R"({"alarmSubscribe":{"linkageType":4294967295,"alarmClass":3,"needAlarmPic":true}})", command()},
        {"permission items", [&] { return svcbridge::CPermissionRegisterComm::request(items); },
         "/vireo/v1/internal/framework/permissions/items", 1,
         R"({"permissionItemInfos":{"permissionItemList":[{"permissionCode":"p1","describe":"first"},
             {"permissionCode":"p2"}]}})",
         command()},
        // The same record as query and answer: the body is the query as it was before the reply.
        {"permission codes", [&] { return svcbridge::CPermissionComm::requestSpecified(codes, codes); },
         "/vireo/v1/framework/permissions", 2,
         R"({"permissionCodeInfos":{"permissionCodeList":["old1","old2","old3","old4"]}})",
         reads(R"({"permissionCodeList":["a","b","c"]})").check([&] {
             // Three codes replace the four that were sent, so the reply overwrites the list and
             // does not append to it.
             EXPECT_EQ(codes.permissionCodeList, (std::vector<std::string>{"a", "b", "c"}));
             // The qualified name picks the key set of the request-side base. It stays empty
             // because this reader does not note its list key.
             EXPECT_TRUE(codes.protocol::IInboundData::presentKeys.empty());
             // Puts the query back: the reply has just overwritten the record that is also the
             // request, so a further run of this row would otherwise send "a", "b", "c".
             codes.permissionCodeList = {"old1", "old2", "old3", "old4"};
         })},
    };
    runTable(cases, sbtest::kFailurePaths);
}

// A reply that cannot be parsed returns false before the output is touched. A parsed reply without
// the list returns true and empties it, so an empty list after success does not prove that the key
// was sent.
TEST_F(MessagePermissionRequests, CodeReplyWithoutListEmptiesAndFailureLeavesOutUntouched) {
    protocol::PermissionCodeInfos in;
    protocol::PermissionCodeInfos out;
    out.permissionCodeList = {"kept"};
    reply("{");
    EXPECT_FALSE(svcbridge::CPermissionComm::requestSpecified(out, in));
    EXPECT_EQ(out.permissionCodeList, std::vector<std::string>{"kept"});
    replyData("{}");
    EXPECT_TRUE(svcbridge::CPermissionComm::requestSpecified(out, in));
    EXPECT_TRUE(out.permissionCodeList.empty());
}

// The first read shows the conversions: the full unsigned range is kept, 2.9 is cut to 2, and 1
// counts as true. All three keys are noted.
TEST(MessagePermissionRecords, AlarmSubscribeKeepsTheUnsignedRangeAndRecordsKeys) {
    protocol::AlarmSubscribe alarm;
    readJson(alarm, R"({"linkageType":4294967295,"alarmClass":2.9,"needAlarmPic":1})");
    EXPECT_EQ(alarm.linkageType, 4294967295u);
    EXPECT_EQ(alarm.alarmClass, 2u);
    EXPECT_TRUE(alarm.needAlarmPic);
    EXPECT_EQ(alarm.presentKeys, (std::unordered_set<std::string>{"linkageType", "alarmClass", "needAlarmPic"}));

    protocol::AlarmSubscribe partial;
    partial.linkageType = 5;
    partial.alarmClass = 6;
    // Keys missing from the text leave their numbers as they were, 5 and 6 here, unlike lists,
    // which are emptied. The flag is false because only 1 reads as true, yet its key is still
    // noted.
    readJson(partial, R"({"needAlarmPic":2})");
    EXPECT_EQ(partial.linkageType, 5u);
    EXPECT_EQ(partial.alarmClass, 6u);
    EXPECT_FALSE(partial.needAlarmPic);
    EXPECT_EQ(partial.presentKeys, std::unordered_set<std::string>{"needAlarmPic"});
}

// These readers fill their fields but leave presentKeys empty, so an empty set does not mean that
// nothing was read.
TEST(MessagePermissionRecords, OtherReadersRecordNothing) {
    protocol::Subscribe subscribe;
    readJson(subscribe, R"({"typeList":["a"]})");
    EXPECT_EQ(subscribe.typeList, std::vector<std::string>{"a"});
    EXPECT_TRUE(subscribe.presentKeys.empty());

    protocol::Unsubscribe unsubscribe;
    EXPECT_STREQ(unsubscribe.name(), "unsubscribe");
    readJson(unsubscribe, R"({"typeList":["b"]})");
    EXPECT_TRUE(unsubscribe.presentKeys.empty());
    EXPECT_TRUE(JsonEquals(writeJson(unsubscribe), R"({"typeList":["b"]})"));

    protocol::PermissionItemListData list;
    // A number given for a string field reads as "", and the entry "x", which is no object, still
    // yields an item with empty fields.
    readJson(list, R"({"permissionItemList":[{"permissionCode":"p","describe":5},"x"]})");
    ASSERT_EQ(list.permissionItemList.size(), 2u);
    EXPECT_EQ(list.permissionItemList[0].permissionCode, "p");
    EXPECT_EQ(list.permissionItemList[0].describe, "");
    EXPECT_EQ(list.permissionItemList[1].permissionCode, "");
    EXPECT_TRUE(list.presentKeys.empty());
    EXPECT_TRUE(list.permissionItemList[0].protocol::IInboundData::presentKeys.empty());
}

// An item can be written as a reply or as a request. Both ways obey the same items list, so a
// filter set for one use also applies to the other.
TEST(MessagePermissionRecords, DualRecordsHaveOneFilterForBothSides) {
    protocol::PermissionItem item;
    item.permissionCode = "c";
    item.describe = "d";
    item.mode = 1;
    item.items = {"describe"};
    // References to the two bases choose which side's toJson is called on the same object.
    const protocol::IReturnData& asReply = item;
    const protocol::IInboundData& asRequest = item;
    EXPECT_TRUE(JsonEquals(sbtest::printAndDelete(asReply.toJson()), R"({"describe":"d"})"));
    EXPECT_TRUE(JsonEquals(sbtest::printAndDelete(asRequest.toJson()), R"({"describe":"d"})"));
    EXPECT_STREQ(asRequest.name(), "permissionItem");

    // Copying must carry the filter along with the values, or the copy would write keys that the
    // source leaves out.
    protocol::PermissionItem copy(item);
    EXPECT_EQ(copy.mode, 1);
    EXPECT_EQ(copy.items, std::vector<std::string>{"describe"});

    protocol::PermissionCodeInfos codes;
    codes.permissionCodeList = {"x"};
    codes.items = {"permissionCodeList"};
    EXPECT_EQ(writeJson(codes), "{}");
    EXPECT_STREQ(codes.name(), "permissionCodeInfos");
}

}  // namespace
