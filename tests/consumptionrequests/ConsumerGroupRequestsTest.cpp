// Consumer-group, charge-record and record-file requests of the consumption class.
#include "Application/Consumption/ConsumptionComm.h"
#include "consumptionrequests/ConsumptionRequestSupport.h"

using namespace sbtest;
using namespace consumptiontest;
using svcbridge::ConsumptionComm;

namespace {
// Covers the consumer-group, charge-record and record-file functions of ConsumptionComm with
// prepared replies in place of a server. Two tests are tables that compare each call's address,
// method number, body and, for some rows, timeout, and then look at the values read from the
// answer. The others change the envelope's code, the body or the transport to separate three
// outcomes: a refused request, an answer that cannot be parsed and an exchange that failed. The
// functions do not treat these alike, so the tests also follow what happens to the caller's
// variables in each case.
class ConsumerGroupRequests : public RequestTableTest {};
}  // namespace

TEST_F(ConsumerGroupRequests, WhatEachFunctionSendsAndReads) {
    protocol::ConsumerGroupQueryResponseData groups;
    protocol::ConsumerGroupQueryResp group;
    protocol::ConsumerGroupAddParam add;
    // Only the name is filled; the create row expects the other texts and both lists to be sent
    // empty and not left out.
    add.name_ = "canteen";
    std::string guid;
    int code = -1;
    int state = -1;
    protocol::ConsumerGroupDownloadProgressData progress;
    protocol::ConsumerDownloadDetailsResponseData details;
    protocol::ConsumerDownloadDetailsCond cond;
    cond.isQuery = true;
    protocol::GroupParamCheck check;
    check.accessGroupGuid = "g";
    // One person to add and, in the call, none for the second list. The body must then hold
    // personAddList alone.
    std::vector<protocol::PersonAdd> persons(1);
    persons[0].personnelGuid = "p";
    const std::string groups_ = kComponent + "accessGroups";
    // The envelope's code is 0-0: a code check hands out its second number.
    auto codeZero = [&] { EXPECT_EQ(code, 0); };

    // In the address the id "a/b c" becomes a%2Fb%20c, so its slash does not start a new path
    // segment. Repeated ids are kept: "g1" given twice makes two download entries, both with the
    // same flag and mode. The modify functions send just the key they change, and with two empty
    // lists an empty object. The schedule key is scheduleGUID when creating a group but
    // scheduleGuid when modifying one.
    runTable(
        {
            {"list", [&] { return ConsumptionComm::queryGroups(groups); }, groups_, 2, "",
             reads(R"({"consumerGroupQueryResponse":[{"groupGuid":"g1"}]})",
                   [&] { EXPECT_EQ(groups.consumerGroupQueryResponse.at(0).groupGuid, "g1"); })},
            {"one, id encoded", [&] { return ConsumptionComm::getGroup(group, "a/b c"); }, groups_ + "/a%2Fb%20c", 2, "",
             reads(R"({"name":"n"})", [&] { EXPECT_EQ(group.name, "n"); })},
            {"create", [&] { return ConsumptionComm::addAccessGroup(add, guid, code); }, groups_, 1,
             R"({"consumerGroupAddParam":{"name":"canteen","description":"","scheduleGUID":"","personAddList":[],
                 "consumerAddList":[]}})",
             reads(R"({"groupGuid":"G"})", [&] {
                 // The id comes from groupGuid in the data, while code takes the second number of
                 // the envelope's code.
                 EXPECT_EQ(guid, "G");
                 EXPECT_EQ(code, 0);
             })},
            {"download", [&] { return ConsumptionComm::downloadAccessGroups({"g1", "g1"}, true, 2); },
             kComponent + "accessDownload", 1,
             R"({"consumerDownload":{"groupDownList":[{"groupGuid":"g1","deleteGroup":true,"downloadMode":2},
                 {"groupGuid":"g1","deleteGroup":true,"downloadMode":2}]}})",
             reads()},
            {"rename", [&] { code = -1; return ConsumptionComm::modifyGroupName("new", "g1", code); },
             groups_ + "/g1", 1, R"({"consumerGroupModifyParam":{"name":"new"}})", reads("{}", codeZero)},
            {"describe", [&] { return ConsumptionComm::modifyGroupDescription("d", "g1"); }, groups_ + "/g1", 1,
             R"({"consumerGroupModifyParam":{"description":"d"}})", reads()},
            {"schedule", [&] { code = -1; return ConsumptionComm::modifyGroupSchedule("s", "g1", code); },
             groups_ + "/g1", 1, R"({"consumerGroupModifyParam":{"scheduleGuid":"s"}})", reads("{}", codeZero)},
            {"persons: only the non-empty list", [&] { return ConsumptionComm::modifyGroupPersons(persons, {}, "g1", state); },
             groups_ + "/g1", 1,
             R"({"consumerGroupModifyParam":{"personAddList":[{"personnelGuid":"p","employeeNo":"",
                 "personnelName":""}]}})",
             reads(R"({"consumerGroupOperateResult":{"groupState":4}})", [&] { EXPECT_EQ(state, 4); })},
            {"devices: both lists empty", [&] { return ConsumptionComm::modifyGroupObjects({}, {}, "g1", state); },
             groups_ + "/g1", 1, R"({"consumerGroupModifyParam":{}})",
             reads(R"({"consumerGroupOperateResult":{"groupState":5}})", [&] { EXPECT_EQ(state, 5); })},
            {"progress", [&] { return ConsumptionComm::getAccessGroupDownloadProgress(progress, "7"); },
             kComponent + "downloadProgress/7", 2, "",
             reads(R"({"consumerGroupDownloadProgress":{"groupProgress":30}})",
                   [&] { EXPECT_EQ(progress.consumerGroupDownloadProgress.groupProgress, 30); })},
            {"details", [&] { return ConsumptionComm::queryDeviceDownloadDetails(details, cond); },
             kComponent + "downloadDetails", 2,
             R"({"consumerDownloadDetailsCond":{"isQuery":true,
                 "conditionQuery":{"deviceGuid":"","groupGuid":"","personName":"","sessionID":""},
                 "conditionFilter":{"pageSize":0,"pageNo":0,"pageChangeOnly":false,"filterKeyWord":"","sortRole":"",
                     "sessionID":"","preciseSearch":false,"descending":false}}})",
             reads(R"({"consumerDownloadDetailsResponse":{"total":9}})", [&] {
                 // This row also expects a timeout of 60000 on the request, as the record query
                 // and the file calls do further down.
                 EXPECT_EQ(details.consumerDownloadDetailsResponse.total, 9);
             }).timeout(60000)},
            {"check", [&] { code = -1; return ConsumptionComm::checkGroupParam(check, code); },
             kComponent + "groupParamCheck", 2,
             R"({"groupParamCheck":{"personGuidList":[],"consumerGuidList":[],"accessGroupGuid":"g"}})",
             reads("{}", codeZero)},
        },
        kFailurePaths);
}

