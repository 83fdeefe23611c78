// Topology requests: commands, envelope replies and the two replies read from the top level.
#include "Application/Topology/TopoAlarmComm.h"
#include "Application/Topology/TopologyComm.h"
#include "support/RequestTable.h"

using namespace svcbridge;
using sbtest::RequestCase;

namespace {
// Both bases end in a slash, so the rows append the last segment directly. Only the port alarms
// use the internal one.
const std::string kTopo = "/vireo/v1/topologyManagement/topologies/";
const std::string kAlarms = "/vireo/v1/internal/topologyManagement/topologies/";
}  // namespace

class TopologyRequests : public sbtest::RequestTableTest {};

// The rows share the records below, and several expectations read a record that an earlier row has
// already filled. Keep that in mind when moving rows or adding one on the same record.
TEST_F(TopologyRequests, EnvelopeRepliesAndCommands) {
    protocol::TopologyParam param;
    // A first level of 6 over a second of 5 would fail the record's own validate(), so the request
    // going out shows that the sender does not call it.
    param.firstLevelThreshold = 6;
    param.secondLevelThreshold = 5;  // sent unchecked
    protocol::ProgressData progress;
    protocol::DeviceNodeListData nodes;
    protocol::DeviceNode node;
    // The reply for the whole list contains the bare number 1 where an object would stand, and it
    // still yields one entry.
    protocol::LineListData lines;
    // Its reply sends enable as true, and the integer field must then hold 1.
    protocol::Line line;
    protocol::PortSecurityRsp security;
    protocol::SwitchAlarmListData alarms;
    protocol::RootNode root;
    root.guid = "r1";
    protocol::QueryCondition query;
    query.method = "local";
    protocol::GatewayNode gateway;
    gateway.guid = "g";
    protocol::PortSecurity portSecurity;
    portSecurity.enabled = true;

    // Rows that read a reply name the record's fields directly, since the data is taken from the
    // envelope; commands have nothing to read. An explicit timeout, 60000 for all nodes and 30000
    // for setting port security, is part of what the row checks.
    runTable({
        {"set config", [&] { return CTopologyConfigComm::setConfigInfo(param); }, kTopo + "configs", 1,
         R"({"param":{"enable":false,"defalutLevel":0,"firstLevelThreshold":6,"secondLevelThreshold ":5}})",
         sbtest::command()},
        {"progress", [&] { return CTopologyConfigComm::getTopologyRefreshProgress({}, progress); },
         kTopo + "progress", 2, R"({"resetPercent":{"enable":false}})",
         sbtest::reads(R"({"progress":{"percent":40}})", [&] { EXPECT_EQ(progress.progress.percent, 40); })},
        {"set root", [&] { return CTopologyConfigComm::setTopologyRootNode(root, nodes); }, kTopo + "resetRoot", 1,
         R"({"rootNode":{"guid":"r1"}})",
         sbtest::reads(R"({"deviceNodeList":[{"guid":"a"},{"guid":"b"}]})",
                       [&] { EXPECT_EQ(nodes.deviceNodeList.size(), 2u); })},
        {"all nodes", [&] { return CTopologyConfigComm::getAllDeviceNodes(query, nodes); }, kTopo + "deviceNodes", 2,
         R"({"queryCondition":{"method":"local"}})",
         sbtest::reads(R"({"deviceNodeList":[{"ip":"10.1.1.1","aPclientCount":3}]})", [&] {
             // The root row before this one left two nodes in the same list. A size of 1 shows
             // that a reading replaces the list and does not append to it.
             ASSERT_EQ(nodes.deviceNodeList.size(), 1u);
             EXPECT_EQ(nodes.deviceNodeList[0].ip, "10.1.1.1");
             EXPECT_EQ(nodes.deviceNodeList[0].aPclientCount, 3);
         }).timeout(60000)},
        {"one node", [&] { return CTopologyConfigComm::getOneDeviceNode("n/1", node); }, kTopo + "deviceNodes/n%2F1",
         2, "", sbtest::reads(R"({"guid":"n/1","online":2})", [&] {
             // The slash in the ID is encoded as "%2F" in the path, so it cannot split the
             // segment. The reply carries the plain ID.
             EXPECT_EQ(node.guid, "n/1");
             EXPECT_FALSE(node.online);  // only 1 and true are online
         })},
        {"one node, empty id", [&] { return CTopologyConfigComm::getOneDeviceNode("", node); }, kTopo + "deviceNodes/",
         2, "", sbtest::reads(R"({"clientCount2_4":6,"isRoot":true,"online":1})", [&] {
             // With an empty ID the path simply ends after "deviceNodes/", and the request is
             // still sent and its reply read. The switches accept both forms here: true for isRoot
             // and 1 for online.
             EXPECT_EQ(node.clientCount2_4, 6);
             EXPECT_TRUE(node.isRoot);
             EXPECT_TRUE(node.online);
         })},
        {"all lines", [&] { return CTopologyConfigComm::getAllLineNodes(lines); }, kTopo + "lines", 2, "",
         sbtest::reads(R"({"lineList":[1]})", [&] { EXPECT_EQ(lines.lineList.size(), 1u); })},
        {"one line", [&] { return CTopologyConfigComm::getOneLineNode("l1", line); }, kTopo + "lines/l1", 2, "",
         sbtest::reads(R"({"enable":true,"online":false})", [&] { EXPECT_EQ(line.enable, 1); })},
        {"auto refresh", [&] { return CTopologyConfigComm::enableAutoRefresh({}); }, kTopo + "autoRefresh", 1,
         R"({"refreshCondition":{"enable":false}})", sbtest::command()},
        {"gateway", [&] { return CTopologyConfigComm::setGatewayNode(gateway); }, kTopo + "gatewayNode", 1,
         R"({"gatewayNode":{"guid":"g"}})", sbtest::command()},
        {"set port security", [&] { return CTopologyConfigComm::setPortSecurity(portSecurity); },
         kTopo + "portSecurity", 1, R"({"portSecurity":{"enabled":true}})", sbtest::command().timeout(30000)},
        {"get port security", [&] { return CTopologyConfigComm::getPortSecurity(security); }, kTopo + "portSecurity",
         2, "", sbtest::reads(R"({"enabled":true})", [&] {
             EXPECT_TRUE(security.enabled);
             // The reply does not mention this key, so the true does not come from the device's
             // answer.
             EXPECT_TRUE(security.isFirstCreate);
         })},
        {"port alarms", [&] { return CTopologyInterComm::getPortAlarmState("sw1", alarms); }, kAlarms + "sw1/alarms",
         2, "", sbtest::reads(R"({"switchAlarmList":[{"port":1},{"port":2,"isAlarm":1}]})", [&] {
             // Both entries are kept although the first has no alarm key, and the number 1 counts
             // as a set alarm just as true does.
             ASSERT_EQ(alarms.switchAlarmList.size(), 2u);
             EXPECT_TRUE(alarms.switchAlarmList[1].isAlarm);
         })},
        {"port alarms, second entry", [&] { return CTopoAlarmComm::request(alarms, "sw1"); }, kAlarms + "sw1/alarms",
         2, "", sbtest::reads(R"({"switchAlarmList":[{"port":7,"isAlarm":true}]})", [&] {
             // This class reaches the same path as the row above with its arguments in the other
             // order. The list goes from two entries to one, so it is replaced here as well.
             ASSERT_EQ(alarms.switchAlarmList.size(), 1u);
             EXPECT_EQ(alarms.switchAlarmList[0].port, 7);
         })},
    }, sbtest::kFailurePaths);
}

