// Storage-server file path mapping: records, requests and the error-number rule.
#include <functional>
#include <unordered_set>

#include "Application/Video/StorageServerComm.h"
#include "Keel/Error.h"
#include "support/RequestTable.h"

using sbtest::reads;
using sbtest::RequestCase;

namespace {

using Keys = std::unordered_set<std::string>;

TEST(StorageServerRecords, ListKeysAreNotRecordedAndTheBlankIsPartOfTheKey) {
    protocol::FilePathMapUrlResult result;
    // The record's key is "fileGuid " with a trailing blank. The first element spells it without
    // the blank and is not matched, so its guid stays empty; "FILEGUID " differs only in case and
    // is.
    sbtest::readJson(result, R"({"mapUrlList":[{"fileGuid":"a","fileUrl":"u"},{"FILEGUID ":"b"}]})");
    ASSERT_EQ(result.mapUrlList.size(), 2u);
    EXPECT_EQ(result.mapUrlList[0].fileGuid, "");
    EXPECT_EQ(result.mapUrlList[0].presentKeys, (Keys{"fileUrl"}));
    EXPECT_EQ(result.mapUrlList[1].fileGuid, "b");
    // The recorded name keeps the blank as well, so code that looks for "fileGuid" in presentKeys
    // would not find it.
    EXPECT_EQ(result.mapUrlList[1].presentKeys, (Keys{"fileGuid "}));
    // The list was read, but its key is not recorded, so presentKeys cannot tell an absent list
    // from an empty one.
    EXPECT_TRUE(result.presentKeys.empty());

    protocol::DeletefilePathMapUrl del;
    // Elements that are no text are kept as empty strings, not skipped, so the list has as many
    // entries as the array and positions still correspond.
    sbtest::readJson(del, R"({"fileGuidList":["a",3,null]})");
    EXPECT_EQ(del.fileGuidList, (std::vector<std::string>{"a", "", ""}));
    EXPECT_TRUE(del.presentKeys.empty());
    // Filtering by items does not depend on recording: the list key can be left out although it
    // never appears in presentKeys.
    del.items = {"fileGuidList"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(del), "{}"));

    protocol::StorageServerInfo info;
    // The port has to be a number. The text "8080" gives 0, but the key is still recorded.
    sbtest::readJson(info, R"({"port":"8080","ipAddress":"h"})");
    EXPECT_EQ(info.port, 0);
    EXPECT_EQ(info.presentKeys, (Keys{"port", "ipAddress"}));

    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(protocol::FilePathMapUrl{}), R"({"filePathInfoList":[]})"));
    protocol::MapUrl url;
    // The blank is written too, so the key is the same in both directions.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(url), R"({"fileGuid ":"","fileUrl":""})"));
}

class StorageServerComm : public sbtest::RequestTableTest {};

TEST_F(StorageServerComm, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    protocol::FilePathMapUrlResult mapped;
    protocol::FilePathMapUrl files;
    files.filePathInfoList.resize(1);
    // The request record uses the plain key "fileGuid", while the records in the reply to the same
    // call use the key with the blank.
    files.filePathInfoList[0].fileGuid = "f";
    protocol::DeletefilePathMapUrl del;
    del.fileGuidList = {"f"};
    protocol::StorageServerInfo info;
    // Mapping and deleting share one path and are told apart by the method. The delete call has no
    // result object, so its reply data is ignored. The server call reads its fields straight from
    // the data, with no wrapper key around them.
    runTable(
        {
            {"map", [&] { return svcbridge::CGgetFilePathMapUrl::request(mapped, files); },
             "/vireo/v1/storageServer/filePathMapUrl", 2,
             R"({"filePathMapUrl":{"filePathInfoList":[{"fileGuid":"f","filePath":""}]}})",
             reads(R"({"mapUrlList":[{"fileGuid ":"f","fileUrl":"u"}]})",
                   [&] {
                       ASSERT_EQ(mapped.mapUrlList.size(), 1u);
                       EXPECT_EQ(mapped.mapUrlList[0].fileUrl, "u");
                   })
                 .rules([&] { return mapped.mapUrlList.empty(); }, {false, false}, {false, false}, {false, false})},
            {"delete", [&] { return svcbridge::CDeleteFilePathMapUrl::request(del); },
             "/vireo/v1/storageServer/filePathMapUrl", 3, R"({"deletefilePathMapUrl":{"fileGuidList":["f"]}})",
             reads(R"({"ignored":1})")},
            {"server", [&] { return svcbridge::CInternalGetStorageServerInfo::request(info); },
             "/vireo/v1/internal/storageServer/storageServerInfo", 2, "",
             reads(R"({"ipAddress":"h","port":9000,"accessKey":"a","secretKey":"s"})",
                   [&] {
                       EXPECT_EQ(info.port, 9000);
                       EXPECT_EQ(info.secretKey, "s");
                   })},
        },
        sbtest::kFailurePaths);
}

