/*
 * Wiper requests are built in code to check the body and the filters at two levels, the request
 * and its list elements. Results are then read from JSON and written back through a table of
 * cases. The last steps read twice into one record to show that a list doesn't outlive a reply
 * without it.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/Wiper.h"
#include "MessageCaseTable.h"

using namespace protocol;
using dmtest::readWrite;

namespace {
// Sets both identifiers and leaves the filter at its default, so an element is written in full
// unless a test changes it.
ChannlGuid channel(const std::string& guid, const std::string& device) {
    ChannlGuid c;
    c.guid = guid;
    c.deviceGuid = device;
    return c;
}
}  // namespace

TEST(WiperRecords, RequestBody) {
    WiperReq req;
    req.channlGuidList = {channel("c1", "d1"), channel("c2", "d2")};
    req.enable = true;
    EXPECT_TRUE(sbtest::JsonEquals(
        svcbridge::StructToJSONString(req),
        R"({"wiperReq":{"channlGuidList":[{"guid":"c1","deviceGuid":"d1"},{"guid":"c2","deviceGuid":"d2"}],"enable":true}})"));

    // Each element writes under its own filter; the outer filter decides only whether the list is written.
    req.channlGuidList[1].mode = 1;
    // Mode 1 keeps only guid, so d2 disappears from the second element while the first still
    // writes both keys.
    req.channlGuidList[1].items = {"guid"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(req),
                                   R"({"channlGuidList":[{"guid":"c1","deviceGuid":"d1"},{"guid":"c2"}],"enable":true})"));
    // The request itself is still in mode 0, where listed keys are left out, so the whole list
    // goes and only enable remains.
    req.items = {"channlGuidList"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(req), R"({"enable":true})"));

    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(WiperReq{}), R"({"channlGuidList":[],"enable":false})"));
}

TEST(WiperRecords, ReadAndWrite) {
    // In the last case channelGuidList matches nothing, so the list stays empty, while ENABLE is
    // found and recorded as enable.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<WiperControlResultListData>(
            "a number code reads as empty text; every key is recorded",
            R"({"wiperControlResultList":[{"guid":"g1","deviceGuid":"d1","code":0},{"guid":"g2","deviceGuid":"d2","code":"0"}]})",
            R"({"wiperControlResultList":[{"guid":"g1","deviceGuid":"d1","code":""},{"guid":"g2","deviceGuid":"d2","code":"0"}]})",
            {"wiperControlResultList"}),
        readWrite<WiperControlResult>("keys of a result", R"({"guid":"g1","deviceGuid":"d1","code":0})",
                                      R"({"guid":"g1","deviceGuid":"d1","code":""})", {"guid", "deviceGuid", "code"}),
        readWrite<WiperReq>("the spelling with the e is another key",
                            R"({"channelGuidList":[{"guid":"c1"}],"ENABLE":true})",
                            R"({"channlGuidList":[],"enable":true})", {"enable"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);

    WiperControlResultListData data;
    // This read fills the list first, so that finding it empty after the {} reply means something.
    sbtest::readJson(data, R"({"wiperControlResultList":[{"guid":"g1"}]})");
    sbtest::readJson(data, R"({})");
    EXPECT_TRUE(data.wiperControlResultList.empty());
}
