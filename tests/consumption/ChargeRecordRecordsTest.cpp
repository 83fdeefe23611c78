// Charge-record queries and pages, import jobs, failed rows and spreadsheet rows.
#include "JSONStruct/Consumption/ChargeRecord.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

// Checks how consumption records are read from and written to JSON, and which spreadsheet rows are
// accepted. The first test hands runRecordCases a table whose rows give a type, an input, the
// expected output and the keys that count as present. An optional lambda fills the record before
// the read, and another inspects it afterwards. The same test then writes a query by hand under
// two key filters. The second test calls validate directly and looks at both its result and its
// message.
TEST(ChargeRecordRecords, ReadingAndWriting) {
    // In the first row the record list starts with two elements, so the expected empty array
    // proves that the read cleared it.
    runRecordCases({
        readWrite<ChargeRecordResponse>(
            "records emptied when absent; statistics under its capital key",
            R"({"total":3,"consumptionstatistics":{"TotalRefundAmount":"1.5","strConsumptionTimes":2}})",
            R"({"total":3,"pageNo":0,"pageSize":0,"ConsumptionStatistics":{"TotalConsumptionAmount":"",
                "TotalRefundAmount":"1.5","TotalErrorCorrectionAmount":"","TotalRechargeAmount":"",
                "CorrectionTimes":"","strConsumptionTimes":""},"chargeRecordList":[]})",
            {"total", "ConsumptionStatistics"}, [](ChargeRecordResponse& r) { r.chargeRecordList.resize(2); }),
        readWrite<ChargeRecord>("a text consumer type reads 0", R"({"consumerType":"2","consumAmount":"3.5"})", "",
                                {"consumerType", "consumAmount"}, nullptr, [](const ChargeRecord& r) {
                                    // A number field does not convert text: "2" gives 0, yet the
                                    // key still counts as present. The amount is a text field and
                                    // keeps "3.5" as it came.
                                    EXPECT_EQ(r.consumerType, 0);
                                    EXPECT_EQ(r.consumAmount, "3.5");
                                }),
        readWrite<ConFailureRecord>("index is a text, code the two numbers", R"({"index":7,"code":"12-34","msg":"m"})",
                                    R"({"index":"","code":"12-34","msg":"m"})", {"index", "code", "msg"}),
        readWrite<ConFailureRecord>("a code that is no pair reads 0-0", R"({"code":"abc"})",
                                    R"({"index":"","code":"0-0","msg":""})", {"code"},
                                    [](ConFailureRecord& r) { r.code = Keel::Error::ErrorCode(1, 1); }),
        readWrite<ConPercentData>("failures emptied when absent", R"({"percent":40})",
                                  R"({"percent":40,"failureRecordList":[]})", {"percent"},
                                  [](ConPercentData& r) { r.failureRecordList.resize(1); }),
        readWrite<ChargeRecordXlsx>("times before the date", "null",
                                    R"({"personnelName":"","employeeNo":"","cardNo":"","consumAmount":"","times":0,
                                        "dateTime":""})",
                                    {}),
        readWrite<FilterConditionConsumption>("capitalised key, number 1", R"({"PageChangeOnly":1,"descending":2})",
                                              "", {"pageChangeOnly", "descending"}, nullptr,
                                              [](const FilterConditionConsumption& r) {
                                                  // The input spells the key "PageChangeOnly" and
                                                  // still reaches this field, because letter case is
                                                  // ignored. Only the number 1 counts as true, so the
                                                  // 2 given for descending reads false.
                                                  EXPECT_TRUE(r.pageChangeOnly);
                                                  EXPECT_FALSE(r.descending);
                                              }),
    });

    ChargeRecordsQuery query;
    // While mode keeps its initial value, items names the keys to leave out, so filterCondition is
    // missing below and the other keys are written.
    query.items = {"filterCondition"};
    EXPECT_TRUE(JsonEquals(writeJson(query), R"({"isQuery":false,"sessionID":"","queryCondition":{"beginTime":"",
        "endTime":"","employeeName":"","employeeNo":"","eventType":0,"consumerType":"","cardNo":"","deviceGuid":"",
        "organizationGuid":""}})"));
    // Mode 1 turns the meaning of items round: now only the listed keys are written, and isQuery
    // and queryCondition disappear.
    query.mode = 1;
    query.items = {"sessionID"};
    EXPECT_TRUE(JsonEquals(writeJson(query), R"({"sessionID":""})"));
}

TEST(ChargeRecordRecords, SpreadsheetRowNeedsEmployeeOrCardNumber) {
    struct Case {
        const char* employeeNo;
        const char* cardNo;
        bool result;
        const char* error;
    };
    // Either number alone is enough. With both empty the message names only cardNo, although
    // employeeNo is empty too.
    for (const Case& c : {Case{"e", "", true, ""}, Case{"", "c", true, ""},
                          Case{"", "", false, "cardNo can't be empty!"}}) {
        SCOPED_TRACE(std::string(c.employeeNo) + "/" + c.cardNo);
        ChargeRecordXlsx row;
        row.employeeNo = c.employeeNo;
        row.cardNo = c.cardNo;
        // The old text must be gone after a successful check as well, since the passing rows
        // expect an empty message.
        std::string error = "stale";
        EXPECT_EQ(row.validate(error), c.result);
        EXPECT_EQ(error, c.error);
    }
}
