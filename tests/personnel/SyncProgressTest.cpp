/*
 * Checks the records that start a synchronisation or an import and those that report its progress.
 * Queries are compared as written JSON, and answers are read into records, sometimes twice, to
 * show what survives a later read. Plain values are kept when their key is missing, whereas lists
 * are emptied. Whether a list key enters presentKeys differs between the records, so the tests
 * check the whole set and not single keys.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/SyncProgress.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "support/TestSupport.h"

namespace pc = protocol::personnelcommon;
using sbtest::JsonEquals;

TEST(SyncProgressRecords, QueryBodies) {
    pc::SynchronousQuery two;
    two.employNumbers = {"1", "2"};
    pc::SynchronousQuery none;
    none.isCancel = true;
    // The copy is taken once the numbers are filled in and before the filter is set, so two itself
    // still writes its list.
    pc::SynchronousQuery filtered = two;
    filtered.items = {"employNumbers"};
    pc::ImportPersons import;
    import.uploadFileGuid = "u";

    struct Case {
        const char* what;
        std::string actual;
        const char* expected;
    } cases[] = {
        {"two numbers", svcbridge::StructToJSONString(two),
         R"({"synchronousQuery":{"isCancel":false,"offlineCapture":false,"orgGUID":"","employNumbers":["1","2"]}})"},
        {"stop", sbtest::writeJson(none), R"({"isCancel":true,"offlineCapture":false,"orgGUID":"","employNumbers":[]})"},
        {"numbers filtered out", sbtest::writeJson(filtered), R"({"isCancel":false,"offlineCapture":false,"orgGUID":""})"},
        {"import", svcbridge::StructToJSONString(import), R"({"importPersons":{"uploadFileGuid":"u"}})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(JsonEquals(c.actual, c.expected)) << c.what;

    pc::SynchronousQuery read;
    // The number 3 stays in the list as an empty text. employNumbers is filled but not entered in
    // presentKeys, so code that asks for its presence cannot rely on that set.
    sbtest::readJson(read, R"({"employNumbers":["a",3],"orgGUID":"o"})");
    EXPECT_EQ(read.employNumbers, (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(read.presentKeys, std::unordered_set<std::string>{"orgGUID"});
}

TEST(SyncProgressRecords, JobGuidFoundUnderRootKey) {
    pc::SynchronousRspData rsp;
    // The payload sits beside code under the record's name, and the lookup ignores case. The
    // second text has the root key alone and is found in the same way.
    ASSERT_TRUE(protocol::TParseJSONStr(rsp, R"({"code":"0-0","synchronousrspdata":{"guid":"job"}})"));
    EXPECT_EQ(rsp.guid, "job");
    // The same record is read again: the guid is present but a number, so it replaces "job" with
    // empty text instead of keeping it.
    ASSERT_TRUE(protocol::TParseJSONStr(rsp, R"({"SynchronousRspData":{"guid":5}})"));
    EXPECT_EQ(rsp.guid, "");
}

TEST(SyncProgressRecords, ProgressReadsNestedListsWithoutRecordingThem) {
    pc::SynchronouProgressData data;
    // The root key differs from the member's spelling in case only, so it matches and is recorded
    // below as synchronouProgress.
    sbtest::readJson(data, R"({"SYNCHRONOUprogress":{"isCancel":true,"totalCnt":10,"processCnt":4,"percent":40,
        "messageList":[{"guid":"m","contentList":[{"module":2,"errorCode":7,"no":"E1","index":3}]}]}})");
    const pc::SynchronouProgress& p = data.synchronouProgress;
    EXPECT_TRUE(p.isCancel);
    EXPECT_EQ(p.totalCnt, 10);
    EXPECT_EQ(p.processCnt, 4);
    EXPECT_EQ(p.percent, 40);
    ASSERT_EQ(p.messageList.size(), 1u);
    ASSERT_EQ(p.messageList[0].contentList.size(), 1u);
    const pc::MessageContent& c = p.messageList[0].contentList[0];
    EXPECT_EQ(c.module, 2);
    EXPECT_EQ(c.errorCode, 7);
    EXPECT_EQ(c.no, "E1");
    EXPECT_EQ(c.index, 3);
    // messageList was read, as the checks above show, but only the four plain values are recorded.
    // The same holds one level down, where contentList is absent from the message's set.
    EXPECT_EQ(p.presentKeys, (std::unordered_set<std::string>{"isCancel", "totalCnt", "processCnt", "percent"}));
    EXPECT_EQ(p.messageList[0].presentKeys, std::unordered_set<std::string>{"guid"});
    EXPECT_EQ(data.presentKeys, std::unordered_set<std::string>{"synchronouProgress"});

    // The nested record is updated in place and not replaced: the list is emptied, while percent
    // keeps its 40 from the first read.
    sbtest::readJson(data, R"({"synchronouProgress":{"messageList":[]}})");
    EXPECT_TRUE(data.synchronouProgress.messageList.empty());
    EXPECT_EQ(data.synchronouProgress.percent, 40);

    pc::SynchronouProgressData other;
    // The added s makes this another key, not a variant in case, so nothing is read and nothing is
    // recorded.
    sbtest::readJson(other, R"({"synchronousProgress":{"percent":5}})");
    EXPECT_EQ(other.synchronouProgress.percent, 0);
    EXPECT_TRUE(other.presentKeys.empty());
}

TEST(SyncProgressRecords, MessageContentIndexStartsAtMinusOne) {
    pc::MessageContent content;
    sbtest::readJson(content, "{}");
    // index starts at -1, unlike module and errorCode, which start at 0, so a missing index can be
    // told from a first position of 0.
    EXPECT_EQ(content.index, -1);
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(content), R"({"module":0,"errorCode":0,"no":"","index":-1})"));
}

TEST(SyncProgressRecords, ImportProgressReplacesFailureRecords) {
    pc::ProgressData progress;
    sbtest::readJson(progress, R"({"percent":60,"failureRecordList":[{"index":"3","code":"1-2","msg":"bad row"},7]})");
    EXPECT_EQ(progress.percent, 60);
    // The bare 7 becomes a default failure record in second place, written back below with the
    // code 0-0.
    ASSERT_EQ(progress.failureRecordList.size(), 2u);
    EXPECT_EQ(progress.failureRecordList[0].index, "3");
    EXPECT_EQ(progress.failureRecordList[0].msg, "bad row");
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(progress),
        R"({"percent":60,"failureRecordList":[{"index":"3","code":"1-2","msg":"bad row"},)"
        R"({"index":"","code":"0-0","msg":""}]})"));

    pc::ProgressData done;
    sbtest::readJson(done, R"({"percent":100,"failureRecordList":[]})");
    EXPECT_TRUE(done.failureRecordList.empty());
    // Here the list key is recorded even though the array is empty, unlike messageList in the
    // progress record above.
    EXPECT_EQ(done.presentKeys, (std::unordered_set<std::string>{"percent", "failureRecordList"}));

    // progress still holds two failure records at this point; a text without the key removes both
    // while percent moves from 60 to 50.
    sbtest::readJson(progress, R"({"percent":50})");
    EXPECT_EQ(progress.percent, 50);
    EXPECT_TRUE(progress.failureRecordList.empty());
}
