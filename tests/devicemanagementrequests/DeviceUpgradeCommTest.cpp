// Device upgrades: the upgrade settings read and written on one path, and the two upgrade requests.
#include "Application/DeviceManagement/DeviceUpgradeComm.h"
#include "support/RequestTable.h"

using sbtest::RequestCase;

namespace {

// Adds nothing to the shared base; it only gives these tests a suite name of their own.
class DeviceUpgradeComm : public sbtest::RequestTableTest {};

TEST_F(DeviceUpgradeComm, EveryRequestSendsItsPathMethodAndBodyAndFillsItsReply) {
    protocol::DeviceUpgradeConfig config;
    // The member is called mode_ but travels as "mode", as the expected bodies below show.
    config.mode_ = 1;
    config.beginTime = "01:00";
    config.endTime = "05:00";
    protocol::DeviceList devices;
    devices.guidList = {"d1", "d2"};
    devices.password = "pw";  // sent as filled: these requests encipher nothing
    devices.filepath = "C:/fw.dav";
    // Shared by both upgrade requests, which differ in their path but send the same body and read
    // the same kind of reply.
    const std::string devicesBody = R"({"deviceList":{"guidList":["d1","d2"],"password":"pw","filepath":"C:/fw.dav"}})";
    const std::string results = R"({"deviceResultList":[{"guid":"d1","code":"0-0"},{"guid":"d2","code":"2-8"}]})";
    // An ASSERT macro needs a function returning void, which this lambda is. The size check stops
    // it before index 1 is read from a shorter list, but the calling case carries on afterwards.
    auto resultsFilled = [](const protocol::DeviceResultListData& out) {
        ASSERT_EQ(out.deviceResultList.size(), 2u);
        EXPECT_EQ(out.deviceResultList[1].code, "2-8");
    };

    std::vector<RequestCase> cases = {
        {"settings read",
         [] {
             protocol::DeviceUpgradeConfigData out;
             bool ok = svcbridge::CGetUpgradeConfig::request(out);
             // The reply holds mode 2 and end 03:00, while the write case sends 1 and 05:00, so a
             // mix-up between the two directions on the shared path would show.
             EXPECT_EQ(out.deviceUpgradeConfig.mode_, 2);
             EXPECT_EQ(out.deviceUpgradeConfig.endTime, "03:00");
             return ok;
         },
         "/vireo/v1/deviceManagement/deviceUpgradeConfig", 2, "",
         R"({"deviceUpgradeConfig":{"mode":2,"beginTime":"02:00","endTime":"03:00"}})"},
        {"settings write", [&] { return svcbridge::CSetUpgradeConfig::request(config); },
         "/vireo/v1/deviceManagement/deviceUpgradeConfig", 1,
         R"({"deviceUpgradeConfig":{"mode":1,"beginTime":"01:00","endTime":"05:00"}})"},
        {"upgrade",
         [&] {
             protocol::DeviceResultListData out;
             bool ok = svcbridge::CUpgradeDevice::request(out, devices);
             // The second device carries "2-8" in its own entry. Such a result is handed on as
             // data for the caller to inspect, device by device.
             resultsFilled(out);
             return ok;
         },
         "/vireo/v1/deviceManagement/devices/upgrade", 1, devicesBody, results},
        {"upgrade without download",
         [&] {
             protocol::DeviceResultListData out;
             bool ok = svcbridge::CUpgradeDeviceWithoutDownload::request(out, devices);
             resultsFilled(out);
             return ok;
         },
         "/vireo/v1/deviceManagement/devices/upgradewithoutDownload", 1, devicesBody, results},
        {"upgrade of no device",
         [] {
             protocol::DeviceResultListData out;
             // An empty device list is still sent, with its empty members written out, so a caller
             // that wants no request for an empty selection has to check first.
             return svcbridge::CUpgradeDevice::request(out, protocol::DeviceList());
         },
         "/vireo/v1/deviceManagement/devices/upgrade", 1,
         R"({"deviceList":{"guidList":[],"password":"","filepath":""}})"},
    };
    runTable(cases);
}

TEST_F(DeviceUpgradeComm, UpgradesNeedTheTransportAndAParseTheSettingsWriteOnlyTheTransport) {
    protocol::DeviceList devices;
    protocol::DeviceResultListData out;
    // One entry is planted so that the size check after both failures can tell an untouched list
    // (1) from one that was cleared (0).
    out.deviceResultList.resize(1);
    fail();
    EXPECT_FALSE(svcbridge::CUpgradeDeviceWithoutDownload::request(out, devices));
    // Here the exchange itself succeeds and only the text cannot be parsed, which is enough to
    // make an upgrade return false.
    reply("{broken");
    EXPECT_FALSE(svcbridge::CUpgradeDevice::request(out, devices));
    EXPECT_EQ(out.deviceResultList.size(), 1u);

    protocol::DeviceUpgradeConfig config;
    fail();
    EXPECT_FALSE(svcbridge::CSetUpgradeConfig::request(config));
    // The settings write reports success even under the code "1-1", so true means the exchange
    // worked, not that the settings were accepted.
    replyData("{}", "1-1");
    EXPECT_TRUE(svcbridge::CSetUpgradeConfig::request(config));
}

}  // namespace
