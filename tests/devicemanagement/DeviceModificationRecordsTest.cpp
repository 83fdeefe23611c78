/*
 * Checks the device modification request, which wraps a basic and an extended part. The first test
 * narrows what is written through mode and items, and the second shows that a read merges into the
 * members already held.
 */
#include <string>

#include "JSONStruct/DeviceManagement/DeviceModification.h"
#include "support/TestSupport.h"

TEST(DeviceModificationRecords, WrapperFilterChoosesThePartSent) {
    protocol::DeviceModificationReq req;
    EXPECT_STREQ(req.name(), "deviceModificationReq");
    EXPECT_STREQ(req.deviceBasicInfo.name(), "deviceBasicInfo");
    EXPECT_STREQ(req.deviceExtInfo.name(), "deviceExtInfo");
    req.deviceBasicInfo.alias = "gate";
    req.deviceBasicInfo.useTls = 1;
    req.deviceExtInfo.streamKey = "k";

    req.mode = 1;
    req.items = {"deviceBasicInfo"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(req),
        R"({"deviceBasicInfo":{"alias":"gate","addMode":0,"address":"","port":0,"deviceInfo":"","username":"",)"
        R"("password":"","enableDDNS":false,"upnpMappingMode":0,"useTls":1,"remark":"","access_key":"","secret_key":""}})"));

    // Filters nest: the wrapper picks the extended part, and that part's own filter then cuts it
    // down to streamKey. The alias set above stays unsent.
    req.items = {"deviceExtInfo"};
    req.deviceExtInfo.mode = 1;
    req.deviceExtInfo.items = {"streamKey"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(req), R"({"deviceExtInfo":{"streamKey":"k"}})"));
}

TEST(DeviceModificationRecords, ReadingKeepsMembersTheObjectLacks) {
    protocol::DeviceModificationReq req;
    req.deviceExtInfo.streamKey = "old";
    sbtest::readJson(req, R"({"deviceBasicInfo":{"useTls":true,"ACCESS_KEY":"a"}})");
    EXPECT_EQ(req.deviceBasicInfo.useTls, 1);
    EXPECT_EQ(req.deviceBasicInfo.access_key, "a");
    EXPECT_EQ(req.deviceExtInfo.streamKey, "old");
    EXPECT_EQ(req.presentKeys, (std::unordered_set<std::string>{"deviceBasicInfo"}));
    // Wrapper and part note their keys separately, each for its own level.
    EXPECT_EQ(req.deviceBasicInfo.presentKeys, (std::unordered_set<std::string>{"useTls", "access_key"}));

    // The fraction is dropped, not rounded, as 1.9 gives 1 and not 2.
    sbtest::readJson(req, R"({"deviceBasicInfo":{"useTls":1.9}})");
    EXPECT_EQ(req.deviceBasicInfo.useTls, 1);
    EXPECT_EQ(req.deviceBasicInfo.access_key, "a");
}
