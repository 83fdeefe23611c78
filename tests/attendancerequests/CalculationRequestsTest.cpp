// Attendance calculation requests and the reader of the paged calculation results.
#include "Application/Attendance/CalculateComm.h"
#include "support/RequestTable.h"

using namespace sbtest;
using svcbridge::CalculateComm;

namespace {
// The result record belongs to the fixture, so it lives through all queries of one test and can
// show what a later reply replaces or leaves. Googletest builds a new fixture object for each
// test, so nothing passes from one test to the next.
class CalculationRequests : public RequestTableTest {
protected:
    // Sets up the body as the next reply and then makes the call with a default condition. The
    // reply has to be in place first, since the call reads it before returning. The returned bool
    // is the outcome of the call itself, and the fields are left in result for the test to
    // inspect.
    bool query(const std::string& body) {
        reply(body);
        return CalculateComm::queryCalculate(result, protocol::StatisticsCalcCondition());
    }
    protocol::StatisticsCalcDataData result;
};

// Both arguments are pasted in as raw JSON, so a test can pass values of the wrong kind, repeated
// keys or rows that are not objects. The counters stand beside the list, within the same inner
// object. The code "7-7" is in each reply built here, and the queries still succeed with it.
std::string withRows(const std::string& rows, const std::string& counters = R"("total":3,"pageSize":10,"pageNo":1)") {
    return R"({"code":"7-7","data":{"statisticsCalcData":{)" + counters + R"(,"statisticsCalcList":)" + rows + "}}}";
}
}  // namespace

// The table ties each function to its address, method, body and wait. The records are declared
// before it because the lambdas capture them by reference and are run while the table is
// processed.
TEST_F(CalculationRequests, WhatEachFunctionSends) {
    protocol::ManualResultData manual;
    protocol::ManualCalcCondition manualCondition;
    protocol::StatisticsCalcCondition condition;
    protocol::CalculateStatusData status;
    // The waits are in milliseconds: 300000 is five minutes and 1800000 is thirty. The status call
    // sends an empty body as it takes no condition. The results reply includes an empty
    // statisticsCalcList on purpose, because a reply with counters but no list makes that function
    // fail, as a later test shows.
    runTable(
        {
            {"manual: method 2, five minutes", [&] { return CalculateComm::manualCalculate(manual, manualCondition); },
             "/vireo/v1/attendance/calculation/manual", 2, underRoot("manualCalcCondition", manualCondition),
             reads(R"({"manualResult":{"state":"running"}})", [&] {
                 EXPECT_EQ(manual.manualResult.state, "running");
             }).timeout(300000)},
            {"results: thirty minutes", [&] { return CalculateComm::queryCalculate(result, condition); },
             "/vireo/v1/attendance/statistics/calculation", 2, underRoot("statisticsCalcCondition", condition),
             reads(R"({"statisticsCalcData":{"total":1,"statisticsCalcList":[]}})",
                   [&] { EXPECT_EQ(result.statisticsCalcData.total, 1); })
                 .timeout(1800000)},
            {"status", [&] { return CalculateComm::queryCalculateStatus(status); },
             "/vireo/v1/attendance/calculate/status", 2, "", reads(R"({"calculateStatus":{"status":2}})", [&] {
                 EXPECT_EQ(status.calculateStatus.status, 2);
             })},
        },
        kFailurePaths);
}

TEST_F(CalculationRequests, ReaderTakesEveryFieldByItsExactNameWhateverTheCode) {
    // Each key holds a value no other key holds, so a key read under another name leaves its field
    // empty or zero and one field taken from another key shows the other's value; a name in other
    // capitals is not the key, and "breakDetail" is not read.
    ASSERT_TRUE(query(withRows(R"([{"personnelID":"p-id","personnelCode":"p-code","PERSONNELNAME":"x",
        "personnelName":"p-name","orgName":"org","attendenceDate":"2024-03-04","shiftName":"shift","periodID":"period-id",
        "periodName":"period","startWorkStatus":"in-late","endWorkStatus":"out-early","lateDuration":11,
        "earlyDuration":12,"attendanceDuration":13,"absenceDuration":14,"workDuration":15,"restDuartion":16,
        "vocationName":"leave","vocationSubID":"leave-sub","vocationDuartion":17,"level1Duartion":18,
        "level2Duartion":19,"level3Duartion":20,"detail":"the detail","breakDetail":"not read"}])",
                               R"("total":21,"pageSize":22,"pageNo":23)")));
    // This refers to the fixture's record and is no copy, so a further query would change what it
    // shows.
    const protocol::StatisticsCalcData& data = result.statisticsCalcData;
    EXPECT_EQ(data.total, 21);
    EXPECT_EQ(data.pageSize, 22);
    EXPECT_EQ(data.pageNo, 23);
    // The check must stop the test on failure, because the next line indexes the first row.
    ASSERT_EQ(data.statisticsCalcList.size(), 1u);
    const protocol::StatisticsCalc& row = data.statisticsCalcList[0];
    EXPECT_EQ(row.personnelID, "p-id");
    EXPECT_EQ(row.personnelCode, "p-code");
    // The reply has PERSONNELNAME with "x" ahead of the exact key. A lookup ignoring capitals
    // could have stopped at "x", so getting "p-name" proves that this reader is stricter than the
    // general record reading.
    EXPECT_EQ(row.personnelName, "p-name");
    EXPECT_EQ(row.orgName, "org");
    // The odd spellings, here and in the Duartion fields below, match the keys in the reply.
    // Correcting one side alone would leave the field empty or zero.
    EXPECT_EQ(row.attendenceDate, "2024-03-04");
    EXPECT_EQ(row.shiftName, "shift");
    EXPECT_EQ(row.periodID, "period-id");
    EXPECT_EQ(row.periodName, "period");
    EXPECT_EQ(row.startWorkStatus, "in-late");
    EXPECT_EQ(row.endWorkStatus, "out-early");
    EXPECT_EQ(row.lateDuration, 11);
    EXPECT_EQ(row.earlyDuration, 12);
    EXPECT_EQ(row.attendanceDuration, 13);
    EXPECT_EQ(row.absenceDuration, 14);
    EXPECT_EQ(row.workDuration, 15);
    EXPECT_EQ(row.restDuartion, 16);
    EXPECT_EQ(row.vocationName, "leave");
    EXPECT_EQ(row.vocationSubID, "leave-sub");
    EXPECT_EQ(row.vocationDuartion, 17);
    EXPECT_EQ(row.level1Duartion, 18);
    EXPECT_EQ(row.level2Duartion, 19);
    EXPECT_EQ(row.level3Duartion, 20);
    EXPECT_EQ(row.detail, "the detail");
    // The row does carry a breakDetail text, so the empty value means the reader passes over that
    // key, not that it was absent.
    EXPECT_EQ(row.breakDetail, "");
    // This reader fills the fields without recording which keys were present, so the set cannot be
    // used after a query to tell a sent 0 from a missing key.
    EXPECT_TRUE(data.presentKeys.empty());

    // With a repeated key the first value counts, so total is 4 and not 5. The empty array also
    // succeeds as a reply and replaces the row read before, unlike a missing list.
    EXPECT_TRUE(query(withRows("[]", R"("total":4,"total":5)")));
    EXPECT_EQ(result.statisticsCalcData.total, 4);
    EXPECT_TRUE(result.statisticsCalcData.statisticsCalcList.empty());
}

