// Visitor rights configuration and permission download: records and requests.
#include <unordered_set>

#include "Application/Visitor/VisitorConfigComm.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::reads;
using sbtest::RequestCase;

namespace {

using Keys = std::unordered_set<std::string>;

TEST(VisitorRightConfigRecords, OddValuesAndLists) {
    protocol::VisitorRightConfigResult result;
    // Three keys look like guid. "guid " with its trailing blank does not match at all, and GUID
    // matches without regard to case but comes after guid, so the first match, "g", is kept.
    sbtest::readJson(result, R"({"rightListResult":[1,{"guid":"g","guid ":"x","ip":"h","port":"8000","result":true,)"
                             R"("code":5,"GUID":"y"}]})");
    ASSERT_EQ(result.rightListResult.size(), 2u);
    // This reference points into the list, so it must not be used after the loop below reads into
    // result again.
    const protocol::RightListResult& entry = result.rightListResult[1];
    EXPECT_EQ(entry.guid, "g");
    EXPECT_EQ(entry.ip, "h");
    // Values of the wrong type fall back to the default: the string "8000" gives port 0 and the
    // number 5 gives an empty code. The boolean true does convert, to 1. All of these keys are
    // still noted as present.
    EXPECT_EQ(entry.port, 0);
    EXPECT_EQ(entry.result, 1);
    EXPECT_EQ(entry.code, "");
    EXPECT_EQ(entry.presentKeys, (Keys{"guid", "ip", "port", "result", "code"}));
    // The first pass starts with the two entries read above, so an object in place of the array
    // clears the list. An absent key then leaves it empty.
    for (const char* json : {R"({"rightListResult":{}})", "{}"}) {
        sbtest::readJson(result, json);
        EXPECT_TRUE(result.rightListResult.empty()) << json;
    }

    protocol::DownloadPermissionInfo info;
    // Only "a" is a string; the number, the null and the object each keep their slot as an empty
    // string.
    sbtest::readJson(info, R"({"visitorRecordList":[7,"a",null,{"x":"b"}]})");
    EXPECT_EQ(info.visitorRecordList, (std::vector<std::string>{"", "a", "", ""}));

    protocol::DownloadPermissionResultListData downloads;
    sbtest::readJson(downloads, R"({"downloadPermissionResultList":[{"guid":"g","code":0,"msg":"m"}]})");
    ASSERT_EQ(downloads.downloadPermissionResultList.size(), 1u);
    // The number 0 does not become the text "0" in a string field.
    EXPECT_EQ(downloads.downloadPermissionResultList[0].code, "");
    EXPECT_EQ(downloads.downloadPermissionResultList[0].msg, "m");

    protocol::VisitorRightConfig config;
    sbtest::readJson(config, R"({"configtype":"t"})");
    EXPECT_EQ(config.ConfigType, "t");
    EXPECT_EQ(config.presentKeys, (Keys{"ConfigType"}));
}

// As the fixture hides the class of the same name, the calls below are qualified with svcbridge::.
class VisitorConfigComm : public sbtest::RequestTableTest {};

TEST_F(VisitorConfigComm, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    protocol::VisitorRightConfigResultData result;
    protocol::VisitorRightConfig config;
    protocol::DownloadPermissionInfo records;
    protocol::DownloadPermissionInfo filtered;
    // Filtering out the record's only written key leaves an empty object under
    // downloadPermissionInfo; the root key itself stays in the body.
    filtered.items = {"visitorRecordList"};
    // The unwrapped reply has rightListResult at the top level, without the
    // visitorRightConfigResult root, and the list ends up empty because it is looked for only
    // under that root. The download calls take no result object, so their rows use command() and
    // have no fields to check.
    runTable(
        {
            {"config", [&] { return svcbridge::VisitorConfigComm::setConfig(result, config); },
             "/vireo/v1/accessController/config/visitorRight", 1, R"({"visitorRightConfig":{"ConfigType":""}})",
             reads(R"({"visitorRightConfigResult":{"rightListResult":[{"guid":"g"}]}})",
                   [&] { ASSERT_EQ(result.visitorRightConfigResult.rightListResult.size(), 1u); })
                 .rules([&] { return result.visitorRightConfigResult.rightListResult.empty(); }, {false, false},
                        {false, false}, {false, false})},
            {"config, unwrapped reply", [&] { return svcbridge::VisitorConfigComm::setConfig(result, config); },
             "/vireo/v1/accessController/config/visitorRight", 1, R"({"visitorRightConfig":{"ConfigType":""}})",
             reads(R"({"rightListResult":[{"guid":"g"}]})",
                   [&] { EXPECT_TRUE(result.visitorRightConfigResult.rightListResult.empty()); })},
            {"download", [&] { return svcbridge::DownloadPermissionComm::downloadPermission(records); },
             "/vireo/v1/accessController/visitorPermission", 1, R"({"downloadPermissionInfo":{"visitorRecordList":[]}})",
             command()},
            {"download, filtered", [&] { return svcbridge::DownloadPermissionComm::downloadPermission(filtered); },
             "/vireo/v1/accessController/visitorPermission", 1, R"({"downloadPermissionInfo":{}})", command()},
        },
        sbtest::kFailurePaths);
}

}  // namespace
