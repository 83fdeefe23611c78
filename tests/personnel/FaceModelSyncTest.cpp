/*
 * Checks the face model sync request and its result list, in both directions. The request is
 * filled field by field, written under its root key and then read into again, while the result
 * record is read several times in a row to show what a new reply clears.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Personnel/FaceModelSync.h"
#include "support/TestSupport.h"

namespace pc = protocol::personnelcommon;
using sbtest::JsonEquals;

TEST(FaceModelSyncRecords, RequestWritesDeviceGuidBeforeSerialNo) {
    pc::SyncFaceModelData data;
    data.modelVersion = "v2";
    data.serialNo = "SN1";
    data.deviceGuid = "dev";
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(data),
        R"({"SyncFaceModelData":{"modelVersion":"v2","deviceGuid":"dev","serialNo":"SN1","syncFaceModeInfoList":[]}})"));

    // The second element says employeeNo, which does not match employNo, so that field stays
    // empty.
    sbtest::readJson(data, R"({"syncFaceModeInfoList":[{"personGuid":"p","employNo":"7"},{"employeeNo":"8"}]})");
    ASSERT_EQ(data.syncFaceModeInfoList.size(), 2u);
    EXPECT_EQ(data.syncFaceModeInfoList[0].employNo, "7");
    EXPECT_EQ(data.syncFaceModeInfoList[1].employNo, "");
    EXPECT_EQ(data.modelVersion, "v2");
}

TEST(FaceModelSyncRecords, ResultsKeepOnlyTheLastReply) {
    pc::SyncFaceModelResultListData data;
    sbtest::readJson(data, R"({"isFinish":false,"syncFaceModelResultList":[{"personGuid":"p","code":"0-0"},{"code":0}]})");
    EXPECT_FALSE(data.isFinish);
    ASSERT_EQ(data.syncFaceModelResultList.size(), 2u);
    EXPECT_EQ(data.syncFaceModelResultList[0].code, "0-0");
    // The number 0 is not turned into the text "0".
    EXPECT_EQ(data.syncFaceModelResultList[1].code, "");

    struct Case {
        const char* json;
        bool isFinish;
    } cases[] = {{R"({"isFinish":true})", true}, {R"({"isFinish":1})", true}, {R"({"isFinish":"true"})", false}};
    for (const Case& c : cases) {
        // The same record is reused, so the first row has to clear the two results read above, and
        // the last row has to bring isFinish back from true to false.
        sbtest::readJson(data, c.json);
        EXPECT_EQ(data.isFinish, c.isFinish) << c.json;
        EXPECT_TRUE(data.syncFaceModelResultList.empty()) << c.json;
    }
}
