// Visitor records: records and requests.
#include <unordered_set>

#include "Application/Visitor/RecordComm.h"
#include "support/RequestTable.h"

using sbtest::reads;
using sbtest::RequestCase;

namespace {

using Keys = std::unordered_set<std::string>;

// Matching folds case but does not trim: QUICKREGISTER fills QuickRegister, while " name" with its
// leading blank is a different key and leaves name empty and out of presentKeys.
TEST(VisitorRecordRecords, KeysMatchedIgnoringCaseButNotBlanks) {
    protocol::VisitorRecordResult r;
    sbtest::readJson(r, R"({"QUICKREGISTER":3," name":"x","state":"1","company":"c","orCodeEnabled":true,)"
                        R"("visitGroupList":["s",{"visitGroupGuid":"g"}]})");
    EXPECT_EQ(r.QuickRegister, 3);
    EXPECT_EQ(r.name, "");
    // A string is not converted for a number field, so "1" gives 0, whereas the boolean true
    // becomes 1 in ORCodeEnabled below.
    EXPECT_EQ(r.state, 0);
    EXPECT_EQ(r.Company, "c");
    EXPECT_EQ(r.ORCodeEnabled, 1);
    // The stray "s" holds index 0, which is why the real group is looked up at index 1. The size
    // is asserted first so that the index is valid.
    ASSERT_EQ(r.visitGroupList.size(), 2u);
    EXPECT_EQ(r.visitGroupList[1].visitGroupGuid, "g");
    // A key counts as present when it is found, even if its value could not be converted: state is
    // listed although it read as 0.
    EXPECT_EQ(r.presentKeys, (Keys{"QuickRegister", "state", "Company", "ORCodeEnabled", "visitGroupList"}));

    struct Case {
        const char* json;
        bool descending;
    };
    // Only true and the number 1 turn the flag on here. The number 2 gives false, unlike the C++
    // rule that any nonzero value is true, and so does the string "true".
    for (const Case& c : std::vector<Case>{{R"({"descending":1})", true},
                                           {R"({"descending":2})", false},
                                           {R"({"descending":"true"})", false},
                                           {R"({"descending":true})", true}}) {
        protocol::QueryVisitorRecordCondition condition;
        sbtest::readJson(condition, c.json);
        EXPECT_EQ(condition.descending, c.descending) << c.json;
    }

    protocol::QueryVisitorRecordResultList list;
    // An empty array still marks its key as present, so presentKeys can tell an empty list from an
    // absent one.
    sbtest::readJson(list, R"({"visitorRecordResultList":[]})");
    EXPECT_EQ(list.presentKeys, (Keys{"visitorRecordResultList"}));
    // Neither 5 nor "x" is an object, yet both get an entry, so the size matches the array in the
    // input.
    sbtest::readJson(list, R"({"visitorRecordResultList":[5,"x"]})");
    EXPECT_EQ(list.visitorRecordResultList.size(), 2u);
    protocol::QueryVisitorRecordResultList other;
    sbtest::readJson(other, R"({"total":1})");
    EXPECT_EQ(other.presentKeys, (Keys{"total"}));

    protocol::VisitorErrorRecordResponse errors;
    // Case folding and key tracking also apply inside list entries: errorcode is noted as
    // ErrorCode in the entry's own presentKeys. The fraction in 2.5 is cut off, giving 2.
    sbtest::readJson(errors, R"({"visitorerrorrecordlist":[{"errorcode":"E1","FailType":2.5}]})");
    ASSERT_EQ(errors.VisitorErrorRecordList.size(), 1u);
    EXPECT_EQ(errors.VisitorErrorRecordList[0].ErrorCode, "E1");
    EXPECT_EQ(errors.VisitorErrorRecordList[0].FailType, 2);
    EXPECT_EQ(errors.VisitorErrorRecordList[0].presentKeys, (Keys{"ErrorCode", "FailType"}));
}

TEST(VisitorRecordRecords, WritersWriteEveryUnfilteredKeyInTableOrder) {
    // This record was never read from JSON, so its presentKeys is not what decides the output:
    // unset strings, numbers and flags are written with their defaults beside the two fields set
    // here.
    protocol::QueryVisitorRecordCondition condition;
    condition.State = "1";
    condition.QuickRegister = true;
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(condition),
        R"({"name":"","State":"1","visitBeginTime":"","visitEndTime":"","leaveBeginTime":"","leaveEndTime":"",)"
        R"("pageSize":0,"pageNo":0,"sortRole":"","descending":false,"QuickRegister":true})"));
    // items lists keys to leave out, not keys to keep.
    condition.items = {"sortRole"};
    EXPECT_EQ(sbtest::writeJson(condition).find("sortRole"), std::string::npos);

    // An empty visitGroupList is written as [], and ORCodeEnabled as the number 0, where the
    // Visitor record writes false for a key of that name.
    protocol::VisitorRecordResult r;
    EXPECT_TRUE(sbtest::JsonEquals(
        sbtest::writeJson(r),
        R"({"guid":"","name":"","gender":0,"phone":"","cardNo":"","visitTime":"","leaveTime":"","visitReasonID":"",)"
        R"("visitReasonName":"","orgPath":"","receptionistID":"","receptionistName":"","visitGroupList":[],)"
        R"("accompanyingPersonnelNumber":0,"identityType":0,"identityCode":"","plateCode":"","Company":"",)"
        R"("belongings":"","address":"","remark":"","state":0,"ORCodeEnabled":0,"authCode":"","authType":"",)"
        R"("appointmentVisitTime":"","appointmentLeaveTime":"","registerType":"","registerStatus":"",)"
        R"("DownloadResult":0,"faceImageUrl":"","QuickRegister":0})"));
    r.items = {"visitGroupList"};
    EXPECT_EQ(sbtest::writeJson(r).find("visitGroupList"), std::string::npos);
}

