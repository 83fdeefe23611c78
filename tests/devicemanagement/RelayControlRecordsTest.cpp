/*
 * Relay records are checked in three ways: JSON read and written back with the recorded keys,
 * bodies built in code under their root keys, and validation of what was read. The first and last
 * run from tables of cases that the dmtest helpers build and expectCase checks.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/RelayControl.h"
#include "MessageCaseTable.h"

using namespace protocol;
using dmtest::readWrite;

TEST(RelayControlRecords, ReadAndWrite) {
    // The last argument of each case is the set of keys the outer record should have recorded;
    // keys of nested records do not appear in it. Elements that don't convert keep their place:
    // [1,"2",-3,4.9] becomes [1,0,-3,4], still four long.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<RelayControl>("numbers as text read as 0 and still count", R"({"cmd":"open","noList":[1,"2",-3,4.9]})",
                                R"({"cmd":"open","noList":[1,0,-3,4]})", {"cmd", "noList"}),
        readWrite<RelayControlRspData>(
            "results: a text number reads as 0, a number code as empty text",
            R"({"relayControlRsp":{"relayControlResultList":[{"no":"1","code":"0"},{"no":2,"code":3}]}})",
            R"({"relayControlRsp":{"relayControlResultList":[{"no":0,"code":"0"},{"no":2,"code":""}]}})",
            {"relayControlRsp"}),
        readWrite<RelayStatusRspData>(
            "states in reply order",
            R"({"relayStatusRsp":{"relayStatusList":[{"no":1,"name":"K1","status":"on","linkageStatus":"idle"},{"no":2}]}})",
            R"({"relayStatusRsp":{"relayStatusList":[{"no":1,"name":"K1","status":"on","linkageStatus":"idle"},
                                                     {"no":2,"name":"","status":"","linkageStatus":""}]}})",
            {"relayStatusRsp"}),
        readWrite<RelayStatusReq>("status query", R"({"noList":[7]})", R"({"noList":[7]})", {"noList"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(RelayControlRecords, RequestBodiesUnderTheirRootKeys) {
    RelayControl control;
    control.cmd = "close";
    control.noList = {0, 2};
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(control),
                                   R"({"relayControl":{"cmd":"close","noList":[0,2]}})"));
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(RelayStatusReq{}), R"({"relayStatusReq":{"noList":[]}})"));
}

TEST(RelayControlRecords, Validate) {
    using dmtest::validates;
    // Command values are compared with case, unlike keys, so OPEN fails. The list is judged by its
    // length, not its content: ["x"] holds one element and passes. A passing RelayControl leaves
    // the error text empty, while RelayStatusReq leaves the earlier text as it was.
    const dmtest::ValidateCase cases[] = {
        validates<RelayControl>("open relay 0", R"({"cmd":"open","noList":[0]})", true, ""),
        validates<RelayControl>("close, number as text still counts", R"({"cmd":"close","noList":["x"]})", true, ""),
        validates<RelayControl>("the door spelling", R"({"cmd":"OPEN","noList":[1]})", false, "Unknown cmd value."),
        validates<RelayControl>("empty list", R"({"cmd":"open","noList":[]})", false, "noList can't be empty!"),
        validates<RelayControl>("no list", R"({"cmd":"open"})", false, "noList field not exist!"),
        validates<RelayControl>("no command", R"({"noList":[1]})", false, "cmd field not exist!"),
        validates<RelayStatusReq>("status query accepts anything", "{}", true, "earlier text"),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}
