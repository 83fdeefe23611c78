// Attendance handling: entries in writer order, the replies that carry their keys under a wrapper
// object (each with its own rule for emptying and recording), the adding reply's lossy round trip and
// the blank-padded keys.
#include <gtest/gtest.h>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Attendance/Handling.h"
#include "RecordCases.h"

using attest::obj;
using attest::rw;
using attest::with;
using sbtest::JsonEquals;

namespace {
// The nine keys that stored entries and inbound entries share. It has no braces and no trailing
// comma, so it must come last, after the keys that differ between the two.
const char* kTail =
    R"("handleType":"","date":"","supplementType":"","handleTime":"","mainTypeID":"","subTypeID":"","beginTime":"","endTime":"","desc":"")";
// A stored entry with everything but its ID at the default. The person ID stands after orgName
// here, while inbound entries have it right after the record ID. The id is pasted in unescaped, so
// it must not contain quotes or backslashes.
std::string handleData(const std::string& id) {
    return R"({"handleRecordID":")" + id + R"(","personnelCode":"","personnelName":"","orgName":"","personnelID":"",)" + kTail + "}";
}
// A complete object in which the person key has one n. The empty text for that key is what a case
// replaces when it sets a person.
const char* kDetailCondition =
    R"({"departmentID":"","personelID":"","date":{"year":0,"month":0},"type":0,"filterCondition":{"beginDate":"",)"
    R"("endDate":"","pageSize":0,"pageNo":0,"pageChangeOnly":false,"year":0,"sortRole":"","descending":false,)"
    R"("datasource":0,"personname":"","jobnumber":""}})";
using Keys = std::unordered_set<std::string>;
}  // namespace

// The detail condition is offered both spellings: "personnelID" is ignored and "PERSONELID" fills
// the one-n key, since case is free but letters are not. An inbound entry has only two keys before
// the shared nine, so personnelCode is neither read nor recorded. handleType 3 is a number in a
// text member, which reads as empty text but is recorded.
TEST(HandlingRecords, EntriesAndConditions) {
    attest::expectCases({
        rw<protocol::HandleData>("person ID written after the organisation; numbers read as empty text",
                                 R"({"personnelID":"p","orgName":"o","handleType":3})",
                                 with(handleData(""), {{R"("orgName":"")", R"("orgName":"o")"},
                                                       {R"("personnelID":"")", R"("personnelID":"p")"}}),
                                 {"personnelID", "orgName", "handleType"}),
        rw<protocol::HandleDataInbound>("eleven keys", R"({"personnelCode":"c","desc":"d"})",
                                        R"({"handleRecordID":"","personnelID":"",)" +
                                            with(kTail, {{R"("desc":"")", R"("desc":"d")"}}) + "}",
                                        {"desc"}),
        rw<protocol::DetailCondition>("one-n person key, any case; two-n not read",
                                      R"({"personnelID":"x","PERSONELID":"y"})",
                                      with(kDetailCondition, {{R"("personelID":"")", R"("personelID":"y")"}}),
                                      {"personelID"}),
        rw<protocol::CalcDateData>("start status key ends in a blank", R"({"date":"d","startStatus":"s","endStatus":"e"})",
                                   R"({"date":"d","startStatus ":"","endStatus":"e"})", {"date", "endStatus"}),
        rw<protocol::CalcDateData>("the padded key is read", R"({"startStatus ":"s"})",
                                   R"({"date":"","startStatus ":"s","endStatus":""})", {"startStatus "}),
        rw<protocol::MonthCondition>("month condition", R"({"personelID":"p","endDay":31})",
                                     R"({"personelID":"p","year":0,"month":0,"type":0,"startYear":0,"startMonth":0,"startDay":0,"endYear":0,"endMonth":0,"endDay":31})",
                                     {"personelID", "endDay"}),
        rw<protocol::GetHandleCondition>("listing condition", "", R"({"personnelID":"","handleType":"","startDate":"","endDate":""})"),
    });
    // The body's root key begins with a blank.
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(protocol::DetailCondition()),
                           std::string(R"({" detailCondition":)") + kDetailCondition + "}"));
    // One default row is enough to show that the adding body uses the inbound form, without
    // personnelCode, personnelName or orgName.
    protocol::AddHandleInfos add;
    add.detailDatas.resize(1);
    protocol::DeleteHandleInfos remove;
    remove.handleRecordIDList = {"a"};
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(add),
                           R"({"addHandleInfos":{"detailDatas":[{"handleRecordID":"","personnelID":"",)" + std::string(kTail) + "}]}}"));
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(remove), R"({"deleteHandleInfos":{"handleRecordIDList":["a"]}})"));
}