TEST(VisitorRecordRecords, EveryKeyOfAVisitIsWrittenAsReadInItsOrder) {
    // The keys stand in the order the writer uses, with no blanks between tokens. Top-level values
    // carry a running number, such as gu2, na3 and 4, so two fields swapped in the reader or
    // writer would show up. A field added to the record has to be added here at its place in that
    // order.
    const std::string text =
        R"({"guid":"gu2","name":"na3","gender":4,"phone":"ph5","cardNo":"ca6","visitTime":"vi7",)"
        R"("leaveTime":"le8","visitReasonID":"vi9","visitReasonName":"vi10","orgPath":"or11",)"
        R"("receptionistID":"re12","receptionistName":"re13","visitGroupList":[{"visitGroupGuid":"vvis",)"
        R"("visitGroupName":"vvis"}],"accompanyingPersonnelNumber":15,"identityType":16,"identityCode":"id17",)"
        R"("plateCode":"pl18","Company":"Co19","belongings":"be20","address":"ad21","remark":"re22",)"
        R"("state":23,"ORCodeEnabled":24,"authCode":"au25","authType":"au26","appointmentVisitTime":"ap27",)"
        R"("appointmentLeaveTime":"ap28","registerType":"re29","registerStatus":"re30","DownloadResult":31,)"
        R"("faceImageUrl":"fa32","QuickRegister":33})";
    protocol::VisitorRecordResult r;
    sbtest::readJson(r, text);
    // This is plain string equality, so key order, spelling, spacing and number format all have to
    // match.
    EXPECT_EQ(sbtest::writeJson(r), text);
}

// The fixture has the same name as the class under test and hides it inside the test bodies, so
// calls to the real one need the svcbridge:: prefix.
class RecordComm : public sbtest::RequestTableTest {};