TEST_F(ConsumerGroupRequests, CodeDecidesTheCreationChangesAndDownload) {
    struct Case {
        const char* code;  // null: the envelope has no code
        bool result;
        // The value expected in the caller's code afterwards: the second number, or 0 when the
        // envelope has none.
        int code_;
        const char* guid;
    };
    // The second number decides: 7-0 creates the group, while 0-5 fails, hands out 5 and leaves
    // the guid untouched although the data holds one. A missing code counts as 0.
    const Case cases[] = {{"0-0", true, 0, "G"}, {"7-0", true, 0, "G"}, {"0-5", false, 5, "untouched"},
                          {nullptr, true, 0, "G"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code != nullptr ? c.code : "no code");
        // The envelope for the null case is written out by hand, since it has to lack the code key
        // altogether.
        reply(c.code != nullptr ? envelope(R"({"groupGuid":"G"})", c.code) : R"({"data":{"groupGuid":"G"}})");
        std::string guid = "untouched";
        int code = -1;
        EXPECT_EQ(ConsumptionComm::addAccessGroup(protocol::ConsumerGroupAddParam(), guid, code), c.result);
        EXPECT_EQ(code, c.code_);
        EXPECT_EQ(guid, c.guid);
    }

    int code = -1;
    // The same rule holds for a rename: 0-3 is refused with 3, and the 1-0 that follows is
    // accepted.
    replyData("{}", "0-3");
    EXPECT_FALSE(ConsumptionComm::modifyGroupName("n", "g", code));
    EXPECT_EQ(code, 3);
    replyData("{}", "1-0");
    EXPECT_TRUE(ConsumptionComm::modifyGroupName("n", "g", code));
    replyData("{}", "1-0");
    // The download is stricter than the rename just above. The same 1-0 makes it false, so a zero
    // second number is not enough here.
    EXPECT_FALSE(ConsumptionComm::downloadAccessGroups({}, false, 0));
    // The request was sent even though no groups were named, with an empty array as its list.
    EXPECT_TRUE(JsonEquals(last().params.body, R"({"consumerDownload":{"groupDownList":[]}})"));
    int state = -1;
    // Changing the persons does not judge the code: 9-9 still gives true and the state is read
    // from the data. Callers have to look at the state to learn the outcome.
    replyData(R"({"consumerGroupOperateResult":{"groupState":2}})", "9-9");
    EXPECT_TRUE(ConsumptionComm::modifyGroupPersons({}, {}, "g", state));
    EXPECT_EQ(state, 2);

    // A failed transport is a failure even when its body carries a good envelope.
    std::string guid = "untouched";
    failWithBody(envelope(R"({"groupGuid":"G"})"));
    EXPECT_FALSE(ConsumptionComm::addAccessGroup(protocol::ConsumerGroupAddParam(), guid, code));
    EXPECT_EQ(guid, "untouched");
    // A rename or schedule change reports failure here too, although the body's code is good,
    // because the exchange itself did not succeed.
    failWithBody(envelope("{}"));
    EXPECT_FALSE(ConsumptionComm::modifyGroupSchedule("s", "g", code));
}