// Reading looks for the list at the root, while writing puts it under addHandleResult. A record
// therefore cannot be restored from its own output.
TEST(HandlingRecords, AddReplyIsReadFlatAndWrittenWrapped) {
    protocol::AddHandleResult r;
    sbtest::readJson(r, R"({"handleRecordIDList":["a","b"]})");
    EXPECT_EQ(r.handleRecordIDList, (std::vector<std::string>{"a", "b"}));
    const std::string written = sbtest::writeJson(r);
    EXPECT_TRUE(JsonEquals(written, R"({"addHandleResult":{"handleRecordIDList":["a","b"]}})"));
    // The text just written has only the wrapper at its root, so the list key is not found there.
    // The list is emptied and the earlier "a" and "b" are not kept.
    sbtest::readJson(r, written);
    EXPECT_TRUE(r.handleRecordIDList.empty());
    // With the default mode, items names keys to leave out. The filter is applied at both levels:
    // naming the list leaves an empty wrapper, and naming the wrapper drops the whole body.
    r.items = {"handleRecordIDList"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(r), R"({"addHandleResult":{}})"));
    r.items = {"addHandleResult"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(r), R"({})"));
}

// The wrapper is matched ignoring case, and the two rows at the root are ignored, which is why the
// size is 1.
TEST(HandlingRecords, ListingEmptiesItsListOnEveryRead) {
    protocol::HandleInfos infos;
    sbtest::readJson(infos, R"({"HandleInfos":{"detailDatas":[{"handleRecordID":"a"}]},"detailDatas":[{},{}]})");
    ASSERT_EQ(infos.detailDatas.size(), 1u);
    // Only the inner key is recorded here; the wrapper is not. The month record differs in this.
    EXPECT_EQ(infos.presentKeys, (Keys{"detailDatas"}));
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(infos), R"({"handleInfos":{"detailDatas":[)" + handleData("a") + "]}}"));
    // Without the wrapper the list is emptied although a detailDatas stands at the root, so
    // callers lose the earlier rows on such a read.
    sbtest::readJson(infos, R"({"detailDatas":[{}]})");
    EXPECT_TRUE(infos.detailDatas.empty());
    infos.items = {"handleInfos"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(infos), R"({})"));
}

// Three outcomes have to be kept apart: no wrapper leaves the page untouched, a wrapper without
// the list empties the list, and a wrapper without a number keeps the old number.
TEST(HandlingRecords, PageKeepsItselfWithoutItsWrapper) {
    protocol::HandleDetail page;
    sbtest::readJson(page, R"({"detail":{"total":5,"pageSize":2,"pageNo":1,"detailDatas":[{"handleRecordID":"a"},7]}})");
    EXPECT_EQ(page.presentKeys, (Keys{"total", "pageSize", "pageNo", "detailDatas"}));
    // The element 7 is no object but still takes a place in the list.
    ASSERT_EQ(page.detailDatas.size(), 2u);
    sbtest::readJson(page, R"({"total":9,"detailDatas":[]})");
    EXPECT_EQ(page.total, 5);
    EXPECT_EQ(page.detailDatas.size(), 2u);
    // Only pageNo is given, so it becomes 3 while total stays 5 from the first read. The rows do
    // not survive, because the list is refilled from the wrapper even if the key is absent.
    sbtest::readJson(page, R"({"detail":{"pageNo":3}})");
    EXPECT_EQ(page.total, 5);
    EXPECT_EQ(page.pageNo, 3);
    EXPECT_TRUE(page.detailDatas.empty());
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(page), R"({"detail":{"total":5,"pageSize":2,"pageNo":3,"detailDatas":[]}})"));
    page.items = {"detailDatas"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(page), R"({"detail":{"total":5,"pageSize":2,"pageNo":3}})"));
    page.items = {"detail"};
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(page), R"({})"));
}

// The text "7" reads as 0, so the weekend days become 6 and 0.
TEST(HandlingRecords, MonthEmptiesOnlyTheWeekendDaysWithoutItsWrapper) {
    protocol::MonthDetail month;
    sbtest::readJson(month, R"({"monthDetail":{"weekenddays":[6,"7"],"holidays":[1],"detailDatas":[{}],"calcSummary":[{"humanID":"h"}]}})");
    EXPECT_EQ(month.weekenddays, (std::vector<int>{6, 0}));
    EXPECT_EQ(month.holidays, (std::vector<int>{1}));
    ASSERT_EQ(month.calcSummary.size(), 1u);
    EXPECT_EQ(month.calcSummary[0].humanID, "h");
    // Here the wrapper is recorded together with its inner keys, unlike in the listing and the
    // page.
    EXPECT_EQ(month.presentKeys, (Keys{"monthDetail", "weekenddays", "holidays", "detailDatas", "calcSummary"}));
    // The key differs only in case from weekenddays but stands outside the wrapper, so its 1 is
    // not read. The weekend days are emptied all the same, while the other three lists keep what
    // the first read gave them.
    sbtest::readJson(month, R"({"weekendDays":[1]})");
    EXPECT_TRUE(month.weekenddays.empty());
    EXPECT_EQ(month.holidays.size(), 1u);
    EXPECT_EQ(month.detailDatas.size(), 1u);
    EXPECT_EQ(month.calcSummary.size(), 1u);
    // These two are cleared by hand to keep the expected text short. The holidays are left alone,
    // so the written [1] shows again that they outlived the second read.
    month.calcSummary.clear();
    month.detailDatas.clear();
    EXPECT_TRUE(JsonEquals(sbtest::writeJson(month),
                           R"({"monthDetail":{"weekenddays":[],"holidays":[1],"detailDatas":[],"calcSummary":[]}})"));
}