TEST_F(StorageServerComm, OnlyTheErrorNumberDecidesAndANonZeroOneBecomesTheLastError) {
    // fills says whether the call writes to the info object. Deleting does not, so its expected
    // address stays "old" even on success.
    struct Call {
        const char* label;
        std::function<bool(protocol::StorageServerInfo&)> call;
        bool fills;
    };
    const Call calls[] = {
        {"server", [](protocol::StorageServerInfo& i) { return svcbridge::CInternalGetStorageServerInfo::request(i); },
         true},
        {"delete", [](protocol::StorageServerInfo&) { return svcbridge::CDeleteFilePathMapUrl::request({}); }, false},
    };
    struct Case {
        const char* code;
        bool result;
        Keel::Error::ErrorCode lastError;
    };
    // A code is two numbers joined by a dash, and the second decides: "5-0" succeeds despite the
    // 5, and "0-3" fails despite the 0. Success leaves the last error alone. "bad" cannot be split
    // this way and counts as success.
    const Case cases[] = {
        {"5-0", true, {1, 1}},
        {"0-3", false, {0, 3}},
        {"4-7", false, {4, 7}},
        {"bad", true, {1, 1}},
    };
    for (const Call& call : calls) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(call.label) + " " + c.code);
            // The preset 1-1 is none of the codes in the table, so finding it afterwards proves
            // that the call did not touch the last error.
            Keel::Error::SetLastError({1, 1});
            protocol::StorageServerInfo info;
            info.ipAddress = "old";
            replyData(R"({"ipAddress":"new"})", c.code);
            EXPECT_EQ(call.call(info), c.result);
            EXPECT_EQ(Keel::Error::GetLastError(), c.lastError);
            // The address changes only if the call fills the object and the code means success; a
            // reply with an error number leaves the old data in place although it carried new
            // data.
            EXPECT_EQ(info.ipAddress, call.fills && c.result ? "new" : "old");
        }
        SCOPED_TRACE(call.label);
        protocol::StorageServerInfo info;
        info.ipAddress = "old";
        // No code at all keeps the default 0-0.
        reply(R"({"data":{"ipAddress":"new"}})");
        EXPECT_TRUE(call.call(info));
        // A failed exchange is a failure even when it left a good envelope behind.
        info.ipAddress = "old";
        fail();
        EXPECT_FALSE(call.call(info));
        // After a failed exchange the last error is 7-9, a pair not used in the table above, so it
        // cannot be left over from those cases.
        EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(7, 9));
        failWithBody(sbtest::envelope(R"({"ipAddress":"new"})"));
        EXPECT_FALSE(call.call(info));
        EXPECT_EQ(info.ipAddress, "old");
        // A body that is no JSON leaves the last error alone.
        Keel::Error::SetLastError({2, 2});
        reply("<html/>");
        EXPECT_FALSE(call.call(info));
        EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(2, 2));
    }
}

}  // namespace