TEST_F(RecordComm, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    // The lambdas in the table capture these objects by reference, so they are declared here to
    // outlive runTable, and rows that name the same object share it.
    protocol::QueryVisitorRecordResultListData page;
    protocol::VisitorErrorRecordResponseData errors;
    protocol::QueryVisitorRecordCondition condition;
    // Two fields are moved off their defaults so that the body shows values from this condition.
    // The expected body is built from the same object, so the row checks the root key and that the
    // condition is passed on; the field spellings are checked by the writer tests above.
    condition.pageSize = 10;
    condition.descending = true;
    // A row gives a label, the call, the expected path, method number and body, and then the reply
    // with its checks. The id "r 1" must be percent-encoded in the path as r%201. An empty id
    // still sends the request, with the path ending in a slash.
    runTable(
        {
            {"page", [&] { return svcbridge::RecordComm::getRecord(page, condition); },
             "/vireo/v1/accessController/visitor/visitorRecord", 2,
             sbtest::underRoot("queryVisitorRecordCondition", condition),
             reads(R"({"queryVisitorRecordResultList":{"total":3,"visitorRecordResultList":[{"guid":"r"}]}})",
                   [&] {
                       EXPECT_EQ(page.queryVisitorRecordResultList.total, 3);
                       // ASSERT_EQ returns only from the lambda it stands in, so a failure here
                       // does not stop runTable by itself.
                       ASSERT_EQ(page.queryVisitorRecordResultList.visitorRecordResultList.size(), 1u);
                   })
                 .rules([&] { return page.queryVisitorRecordResultList.total == 0; }, {false, false}, {false, false},
                        {false, false})},
            {"errors", [&] { return svcbridge::RecordComm::getVisitorErrorRecord(errors, "r 1"); },
             "/vireo/v1/accessController/visitor/visitorErrorRecord/r%201", 2, "",
             reads(R"({"VisitorErrorRecordResponse":{"VisitorErrorRecordList":[{"DeviceGuid":"d"}]}})",
                   [&] {
                       ASSERT_EQ(errors.VisitorErrorRecordResponse.VisitorErrorRecordList.size(), 1u);
                       EXPECT_EQ(errors.VisitorErrorRecordResponse.VisitorErrorRecordList[0].DeviceGuid, "d");
                   })},
            {"errors without id", [&] { return svcbridge::RecordComm::getVisitorErrorRecord(errors, ""); },
             "/vireo/v1/accessController/visitor/visitorErrorRecord/", 2, "",
             reads(R"({"VisitorErrorRecordResponse":{"VisitorErrorRecordList":[{"FailType":4}]}})", [&] {
                 // Both error rows fill the same errors object, so a size of 1 in each requires a
                 // reply to replace the list rather than add to it.
                 ASSERT_EQ(errors.VisitorErrorRecordResponse.VisitorErrorRecordList.size(), 1u);
                 EXPECT_EQ(errors.VisitorErrorRecordResponse.VisitorErrorRecordList[0].FailType, 4);
             })},
            {"download failures", [&] { return svcbridge::RecordComm::getDownloadFailRecord(page); },
             "/vireo/v1/accessController/visitor/visitorDownLoadFaildRecord", 2, "",
             reads(R"({"queryVisitorRecordResultList":{"pageNo":2}})",
                   [&] { EXPECT_EQ(page.queryVisitorRecordResultList.pageNo, 2); })},
        },
        sbtest::kFailurePaths);
}

// A reply carrying the code "1-1" along with data still makes the call return true and fill the
// page. Callers therefore cannot take true to mean that the reply had no error code.
TEST_F(RecordComm, AnErrorCodeStillGivesTheDataRead) {
    protocol::QueryVisitorRecordResultListData page;
    replyData(R"({"queryVisitorRecordResultList":{"total":2}})", "1-1");
    EXPECT_TRUE(svcbridge::RecordComm::getDownloadFailRecord(page));
    EXPECT_EQ(page.queryVisitorRecordResultList.total, 2);
}

}  // namespace
