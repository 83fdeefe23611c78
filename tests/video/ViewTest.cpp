// Views: records and requests.
#include <unordered_set>

#include "Application/Video/MainViewRequest.h"
#include "support/RequestTable.h"

using sbtest::reads;
using sbtest::RequestCase;

namespace {

using Keys = std::unordered_set<std::string>;

// These tests pin down how view records turn odd JSON into fields, and how the view requests carry
// the records. The record tests read and write structs directly, with misspelt keys, wrong types
// and out-of-range numbers. The fixture test then drives the get, add, modify and delete calls
// through a shared table, where the body is compared on the way out and the record on the way
// back. The last test covers an error code that arrives with empty data.
TEST(ViewRecords, ReplySideKeysAndOddValues) {
    protocol::ViewResoponse v;
    // The two entries are there to be lost: the JSON has no splitGridRspList, and reading empties
    // a list whose key is absent.
    v.splitGridRspList.resize(2);
    sbtest::readJson(v, R"({"VIEWGUID":"g","viewName ":"x","layout":"3","windowNo":1,)"
                        R"("cameraLayoutList":[{"cameraGuid":"c"}],"cameraLayoutRspList":[7,{"cameraGuid":"c","windowNo":1e12}]})");
    EXPECT_EQ(v.viewGuid, "g");
    // The key in the input has a trailing space, so it doesn't match and the name stays empty.
    EXPECT_EQ(v.viewName, "");
    // A quoted "3" isn't parsed as a number and gives 0.
    EXPECT_EQ(v.layout, 0);
    ASSERT_EQ(v.cameraLayoutRspList.size(), 2u);
    // The list came from cameraLayoutRspList, not from cameraLayoutList. Its first element is the
    // bare 7, which still takes a slot but yields a default entry.
    EXPECT_EQ(v.cameraLayoutRspList[0].cameraGuid, "");
    // 1e12 doesn't fit an int and is held at the largest one instead of wrapping.
    EXPECT_EQ(v.cameraLayoutRspList[1].windowNo, 2147483647);
    EXPECT_TRUE(v.splitGridRspList.empty());
    // Keys are recorded in the record's own spelling, so "VIEWGUID" appears as viewGuid. layout is
    // present although its value was unusable, and cameraLayoutList and windowNo are unknown at
    // this level.
    EXPECT_EQ(v.presentKeys, (Keys{"viewGuid", "layout", "cameraLayoutRspList"}));

    struct Case {
        const char* json;
        int layout;
    };
    // Fractions are cut, not rounded, so 2.9 gives 2. true counts as 1 and null as 0.
    for (const Case& c : std::vector<Case>{{R"({"layout":2.9})", 2}, {R"({"layout":true})", 1}, {R"({"layout":null})", 0}}) {
        protocol::ViewResoponse r;
        sbtest::readJson(r, c.json);
        EXPECT_EQ(r.layout, c.layout) << c.json;
    }

    protocol::ViewResoponseListData list;
    // The wire key is spelt viewResoponseList. The ordinary spelling used here isn't recognised,
    // so correcting the name in the struct would change what the code can read.
    sbtest::readJson(list, R"({"viewResponseList":[{}]})");
    EXPECT_TRUE(list.viewResoponseList.empty());

    protocol::RemoveView remove;
    sbtest::readJson(remove, R"({"guidList":["a",5,null]})");
    // Entries that aren't strings become "" and keep their positions.
    EXPECT_EQ(remove.guidList, (std::vector<std::string>{"a", "", ""}));

    protocol::ViewResultWithCode code;
    sbtest::readJson(code, R"({"code":3,"guid":"a","GUID":"b"})");
    EXPECT_EQ(code.code, "");
    // When two keys differ only by case, the first one in the document wins, and presentKeys holds
    // the name once.
    EXPECT_EQ(code.guid, "a");
    EXPECT_EQ(code.presentKeys, (Keys{"code", "guid"}));
}

TEST(ViewRecords, KeylessMembersTravelWithCopiesAndFiltersDropLists) {
    protocol::ViewResoponse v;
    v.spareNumber = 4;
    // A text that occurs nowhere else in the record, so searching the output for it proves that
    // the member is copied but never written.
    v.spareText = "zz9";
    protocol::ViewResoponse copy = v;
    EXPECT_EQ(copy.spareNumber, 4);
    EXPECT_EQ(copy.spareText, "zz9");
    EXPECT_EQ(sbtest::writeJson(v).find("zz9"), std::string::npos);

    protocol::ViewResultWithCodeListData list;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(list), R"({"viewResultWithCodeList":[]})"));
    // Without the filter an empty list is still written as []. Naming its key removes the key
    // itself.
    list.items = {"viewResultWithCodeList"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(list), "{}"));
}

