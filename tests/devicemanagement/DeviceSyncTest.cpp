/*
 * Covers the records for device lookup, synchronisation and file import. A table first sends JSON
 * through a read and a write; the second test then checks present keys, list handling and the
 * request bodies built by StructToJSONString. Such a body puts the record's keys under a root key,
 * which writeJson on the record alone does not add.
 */
#include <functional>
#include <string>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/DeviceSync.h"
#include "support/TestSupport.h"

namespace {

template <class T>
std::string reread(const std::string& json) {
    T record;
    sbtest::readJson(record, json);
    return sbtest::writeJson(record);
}

// A std::function holds the reread instance for the row's record type, and what names the row when
// it fails.
struct Case {
    const char* what;
    std::function<std::string(const std::string&)> reread;
    const char* in;
    const char* out;
};

}  // namespace

TEST(DeviceSync, RecordsReadAndWriteTheirKeys) {
    // loginID starts at -1, so an absent key differs from a 0 that was read. It also takes a bool
    // as a number: true gives 1 and false gives 0. logined is stricter, as 1 is true but 2 is not.
    // The outcome record knows strMsgGuid and passes over msgGuid, while the request record does
    // use msgGuid.
    const Case cases[] = {
        {"default login id is -1", reread<protocol::DeviceExistedResultData>, "{}",
         R"({"deviceExistedResult":{"guid":"","logined":false,"loginID":-1}})"},
        {"login id from a number", reread<protocol::DeviceExistedResult>, R"({"loginID":7})",
         R"({"guid":"","logined":false,"loginID":7})"},
        {"login id from true", reread<protocol::DeviceExistedResult>, R"({"loginID":true})",
         R"({"guid":"","logined":false,"loginID":1})"},
        {"login id from false", reread<protocol::DeviceExistedResult>, R"({"loginID":false})",
         R"({"guid":"","logined":false,"loginID":0})"},
        {"capitalised flag, 1 is true", reread<protocol::DeviceExistedResult>, R"({"LOGINED":1})",
         R"({"guid":"","logined":true,"loginID":-1})"},
        {"2 is not true", reread<protocol::DeviceExistedResult>, R"({"logined":2})",
         R"({"guid":"","logined":false,"loginID":-1})"},
        {"outcome reads strMsgGuid, not msgGuid", reread<protocol::SynchronousRetData>,
         R"({"synchronousRet":{"msgGuid":"m","syncState":2,"deviceSyncList":[{"deviceGuid":"d","state":1,"error":3}]}})",
         R"({"synchronousRet":{"strMsgGuid":"","startTime":"","endTime":"","syncState":2,)"
         R"("deviceSyncList":[{"state":1,"deviceGuid":"d","error":3}]}})"},
        {"request in key order", reread<protocol::SynchronousReq>,
         R"({"eventType":5,"syncDeviceList":[{"guid":"a"}],"msgGuid":"m","type":1})",
         R"({"msgGuid":"m","type":1,"startTime":"","endTime":"","serialNo":0,"syncDeviceList":[{"guid":"a"}],"eventType":5})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(sbtest::JsonEquals(c.reread(c.in), c.out)) << c.what;
}

TEST(DeviceSync, PresenceListsAndBodies) {
    protocol::DeviceExistedResult result;
    sbtest::readJson(result, R"({"Logined":1})");
    // The key is stored as logined, though it was sent as Logined, so lookups in presentKeys must
    // use the record's spelling.
    EXPECT_EQ(result.presentKeys, (std::unordered_set<std::string>{"logined"}));

    protocol::SynchronousReq req;
    sbtest::readJson(req, R"({"syncDeviceList":[{"guid":"a"},{"guid":"b"}]})");
    // A null source keeps both devices. The read after it comes from an object without the list
    // key, and that empties the list.
    req.fromJson(nullptr);
    EXPECT_EQ(req.syncDeviceList.size(), 2u);
    sbtest::readJson(req, R"({"type":1})");
    EXPECT_TRUE(req.syncDeviceList.empty());

    protocol::ImportFiles import;
    import.uploadFileGuid = "u";
    import.deviceGuid = "d";
    import.password = "p";
    // The body follows the record's key order, not the order of assignment: password was set last
    // but stands before deviceGuid.
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(import),
                                   R"({"importFiles":{"uploadFileGuid":"u","password":"p","deviceGuid":"d"}})"));
    protocol::DeviceExisted existed;
    existed.ipAddress = "10.1.1.1";
    existed.loginPort = 8000;
    // Members set in code reach the body although no read recorded their keys, and the two left
    // unset go out as empty text.
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(existed),
        R"({"deviceExisted":{"ipAddress":"10.1.1.1","loginPort":8000,"username":"","password":""}})"));
    EXPECT_STREQ(protocol::SyncDevice().name(), "syncDevice");
}