// checkGroupParam reports in two places: the second number through its argument and the full code
// through the last error. Just an answer that parses sets the argument, which is why it is put
// back to -1 before the next case.
TEST_F(ConsumerGroupRequests, CheckSetsTheLastErrorButKeepsTheTransportsOne) {
    int code = -1;
    replyData("{}", "2-9");
    EXPECT_FALSE(ConsumptionComm::checkGroupParam(protocol::GroupParamCheck(), code));
    EXPECT_EQ(code, 9);
    // Both numbers are kept here, 2 and 9, while the argument carried the 9 alone.
    EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(2, 9));

    code = -1;
    reply("no JSON");
    EXPECT_FALSE(ConsumptionComm::checkGroupParam(protocol::GroupParamCheck(), code));
    EXPECT_EQ(code, -1);
    // An answer that is not JSON fails with a last error of 0-0, so the 2-9 from the previous
    // check no longer stands. The false result is the sign of failure here, not the last error.
    EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(0, 0));

    // The transport reports its own error, 7-9. It must survive the call, because it is the one
    // trace of why the exchange failed; the argument stays at -1.
    fail(Keel::Error::ErrorCode(7, 9));
    EXPECT_FALSE(ConsumptionComm::checkGroupParam(protocol::GroupParamCheck(), code));
    EXPECT_EQ(code, -1);
    EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(7, 9));
}

