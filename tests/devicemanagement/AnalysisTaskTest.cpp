/*
 * Checks the analysis task records: their keys and defaults, how their lists behave over repeated
 * reads, and the filtered body of a setting request. Rows in the table use a fresh record each, so
 * they cannot show what an earlier read leaves behind; a separate test reuses one object for that.
 * The request test goes through StructToJSONString, which adds the root member.
 */
#include <functional>
#include <string>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/AnalysisTask.h"
#include "support/TestSupport.h"

namespace {

// Shows one read and one write of a new record; behaviour over repeated reads needs a record that
// outlives the call.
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

// taskType starts at -1, so a task whose type was not sent can be told from one of type 0. A rule
// accepts ID as well as id, since keys match in any case, but writes the lower-case form.
TEST(AnalysisTask, RecordsReadAndWriteTheirKeys) {
    const Case cases[] = {
        {"default task: type -1, empty channel list", reread<protocol::TaskInfoData>, "{}",
         R"({"taskInfo":{"guid":"","name":"","ID":"","relatedServer":"","monitorPointIndex":"","channelNo":0,)"
         R"("relateChannelNo":0,"TaskChannelInfoList":[],"algorithmType":"","taskType":-1}})"},
        {"rule keys: lower-case id, text event type", reread<protocol::TaskRuleInfoData>,
         R"({"ruleInfo":{"ID":"r1","eventType":"line","name":"n","guid":"g"}})",
         R"({"ruleInfo":{"guid":"g","id":"r1","name":"n","eventType":"line"}})"},
        {"task channel with its rules", reread<protocol::TaskChannelInfo>,
         R"({"ruleInfoList":[{"id":"r"}],"streamID":"s","channelNo":2,"recordID":5})",
         R"({"channelGuid":"","channelName":"","channelNo":2,"recordID":5,"taskChannelType":0,"streamID":"s",)"
         R"("ruleInfoList":[{"guid":"","id":"r","name":"","eventType":""}]})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(sbtest::JsonEquals(c.reread(c.in), c.out)) << c.what;
}

// Each read appends to the task's list: the same reply read twice gives channels 1, 2, 1, 2, and
// {} leaves all four in place. taskType is simply overwritten and keeps 3 when the key is absent.
// Reading each reply into a new record avoids the repeats.
TEST(AnalysisTask, TaskChannelListAccumulatesOverReads) {
    protocol::TaskInfo task;
    const char* reply = R"({"TaskChannelInfoList":[{"channelNo":1},{"channelNo":2}],"taskType":3})";
    sbtest::readJson(task, reply);
    sbtest::readJson(task, reply);
    sbtest::readJson(task, "{}");
    ASSERT_EQ(task.TaskChannelInfoList.size(), 4u);
    EXPECT_EQ(task.TaskChannelInfoList[2].channelNo, 1);
    EXPECT_EQ(task.TaskChannelInfoList[3].channelNo, 2);
    EXPECT_EQ(task.taskType, 3);

    // Unlike the task's own list, a channel's rule list is emptied by every read.
    protocol::TaskChannelInfo channel;
    sbtest::readJson(channel, R"({"channelName":"c","ruleInfoList":[{"id":"r"}]})");
    // Neither channelName nor ruleInfoList is in this document, yet only the name keeps its
    // earlier value.
    sbtest::readJson(channel, R"({"channelNo":4})");
    EXPECT_TRUE(channel.ruleInfoList.empty());
    EXPECT_EQ(channel.channelName, "c");
}

TEST(AnalysisTask, SettingBodyCarriesOnlyTheFilteredKey) {
    protocol::TaskInfoReq req;
    req.relatedServer = "srv";
    req.relateChannelNo = 9;
    // Mode 1 turns items into the list of keys to write. The root member lies outside the filter
    // and appears although items does not name it.
    req.mode = 1;
    req.items = {"relatedServer"};
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(req), R"({"taskInfoRequery":{"relatedServer":"srv"}})"));
    req.items = {"relateChannelNo"};
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(req), R"({"taskInfoRequery":{"relateChannelNo":9}})"));
}