// Values of the wrong kind do not fail the call. They fall back field by field, and the rest of
// the row is still read.
TEST_F(CalculationRequests, WrongKindsGiveTheRecordsDefaults) {
    ASSERT_TRUE(query(withRows(R"([{"personnelID":5,"orgName":null,"shiftName":["x"],"detail":"a\u0000b",
        "lateDuration":"5","earlyDuration":2.9,"attendanceDuration":true,"absenceDuration":1e20,
        "workDuration":-1e20,"vocationDuartion":{},"level1Duartion":null}, 7, "row"])",
                               R"("total":"3","pageSize":false,"pageNo":2.5)")));
    const protocol::StatisticsCalcData& data = result.statisticsCalcData;
    EXPECT_EQ(data.total, 0);
    EXPECT_EQ(data.pageSize, 0);
    EXPECT_EQ(data.pageNo, 2);
    // The number 7 and the text "row" each keep their place, so the row count equals the length of
    // the array sent.
    ASSERT_EQ(data.statisticsCalcList.size(), 3u);
    const protocol::StatisticsCalc& row = data.statisticsCalcList[0];
    EXPECT_EQ(row.personnelID, "");
    EXPECT_EQ(row.orgName, "");
    EXPECT_EQ(row.shiftName, "");
    EXPECT_EQ(row.detail, "a");
    EXPECT_EQ(row.lateDuration, 0);
    EXPECT_EQ(row.earlyDuration, 2);
    EXPECT_EQ(row.attendanceDuration, 1);
    // A number beyond the int range is held at the nearest limit: 1e20 gives the largest int and
    // -1e20 the smallest.
    EXPECT_EQ(row.absenceDuration, 2147483647);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would give a wider type.
    EXPECT_EQ(row.workDuration, -2147483647 - 1);
    EXPECT_EQ(row.vocationDuartion, 0);
    EXPECT_EQ(row.level1Duartion, 0);
    EXPECT_EQ(data.statisticsCalcList[1].personnelID, "");  // a row that is no object is a default row
}

// A failed query must not clear or partly replace the rows, so a known row is stored first and
// looked for after each bad reply.
TEST_F(CalculationRequests, ReplyOfTheWrongShapeLeavesEarlierRows) {
    ASSERT_TRUE(query(withRows(R"([{"personnelID":"kept"}])")));
    // A reply nested a million levels deep is read without recursion.
    const std::size_t depth = 1000000;
    // The bodies go wrong at successive depths: no JSON at all, text after the end, a root that is
    // no object, a key in other capitals, then a missing or wrong kind of data, inner object and
    // list. The entry with "total":9 shows that counters alone are not enough.
    const std::string wrong[] = {
        "",
        "no JSON",
        R"({"data":{"statisticsCalcData":{"statisticsCalcList":[]}}} trailing)",
        "[1]",
        R"({"Data":{"statisticsCalcData":{"statisticsCalcList":[]}}})",
        R"({"code":"0-0","msg":""})",
        R"({"data":[]})",
        R"({"data":{"statisticsCalcData":[]}})",
        R"({"data":{"statisticsCalcData":{"total":9}}})",
        R"({"data":{"statisticsCalcData":{"statisticsCalcList":{}}}})",
        R"({"data":)" + std::string(depth, '[') + std::string(depth, ']') + "}",
    };
    for (const std::string& body : wrong) {
        // Only the first 80 characters label a failure, since the deeply nested body is over two
        // million characters long.
        SCOPED_TRACE(body.substr(0, 80));
        EXPECT_FALSE(query(body));
        ASSERT_EQ(result.statisticsCalcData.statisticsCalcList.size(), 1u);
        EXPECT_EQ(result.statisticsCalcData.statisticsCalcList[0].personnelID, "kept");
    }
    // Text after a NUL byte is not read.
    EXPECT_TRUE(query(std::string(R"({"data":{"statisticsCalcData":{"statisticsCalcList":[]}}})") + '\0' + "junk"));
}
