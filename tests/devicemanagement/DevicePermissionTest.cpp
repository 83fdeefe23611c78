/*
 * Checks the device permission records and the list of pure-password devices by round trips
 * through JSON, then the body of a permission request with its root key.
 */
#include <functional>
#include <string>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/DevicePermission.h"
#include "support/TestSupport.h"

namespace {

// Reads into a new record, so whatever the text leaves out appears in the result as the default.
template <class T>
std::string reread(const std::string& json) {
    T record;
    sbtest::readJson(record, json);
    return sbtest::writeJson(record);
}

struct Case {
    const char* what;
    std::function<std::string(const std::string&)> reread;
    const char* in;
    const char* out;
};

}  // namespace

TEST(DevicePermission, RecordsReadAndWriteTheirKeys) {
    // The codes default to -1, so a reply without them cannot be taken for code 0. Numbers are
    // truncated: 2.9 becomes 2. An empty input still writes the wrapper with an empty list.
    const Case cases[] = {
        {"absent codes stay -1", reread<protocol::DevicePermissionDataReturn>, R"({"DeviceSerial":"X"})",
         R"({"OperateType":-1,"OperateCode":-1,"DeviceSerial":"X"})"},
        {"code truncated", reread<protocol::DevicePermissionDataReturn>, R"({"OperateType":2.9})",
         R"({"OperateType":2,"OperateCode":-1,"DeviceSerial":""})"},
        {"default pure-password list", reread<protocol::PurePwdVerityEnableDeviceRspData>, "{}",
         R"({"purePwdVerityEnableDeviceRsp":{"purePwdDeviceList":[]}})"},
        {"pure-password devices", reread<protocol::PurePwdVerityEnableDeviceRspData>,
         R"({"purePwdVerityEnableDeviceRsp":{"purePwdDeviceList":[{"deviceip":"10.0.0.2","DeviceName":"gate"}]}})",
         R"({"purePwdVerityEnableDeviceRsp":{"purePwdDeviceList":[{"DeviceName":"gate","DeviceIP":"10.0.0.2"}]}})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(sbtest::JsonEquals(c.reread(c.in), c.out)) << c.what;
}

TEST(DevicePermission, RequestBody) {
    // The root key of the body is the record's name, around members in their fixed spelling.
    protocol::DevicePermissionData req;
    req.OperateType = 1;
    req.OperateCode = 2;
    req.DeviceSerial = "S";
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(req),
        R"({"DevicePermissionData":{"OperateType":1,"OperateCode":2,"DeviceSerial":"S"}})"));
}
