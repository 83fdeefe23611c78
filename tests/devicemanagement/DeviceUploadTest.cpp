/*
 * Checks the refresh setting and the upload request through their written bodies, and shows that
 * the refresh time stays at 3 until a read supplies one.
 */
#include <string>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/DeviceUpload.h"
#include "support/TestSupport.h"

TEST(DeviceUpload, RefreshTimeStartsAtThree) {
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(protocol::DeviceAutoRefreshConfig()),
                                   R"({"deviceAutoRefreshConfig":{"refreshTime":3}})"));

    protocol::DeviceAutoRefreshConfigData data;
    // The empty inner object counts as present for the outer record, but records no key of its
    // own, so refreshTime keeps its default.
    sbtest::readJson(data, R"({"deviceAutoRefreshConfig":{}})");
    EXPECT_EQ(data.deviceAutoRefreshConfig.refreshTime, 3);
    EXPECT_TRUE(data.deviceAutoRefreshConfig.presentKeys.empty());
    EXPECT_EQ(data.presentKeys.count("deviceAutoRefreshConfig"), 1u);

    // The fraction is cut, not rounded: 7.9 gives 7.
    sbtest::readJson(data, R"({"deviceAutoRefreshConfig":{"refreshTime":7.9}})");
    EXPECT_EQ(data.deviceAutoRefreshConfig.refreshTime, 7);
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(data), R"({"deviceAutoRefreshConfig":{"refreshTime":7}})"));
}

TEST(DeviceUpload, UploadBody) {
    protocol::UploadFileToDev upload;
    upload.path = "/tmp/a.bin";
    upload.type = 2;
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(upload),
                                   R"({"uploadFileToDev":{"path":"/tmp/a.bin","type":2}})"));
}
