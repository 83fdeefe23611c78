/*
 * Checks the component registration and component id requests, and the JSON records used by them
 * and by login. The request tests run calls against a scripted transport and compare path, method
 * and body, then look at what the reply left in the output record. The record tests need no
 * transport: they parse or write JSON directly. Two kinds of reader appear here: the component
 * records note the keys they found in presentKeys, while the login records fill their fields and
 * leave presentKeys empty.
 */
#include "Application/Framework/ComponentComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::reads;
using sbtest::RequestCase;
using sbtest::writeJson;

namespace {

class ComponentRequests : public sbtest::RequestTableTest {};

TEST_F(ComponentRequests, SendAndRead) {
    // The lambdas in the table hold these records by reference, so the records must be declared
    // before the table and live until runTable returns.
    protocol::ComponentRegisterInfo info;
    info.supportUrlList = {"/a", "/b"};
    info.supportMethodList = {"GET"};
    protocol::QueryComponentCondition condition;
    condition.method = "alarm";
    protocol::ComponentIDListData ids;

    // Each row gives a label, the call, the path, the method, the expected body and how the reply
    // is treated: command() for a call without output, reads() for one that fills a record and has
    // it checked.
    const std::vector<RequestCase> cases = {
        {"register", [&] { return svcbridge::CComponentRegisterComm::request(info); },
         "/vireo/v1/internal/framework/register", 1,
         R"({"componentRegisterInfo":{"supportUrlList":["/a","/b"],"supportMethodList":["GET"]}})", command()},
        {"component ids", [&] { return svcbridge::CGetComponentIDComm::request(ids, condition); },
         "/vireo/v1/internal/framework/components", 1, R"({"queryComponentCondition":{"method":"alarm"}})",
         reads(R"({"componentIDList":["c1",7,"c3"]})").check([&] {
             // The number 7 is no text, so it becomes "" but keeps its place between c1 and c3.
             // Code that uses the ids has to expect empty ones.
             EXPECT_EQ(ids.componentIDList, (std::vector<std::string>{"c1", "", "c3"}));
             EXPECT_EQ(ids.presentKeys.count("componentIDList"), 1u);
         })},
    };
    runTable(cases, sbtest::kFailurePaths);
}

TEST_F(ComponentRequests, IdReplyWithoutListIsEmptyAndFailuresLeaveOutUntouched) {
    protocol::QueryComponentCondition condition;
    protocol::ComponentIDListData ids;
    // The old id tells the two outcomes apart: a failed call must leave it there, a successful one
    // must remove it.
    ids.componentIDList = {"old"};

    fail();
    EXPECT_FALSE(svcbridge::CGetComponentIDComm::request(ids, condition));
    reply("");
    EXPECT_FALSE(svcbridge::CGetComponentIDComm::request(ids, condition));
    EXPECT_EQ(ids.componentIDList, std::vector<std::string>{"old"});

    // Data without the expected key is still a success. The list is emptied, and presentKeys is
    // what tells a missing key from an empty list.
    replyData(R"({"other":1})");
    EXPECT_TRUE(svcbridge::CGetComponentIDComm::request(ids, condition));
    EXPECT_TRUE(ids.componentIDList.empty());
    EXPECT_TRUE(ids.presentKeys.empty());
}

TEST(ComponentRecords, RegistrationListsAreAlwaysWrittenUnlessFiltered) {
    protocol::ComponentRegisterInfo info;
    EXPECT_TRUE(JsonEquals(writeJson(info), R"({"supportUrlList":[],"supportMethodList":[]})"));
    // With the mode left alone, items names the keys to drop, so only supportUrlList remains.
    // Without a filter, empty lists are written as [].
    info.items = {"supportMethodList"};
    EXPECT_TRUE(JsonEquals(writeJson(info), R"({"supportUrlList":[]})"));
}

TEST(ComponentRecords, RequestRecordsRecordTheirKeys) {
    protocol::ComponentRegisterInfo info;
    // The old entry must go although the text has no supportMethodList key. The upper-case key
    // still fills supportUrlList and is recorded in the record's own spelling.
    info.supportMethodList = {"stale"};
    readJson(info, R"({"SUPPORTURLLIST":["x"]})");
    EXPECT_EQ(info.supportUrlList, std::vector<std::string>{"x"});
    EXPECT_TRUE(info.supportMethodList.empty());
    EXPECT_EQ(info.presentKeys, (std::unordered_set<std::string>{"supportUrlList"}));

    protocol::QueryComponentCondition condition;
    readJson(condition, R"({"method":"m"})");
    EXPECT_EQ(condition.presentKeys.count("method"), 1u);
}

TEST(LoginRecords, UserResponseInfoReadsWithoutRecording) {
    protocol::UserResponseInfoData data;
    // The key "lockRetryTimes" fills LockRetryTimes because case is ignored, and it is written
    // back with the capital L. A round trip can therefore change the spelling of a key.
    readJson(data, R"({"userResponseInfo":{"sToken":"t","websocketPort":8080,"lockRetryTimes":3,"tmLock":-5,
                       "guid":"g"}})");
    const protocol::UserResponseInfo& info = data.userResponseInfo;
    EXPECT_EQ(info.sToken, "t");
    EXPECT_EQ(info.websocketPort, 8080);
    EXPECT_EQ(info.LockRetryTimes, 3);
    EXPECT_EQ(info.tmLock, std::int64_t{-5});
    EXPECT_EQ(info.guid, "g");
    EXPECT_TRUE(info.presentKeys.empty());
    EXPECT_TRUE(data.presentKeys.empty());
    EXPECT_TRUE(JsonEquals(writeJson(data), R"({"userResponseInfo":{"sToken":"t","websocketPort":8080,
                           "LockRetryTimes":3,"tmLock":-5,"guid":"g"}})"));
}