TEST_F(TopologyRequests, ConfigurationAndRootNodeAreReadFromTheReplysTopLevel) {
    protocol::TopologyParam param;
    // The preset 4 is missing from the reply and must survive the reading, while enable changes
    // from its initial false.
    param.firstLevelThreshold = 4;
    reply(R"({"code":"0-0","PARAM":{"enable":1}})");
    ASSERT_TRUE(CTopologyConfigComm::getConfigInfo(param));
    EXPECT_EQ(last().params.url, kTopo + "configs");
    EXPECT_EQ(last().params.method, 2);
    EXPECT_TRUE(param.enable);
    EXPECT_EQ(param.firstLevelThreshold, 4);  // read in place

    // The log collects only while it lives, so it has to exist before the request whose message is
    // checked.
    sbtest::CapturingLog log;
    // The envelope puts "param" under "data", one level too deep for this reading. The call fails
    // and the 0 in the reply does not reach enable, which stays true from the step before.
    reply(sbtest::envelope(R"({"param":{"enable":0}})"));
    EXPECT_FALSE(CTopologyConfigComm::getConfigInfo(param));
    EXPECT_TRUE(param.enable);
    EXPECT_TRUE(log.contains("Failed to cJSON_GetObjectItem([param])"));

    protocol::RootNode root;
    // There is no code in this reply at all, and the root node is still read, so success does not
    // depend on one.
    reply(R"({"rootNode":{"guid":"r"}})");
    EXPECT_TRUE(CTopologyConfigComm::getTopologyRootNode(root));
    EXPECT_EQ(root.guid, "r");
    EXPECT_EQ(last().params.url, kTopo + "resetRoot");
    // An empty body after a good exchange and a failed exchange both end in false.
    reply("");
    EXPECT_FALSE(CTopologyConfigComm::getTopologyRootNode(root));
    fail();
    EXPECT_FALSE(CTopologyConfigComm::getTopologyRootNode(root));
}

TEST_F(TopologyRequests, FailedPortSecurityIsLoggedWithItsSwitch) {
    for (bool enabled : {true, false}) {
        // A new log for each pass keeps the message of the first switch value out of the second
        // check.
        sbtest::CapturingLog log;
        protocol::PortSecurity in;
        in.enabled = enabled;
        fail();
        EXPECT_FALSE(CTopologyConfigComm::setPortSecurity(in));
        // The switch is logged as a digit: the pass with true must end in "1" and the one with
        // false in "0".
        EXPECT_TRUE(log.contains(std::string("CTopologyConfigComm::setPortSecurity http Request Failed!PortSecurity:") +
                                 (enabled ? "1" : "0")));
    }
}
