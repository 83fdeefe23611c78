/*
 * Reads service answers about persons into records and writes them back, covering the guid answer,
 * single failure records and the two records that hold lists of them. ParseReturnData takes the
 * payload from under the data key of an envelope, while readJson fills a record straight from its
 * own object. Error codes travel as text of the form "12-34" and are held as a pair of numbers.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/PersonnelReplies.h"
#include "support/TestSupport.h"

using namespace protocol::personnelcommon;
using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;

TEST(PersonnelReplies, GuidDataFromTheEnvelope) {
    GuidData g;
    ASSERT_TRUE(svcbridge::ParseReturnData(g, R"({"code":"0-0","msg":"","data":{"guid":"G-1"}})"));
    EXPECT_EQ(g.guid, "G-1");

    GuidData none;
    // Neither a missing msg nor an empty data object makes the parse fail; guid just stays empty.
    ASSERT_TRUE(svcbridge::ParseReturnData(none, R"({"code":"0-0","data":{}})"));
    EXPECT_EQ(none.guid, "");
    EXPECT_TRUE(JsonEquals(writeJson(g), R"({"guid":"G-1"})"));
}

TEST(PersonnelReplies, FailureRecordIndexTextAndCode) {
    struct Case {
        const char* json;
        const char* index;
        Keel::Error::ErrorCode code;
        const char* written;
        bool logged;
    };
    // The code "5" lacks the second number, so it falls back to 0-0 and is logged. A missing code
    // gives the same 0-0 silently.
    const Case cases[] = {
        {R"({"index":"17","code":"12-34","msg":"bad"})", "17", {12, 34}, R"({"index":"17","code":"12-34","msg":"bad"})",
         false},
        {R"({"index":3,"code":"5"})", "", {0, 0}, R"({"index":"","code":"0-0","msg":""})", true},
        {R"({"msg":"m"})", "", {0, 0}, R"({"index":"","code":"0-0","msg":"m"})", false},
    };
    for (const Case& c : cases) {
        // A fresh log for each row, in place before the read, keeps a message from an earlier row
        // from counting here.
        sbtest::CapturingLog log;
        FailureRecord f;
        readJson(f, c.json);
        EXPECT_EQ(f.index, c.index) << c.json;
        EXPECT_EQ(f.code, c.code) << c.json;
        EXPECT_TRUE(JsonEquals(writeJson(f), c.written)) << c.json;
        EXPECT_EQ(log.contains("Invalid return code. code: [5]."), c.logged) << c.json;
    }
    EXPECT_STREQ(FailureRecord{}.name(), "failureRecord");
    EXPECT_STREQ(ErrorCodes{}.name(), "ErrorCodes");
}

TEST(PersonnelReplies, FailureListsAreRebuiltOnEveryRead) {
    PercentData p;
    readJson(p, R"({"percent":40,"failureRecordList":[{"index":"1","code":"1-2","msg":"x"},"junk",7]})");
    EXPECT_EQ(p.percent, 40);
    ASSERT_EQ(p.failureRecordList.size(), 3u);
    EXPECT_EQ(p.failureRecordList[0].code, (Keel::Error::ErrorCode{1, 2}));
    // Elements that are not objects keep their place as default records, so the list still has
    // three entries.
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(p.failureRecordList[i].index, "");
        EXPECT_EQ(p.failureRecordList[i].code, (Keel::Error::ErrorCode{0, 0}));
    }

    readJson(p, R"({"percent":100})");
    EXPECT_EQ(p.percent, 100);
    EXPECT_TRUE(p.failureRecordList.empty());
    EXPECT_TRUE(JsonEquals(writeJson(p), R"({"percent":100,"failureRecordList":[]})"));

    // StructToJSONString puts the record under its name(), here ErrorCodes, whereas writeJson
    // gives the bare object.
    ErrorCodes e;
    e.failureRecordList.resize(1);
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(e),
        R"({"ErrorCodes":{"failureRecordList":[{"index":"","code":"0-0","msg":""}]}})"));
}