TEST(LoginRecords, TmLockComesFromThe32BitValue) {
    protocol::UserResponseInfo info;
    // cJSON limits its integer value to the int range, so 1e12 becomes 2147483647 even though
    // tmLock itself has 64 bits. Larger values do not survive reading.
    readJson(info, R"({"tmLock":1e12})");
    EXPECT_EQ(info.tmLock, std::int64_t{2147483647});
}

TEST(LoginRecords, PreInfoNeedRegisterIsTrueOnlyForOne) {
    // The values are pasted into the JSON as they stand, so true is a JSON boolean while the case
    // with inner quotes is a text. Only 1 and true give true; 2 does not, unlike in a C++
    // condition.
    const struct {
        const char* value;
        bool expected;
    } cases[] = {{"1", true}, {"true", true}, {"2", false}, {"false", false}, {"\"true\"", false}, {"0", false}};
    for (const auto& c : cases) {
        protocol::PreInfoData data;
        readJson(data, std::string(R"({"preInfo":{"needRegister":)") + c.value + "}}");
        EXPECT_EQ(data.preInfo.needRegister, c.expected) << c.value;
        EXPECT_TRUE(data.preInfo.presentKeys.empty());
    }
    protocol::PreInfo info;
    info.needRegister = true;
    EXPECT_TRUE(JsonEquals(writeJson(info),
                           R"({"sessionID":"","serverTime":"","needRegister":true,"serverPublicKey":""})"));
}

TEST(LoginRecords, UserRequestInfoAndServerTime) {
    protocol::UserRequestInfo request;
    request.sInfo = "s";
    request.languageType = 2;
    EXPECT_STREQ(request.name(), "userRequestInfo");
    EXPECT_TRUE(JsonEquals(writeJson(request), R"({"sInfo":"s","clientPublicKey":"","languageType":2})"));

    protocol::ServerTime time;
    // This record is read from its own object, without a wrapper key around it, and like the other
    // login records it notes no key.
    readJson(time, R"({"serverTime":"2024-01-01"})");
    EXPECT_EQ(time.serverTime, "2024-01-01");
    EXPECT_TRUE(time.presentKeys.empty());
}

}  // namespace
