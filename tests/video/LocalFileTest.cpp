// Local video files: records and requests.
#include <unordered_set>

#include "Application/Video/LocalFileComm.h"
#include "support/RequestTable.h"

using sbtest::reads;
using sbtest::RequestCase;

namespace {

using Keys = std::unordered_set<std::string>;

TEST(LocalFileRecords, MisspeltKeysAndOddValues) {
    protocol::LocalFileQueryResultData data;
    // A list element that is no object still takes a slot: the bare 1 becomes a default record, so
    // two records come back and the object sits at index 1. Keys match whatever their case, so
    // CAMERAGUID fills cameraGuid.
    sbtest::readJson(data, R"({"localFileQueryResult":[1,{"fileGuid":"a","CAMERAGUID":"c","fileSize":9,)"
                           R"("timeBegin":"100","timeEnd":1.9,"timeOccur":1e12,"groupGuid":7,"groupGuid ":"x"}]})");
    ASSERT_EQ(data.localFileQueryResult.size(), 2u);
    EXPECT_TRUE(data.localFileQueryResult[0].presentKeys.empty());
    const protocol::LocalFileQueryResult& file = data.localFileQueryResult[1];
    EXPECT_EQ(file.cameraGuid, "c");
    // The key is spelt filSize in the JSON too, so the 9 sent under fileSize is not picked up.
    EXPECT_EQ(file.filSize, 0);
    // Odd numbers do not fail the read: the text "100" gives 0, 1.9 is cut to 1, and 1e12 stops at
    // the largest 32-bit int.
    EXPECT_EQ(file.timeBegin, 0);
    EXPECT_EQ(file.timeEnd, 1);
    EXPECT_EQ(file.timeOccur, 2147483647);
    // The number 7 gives an empty string, and "groupGuid " with its trailing blank is another key,
    // so its "x" does not step in.
    EXPECT_EQ(file.groupGuid, "");
    // A key is recorded in the reader's spelling even when its value had the wrong type: timeBegin
    // and groupGuid are listed although both hold defaults.
    EXPECT_EQ(file.presentKeys, (Keys{"fileGuid", "cameraGuid", "groupGuid", "timeBegin", "timeEnd", "timeOccur"}));
    // The object still holds two records here, so this shows that a reply without the list key
    // empties the list instead of keeping old entries.
    sbtest::readJson(data, R"({"other":1})");
    EXPECT_TRUE(data.localFileQueryResult.empty());

    struct Case {
        const char* json;
        bool isDefault;
    };
    for (const Case& c : std::vector<Case>{{R"({"isDefault":1})", true}, {R"({"isDefault":"true"})", false}}) {
        protocol::SystemFilePathQueryCondition condition;
        sbtest::readJson(condition, c.json);
        EXPECT_EQ(condition.isDefault, c.isDefault) << c.json;
    }

    protocol::LocalFileQueryResult written;
    written.filSize = 5;
    EXPECT_NE(sbtest::writeJson(written).find(R"("filSize":5)"), std::string::npos);
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(data), R"({"localFileQueryResult":[]})"));
    // A key named in items is left out when writing, where the same empty list was written as []
    // just before.
    data.items = {"localFileQueryResult"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(data), "{}"));
}

TEST(LocalFileRecords, QueryResultWritesEveryKeyAsReadInItsOrder) {
    // The numbers in the values run from 2 to 12 in key order, so two swapped fields would show up
    // in the exact text comparison.
    const std::string text =
        R"({"type":2,"fileGuid":"fi3","cameraGuid":"ca4","groupGuid":"gr5","fileName":"fi6","videoFilePath":"vi7",)"
        R"("picFilePath":"pi8","timeOccur":9,"timeBegin":10,"timeEnd":11,"filSize":12})";
    protocol::LocalFileQueryResult file;
    sbtest::readJson(file, text);
    EXPECT_EQ(sbtest::writeJson(file), text);
    EXPECT_EQ(file.presentKeys.size(), 11u);
}

class LocalFileComm : public sbtest::RequestTableTest {};

TEST_F(LocalFileComm, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    protocol::LocalFileResultData path;
    protocol::LocalFile file;
    file.type = 2;
    file.guid = "g";
    protocol::FileNotifyResultData notified;
    protocol::LocalFileNotify notify;
    notify.timeEnd = -1;
    protocol::LocalFileQueryResultData found;
    protocol::LocalFileQuery query;
    query.contition = 3;
    // The lambdas capture by reference: each call fills the objects declared above, and the check
    // in the same row then looks at them.
    runTable(
        {
            {"path", [&] { return svcbridge::CLocalFileComm::request(path, file); },
             "/vireo/v1/internal/video/locaFile", 0, R"({"localFile":{"type":2,"guid":"g"}})",
             reads(R"({"localFileResult":{"path":"/p"}})", [&] { EXPECT_EQ(path.localFileResult.path, "/p"); })},
            {"notify", [&] { return svcbridge::CPutVideoFileInfo::request(notify, notified); },
             "/vireo/v1/internal/video/videoFileNotify", 1,
             R"({"localFileNotify":{"type":0,"cameraGuid":"","groupGuid":"","fileName":"","videoFilePath":"",)"
             R"("picFilePath":"","timeOccur":0,"timeBegin":0,"timeEnd":-1}})",
             reads(R"({"fileNotifyResult":{"guid":"n"}})", [&] { EXPECT_EQ(notified.fileNotifyResult.guid, "n"); })},
            {"query", [&] { return svcbridge::CGetVideoFileInfo::request(found, query); },
             "/vireo/v1/internal/video/localFileQuery", 2,
             R"({"localFileQuery":{"type":0,"contition":3,"timeBegin":0,"timeEnd":0,"guid":""}})",
             reads(R"({"localFileQueryResult":[{"filSize":4}]})",
                   [&] {
                       ASSERT_EQ(found.localFileQueryResult.size(), 1u);
                       EXPECT_EQ(found.localFileQueryResult[0].filSize, 4);
                   })
                 .rules([&] { return found.localFileQueryResult.empty(); }, {false, false}, {false, false},
                        {false, false})},
        },
        sbtest::kFailurePaths);
}

TEST_F(LocalFileComm, AnErrorEnvelopeWithEmptyDataEmptiesTheResult) {
    protocol::LocalFileQueryResultData found;
    // Two old records make the emptying visible. The error code 1-2 does not make the request
    // return false; the result is still filled from data, here with nothing.
    found.localFileQueryResult.resize(2);
    reply(R"({"code":"1-2","msg":"x","data":{}})");
    EXPECT_TRUE(svcbridge::CGetVideoFileInfo::request(found, protocol::LocalFileQuery{}));
    EXPECT_TRUE(found.localFileQueryResult.empty());
}

}  // namespace
