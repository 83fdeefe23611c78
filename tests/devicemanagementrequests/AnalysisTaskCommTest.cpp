// Analysis tasks: reads of tasks, rules and analysed channels, and the two one-key setters.
#include "Application/DeviceManagement/AnalysisTaskComm.h"
#include "support/RequestTable.h"

using sbtest::RequestCase;

// The two prefixes differ only in the internal segment, so a request sent to the wrong one fails
// on its URL alone.
constexpr const char* kPublic = "/vireo/v1/deviceManagement/devices/";
constexpr const char* kInternal = "/vireo/v1/internal/deviceManagement/devices/";
// Hex digits and hyphens need no percent-encoding, so the expected URLs can hold this id as
// written.
constexpr const char* kDevice = "7c9e6679-7425-40de-944b-e07fc1f90ae7";  // sent unchanged

namespace {

const std::string kTask = "task-1";

// Builds the path below one task: pub("/rules/rule-3") ends in /tasks/task-1/rules/rule-3, and an
// empty suffix gives the task itself. The std::string around kDevice is needed because two
// character pointers can't be added.
std::string pub(const std::string& suffix) { return kPublic + std::string(kDevice) + "/tasks/" + kTask + suffix; }
// Same layout under the internal prefix, used by the task-with-device read and by
// requestInternal().
std::string internal(const std::string& suffix) {
    return kInternal + std::string(kDevice) + "/tasks/" + kTask + suffix;
}

class AnalysisTaskComm : public sbtest::RequestTableTest {};

// The rows give only the data part of the reply, without an envelope, and runTable() gets no
// kWholeReply flag. Query records and the channel reply are declared first because several rows
// capture them by reference.
TEST_F(AnalysisTaskComm, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    protocol::TaskQueryReq taskQuery;
    // Set to true so that the expected body shows the caller's value.
    taskQuery.needDeviceResponse = true;
    protocol::AnalyzeChannelQueryReq channelQuery;
    // The public and the internal channel query both send this record and must produce the same
    // body.
    channelQuery.subObjectID = "sub-7";
    const std::string channelData =
        R"({"channelGuid":"c1","channelName":"Lobby","channelNo":3,"ruleInfoList":[{"guid":"r1"},{"guid":"r2"}]})";
    // Shared by the three channel rows that serve channelData. The two rule entries hold just a
    // guid, so only their number is checked.
    auto channelFilled = [](const protocol::TaskChannelInfo& out) {
        EXPECT_EQ(out.channelName, "Lobby");
        EXPECT_EQ(out.channelNo, 3);
        EXPECT_EQ(out.ruleInfoList.size(), 2u);
    };

    std::vector<RequestCase> cases = {
        {"task",
         [] {
             protocol::TaskInfoData out;
             bool ok = svcbridge::CGetTaskInfoComm::request(out, kDevice, kTask);
             EXPECT_EQ(out.taskInfo.name, "Count");
             EXPECT_EQ(out.taskInfo.relateChannelNo, 4);
             return ok;
         },
         pub(""), 2, "", R"({"taskInfo":{"guid":"t","name":"Count","relateChannelNo":4}})"},
        {"task with device",
         [&] {
             // The reply nests two records under one key; one field of each is checked to show
             // that both were filled.
             protocol::TaskAndDeviceInfoRspData out;
             bool ok = svcbridge::CGetTaskInfoAndDevComm::request(out, taskQuery, kDevice, kTask);
             EXPECT_EQ(out.taskAndDeviceInfoRsp.task.ID, "9");
             EXPECT_EQ(out.taskAndDeviceInfoRsp.deviceResponse.alias, "NVR");
             return ok;
         },
         internal(""), 2, R"({"taskQueryReq":{"needDeviceResponse":true}})",
         R"({"taskAndDeviceInfoRsp":{"task":{"ID":"9","channelNo":2},"deviceResponse":{"alias":"NVR"}}})"},
        {"rule",
         [] {
             protocol::TaskRuleInfoData out;
             bool ok = svcbridge::CGetRuleInfoComm::request(out, kDevice, kTask, "rule-3");
             EXPECT_EQ(out.ruleInfo.eventType, "cross");
             return ok;
         },
         pub("/rules/rule-3"), 2, "", R"({"ruleInfo":{"guid":"r","name":"Line","eventType":"cross"}})"},
        {"analysed channel by GUID",
         [&] {
             protocol::TaskChannelInfo out;
             // The type of the last argument picks the overload: a std::string becomes the last
             // path segment and the body stays empty, whereas a query record goes into the body.
             bool ok = svcbridge::CGetAnalyzeChannelInfoComm::request(out, kDevice, kTask, std::string("ch-1"));
             channelFilled(out);
             return ok;
         },
         pub("/analyzeChannels/ch-1"), 2, "", channelData},
        {"analysed channel with an empty GUID",
         [] {
             protocol::TaskChannelInfo out;
             // An empty GUID still takes the path overload and leaves a trailing slash, so the URL
             // differs from the query form, which ends in /analyzeChannels.
             return svcbridge::CGetAnalyzeChannelInfoComm::request(out, kDevice, kTask, std::string());
         },
         pub("/analyzeChannels/"), 2, ""},
        {"analysed channels by query",
         [&] {
             protocol::TaskChannelInfo out;
             bool ok = svcbridge::CGetAnalyzeChannelInfoComm::request(out, kDevice, kTask, channelQuery);
             channelFilled(out);
             return ok;
         },
         pub("/analyzeChannels"), 2, R"({"analyzeChannelQueryReq":{"subObjectID":"sub-7"}})", channelData},
        {"analysed channels by query, internal",
         [&] {
             protocol::TaskChannelInfo out;
             // Takes the same arguments and sends the same body as the row before; only the URL
             // prefix changes.
             bool ok = svcbridge::CGetAnalyzeChannelInfoComm::requestInternal(out, kDevice, kTask, channelQuery);
             channelFilled(out);
             return ok;
         },
         internal("/analyzeChannels"), 2, R"({"analyzeChannelQueryReq":{"subObjectID":"sub-7"}})", channelData},
        {"related server", [] { return svcbridge::CSetTaskInfoComm::setRelatedServers("10.0.0.5", kDevice, kTask); },
         pub(""), 1, R"({"taskInfoRequery":{"relatedServer":"10.0.0.5"}})"},
        {"empty related server", [] { return svcbridge::CSetTaskInfoComm::setRelatedServers("", kDevice, kTask); },
         pub(""), 1, R"({"taskInfoRequery":{"relatedServer":""}})"},
        {"related channel number", [] { return svcbridge::CSetTaskInfoComm::setRelatedChannelNo(-3, kDevice, kTask); },
         pub(""), 1, R"({"taskInfoRequery":{"relateChannelNo":-3}})"},
    };
    // The setter rows each send just the key they change, under taskInfoRequery. Values pass
    // through without a range check: an empty server and the channel number -3 go out as given.
    runTable(cases);
}

// The reply code plays no part in either group: 9-9 with empty data counts as success for the read
// and for the setter. What separates them is text that isn't JSON, which fails a read but not a
// setter.
TEST_F(AnalysisTaskComm, ReadsNeedTheTransportAndAParseSettersOnlyTheTransport) {
    protocol::TaskRuleInfoData rule;
    // One record runs through three reads: "kept" has to survive the two failures and then be
    // cleared by the reply that parses.
    rule.ruleInfo.name = "kept";
    fail();
    EXPECT_FALSE(svcbridge::CGetRuleInfoComm::request(rule, kDevice, kTask, "r"));
    reply("no json");
    EXPECT_FALSE(svcbridge::CGetRuleInfoComm::request(rule, kDevice, kTask, "r"));
    EXPECT_EQ(rule.ruleInfo.name, "kept");
    replyData("{}", "9-9");  // a missing member gives a default record
    EXPECT_TRUE(svcbridge::CGetRuleInfoComm::request(rule, kDevice, kTask, "r"));
    EXPECT_EQ(rule.ruleInfo.name, "");

    fail();
    EXPECT_FALSE(svcbridge::CSetTaskInfoComm::setRelatedChannelNo(1, kDevice, kTask));
    reply("no json");
    // The setter doesn't parse its reply, so the same text that failed the read above gives true
    // here.
    EXPECT_TRUE(svcbridge::CSetTaskInfoComm::setRelatedChannelNo(1, kDevice, kTask));
    replyData("{}", "9-9");
    EXPECT_TRUE(svcbridge::CSetTaskInfoComm::setRelatedServers("s", kDevice, kTask));
}

// A raw slash in "t/1" would add a path segment, and a raw question mark in "r?2" would start the
// query string and cut the rule id short.
TEST_F(AnalysisTaskComm, TaskAndRuleIdsArePercentEncoded) {
    protocol::TaskRuleInfoData rule;
    replyData("{}");
    // A failed call ends the test here, before last() is asked for a request.
    ASSERT_TRUE(svcbridge::CGetRuleInfoComm::request(rule, kDevice, "t/1", "r?2"));
    EXPECT_EQ(last().params.url, kPublic + std::string(kDevice) + "/tasks/t%2F1/rules/r%3F2");
}

}  // namespace