TEST_F(ConsumerGroupRequests, ChargeRecordsAndRecordFiles) {
    protocol::ChargeRecordResponseData records;
    protocol::ChargeRecordsQuery query;
    // The session id makes the query recognisable in the expected body; everything else goes out
    // with its default.
    query.sessionID = "s";
    std::string guid;
    protocol::ConsumerRecordXlsxList rows;
    rows.consumerRecordList.resize(1);  // invalid rows are sent as they are
    protocol::ConPercentData progress;
    // Three calls share this address and are told apart by method number: 2 fetches a file, 0
    // exports and 1 imports. The progress query appends the job's id to it.
    const std::string files = kComponent + "configurationFiles";

    runTable(
        {
            {"query", [&] { return ConsumptionComm::QueryConsumptionRecord(records, query); },
             kComponent + "chargeRecordQuerys", 2,
             R"({"chargeRecordsQuery":{"isQuery":false,"sessionID":"s",
                 "queryCondition":{"beginTime":"","endTime":"","employeeName":"","employeeNo":"","eventType":0,
                     "consumerType":"","cardNo":"","deviceGuid":"","organizationGuid":""},
                 "filterCondition":{"pageSize":0,"pageNo":0,"pageChangeOnly":false,"filterKeyWord":"","sortRole":"",
                     "descending":false}}})",
             reads(R"({"chargeRecordResponse":{"total":2,"chargeRecordList":[{"index":1}]}})", [&] {
                 // The list holds 1 entry although total says 2, so its length follows the array
                 // that was sent and not the total.
                 EXPECT_EQ(records.chargeRecordResponse.chargeRecordList.size(), 1u);
             }).timeout(60000)},
            {"file down", [&] { return ConsumptionComm::ConsumerRecordFileDown(R"({"a":1})"); }, files, 2, R"({"a":1})",
             command().timeout(60000)},
            {"export: method 0", [&] { return ConsumptionComm::ExportRecordFileDown(R"({"a":1})"); }, files, 0,
             R"({"a":1})", command().timeout(60000)},
            {"import", [&] { return ConsumptionComm::ImportConsumerRecordFile(guid, R"({"f":1})"); }, files, 1,
             R"({"f":1})", reads(R"({"guid":"J"})", [&] { EXPECT_EQ(guid, "J"); }).timeout(60000)},
            {"import rows", [&] { return ConsumptionComm::ImportConsumerRecordFileEx(guid, rows); },
             kComponent + "configurationRecords", 1,
             R"({"consumerRecordXlsxList":{"consumerRecordList":[{"personnelName":"","employeeNo":"","cardNo":"",
                 "consumAmount":"","times":0,"dateTime":""}]}})",
             reads(R"({"guid":"K"})", [&] { EXPECT_EQ(guid, "K"); })},
            {"progress", [&] { return ConsumptionComm::ImportConsumerRecordProcess(progress, "J"); }, files + "/J", 2, "",
             reads(R"({"percent":50})", [&] { EXPECT_EQ(progress.percent, 50); })},
        },
        kFailurePaths);
}

// An import's id depends on how the call failed. An answer that does not parse clears the caller's
// text, while a failed exchange leaves it as it was, so a non-empty id is no proof of a started
// job.
TEST_F(ConsumerGroupRequests, ImportJobsAndTheirProgress) {
    std::string guid = "before";
    reply("no JSON");
    EXPECT_FALSE(ConsumptionComm::ImportConsumerRecordFile(guid, "{}"));
    EXPECT_EQ(guid, "");
    guid = "before";
    fail();
    EXPECT_FALSE(ConsumptionComm::ImportConsumerRecordFile(guid, "{}"));
    EXPECT_EQ(guid, "before");
    // The import ignores the code: with 3-3 it still returns true and hands out "L".
    replyData(R"({"guid":"L"})", "3-3");
    EXPECT_TRUE(ConsumptionComm::ImportConsumerRecordFile(guid, "{}"));
    EXPECT_EQ(guid, "L");

    protocol::ConPercentData progress;
    // Empty data is enough for success, and so is an empty job id, which leaves the address ending
    // in a slash. No check of the id takes place before sending.
    replyData("{}");
    EXPECT_TRUE(ConsumptionComm::ImportConsumerRecordProcess(progress, ""));
    EXPECT_EQ(last().params.url, kComponent + "configurationFiles/");
    // A failed exchange still fills the progress from a body that parses, and is false.
    failWithBody(envelope(R"({"percent":70})"));
    EXPECT_FALSE(ConsumptionComm::ImportConsumerRecordProcess(progress, "J"));
    EXPECT_EQ(progress.percent, 70);
    // The exchange works this time, but an empty body does not parse. The call is false and the 70
    // from the previous answer stays, so after a false result the percentage may be old.
    reply("");
    EXPECT_FALSE(ConsumptionComm::ImportConsumerRecordProcess(progress, "J"));
    EXPECT_EQ(progress.percent, 70);
}