class MainViewRequest : public sbtest::RequestTableTest {};

TEST_F(MainViewRequest, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    const std::string path = "/vireo/v1/video/views";
    protocol::ViewResoponseListData all;
    protocol::ViewResoponse one;
    protocol::ViewResultData result;
    protocol::ViewResultWithCodeListData removed;
    protocol::ViewParam view;
    view.viewName = "v";
    view.layout = 4;
    view.cameraLayoutList.resize(1);
    view.cameraLayoutList[0].cameraGuid = "c";
    view.cameraLayoutList[0].windowNo = 2;
    // Add and modify expect the same body. The split fields were not set above, yet they are
    // written with their defaults, so a new ViewParam key must be added here too.
    const std::string viewBody =
        R"({"viewParam":{"viewName":"v","layout":4,"cameraLayoutList":[{"cameraGuid":"c","windowNo":2}],)"
        R"("splitGuid":"","splitGridNum":0,"splitRowStretch":0,"splitColumnStretch":0,"splitGridList":[]}})";
    protocol::RemoveView remove;
    remove.guidList = {"a", "b"};

    // Getting one view reads the record straight from the data, whereas add and modify look for it
    // under "viewResult". The id "a/b" is escaped to "a%2Fb", and an empty id leaves a trailing
    // slash.
    runTable(
        {
            {"all", [&] { return svcbridge::CMainViewRequest::getAllView(all); }, path, 2, "",
             reads(R"({"viewResoponseList":[{"viewGuid":"g"}]})",
                   [&] {
                       // The size is asserted first because the next line indexes the list, and a
                       // fatal check stops before reading past its end.
                       ASSERT_EQ(all.viewResoponseList.size(), 1u);
                       EXPECT_EQ(all.viewResoponseList[0].viewGuid, "g");
                   })
                 .rules([&] { return all.viewResoponseList.empty(); }, {false, false}, {false, false},
                        {false, false})},
            {"one", [&] { return svcbridge::CMainViewRequest::getViewByGUID(one, "a/b"); }, path + "/a%2Fb", 2, "",
             reads(R"({"viewGuid":"g","splitGridRspList":[{"rowSpan":2}]})",
                   [&] {
                       ASSERT_EQ(one.splitGridRspList.size(), 1u);
                       EXPECT_EQ(one.splitGridRspList[0].rowSpan, 2);
                   })},
            {"one without id", [&] { return svcbridge::CMainViewRequest::getViewByGUID(one, ""); }, path + "/", 2,
             "", reads(R"({"viewName":"hall","viewGuid":"h"})", [&] { EXPECT_EQ(one.viewName, "hall"); })},
            {"add", [&] { return svcbridge::CMainViewRequest::addView(result, view); }, path, 1, viewBody,
             reads(R"({"viewResult":{"guid":"g","name":"v"}})", [&] { EXPECT_EQ(result.viewResult.guid, "g"); })},
            {"modify", [&] { return svcbridge::CMainViewRequest::modifyView(result, "id", view); }, path + "/id", 1,
             viewBody, reads(R"({"viewResult":{"name":"w"}})", [&] { EXPECT_EQ(result.viewResult.name, "w"); })},
            {"delete", [&] { return svcbridge::CMainViewRequest::deleteView(removed, remove); }, path, 3,
             R"({"removeView":{"guidList":["a","b"]}})",
             reads(R"({"viewResultWithCodeList":[{"guid":"a","code":"9"}]})",
                   [&] {
                       ASSERT_EQ(removed.viewResultWithCodeList.size(), 1u);
                       // The code is kept as text, so the reply must quote it. An unquoted number
                       // would read as "", as in the record test above.
                       EXPECT_EQ(removed.viewResultWithCodeList[0].code, "9");
                   })},
        },
        sbtest::kFailurePaths);
}

TEST_F(MainViewRequest, AnErrorEnvelopeWithEmptyDataGivesADefaultResult) {
    protocol::ViewResultData result;
    // The old value shows that the request overwrites the record: empty data must leave "" and not
    // "old".
    result.viewResult.guid = "old";
    replyData("{}", "3-4");
    // The envelope code "3-4" does not make the call return false, so the caller sees success
    // together with a default result.
    EXPECT_TRUE(svcbridge::CMainViewRequest::addView(result, protocol::ViewParam{}));
    EXPECT_EQ(result.viewResult.guid, "");
}

}  // namespace
