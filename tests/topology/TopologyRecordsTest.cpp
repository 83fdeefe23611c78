// Topology records: the thresholds' check and blank-padded key, switches read as exactly 1, ints
// written as numbers or as booleans.
#include "JSONStruct/Topology/PortSecurity.h"
#include "JSONStruct/Topology/TopologyConfig.h"
#include "JSONStruct/Topology/TopologyGraph.h"
#include "support/TestSupport.h"

using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;

TEST(TopologyRecords, Validators) {
    struct Case {
        int first, second;
        bool ok;
    };
    // Equal thresholds pass, since only a first level above the second is refused. The pair -1 and
    // 0 passes too, so the check sets no lower bound.
    for (const Case& c : {Case{5, 5, true}, Case{6, 5, false}, Case{-1, 0, true}}) {
        protocol::TopologyParam param;
        param.firstLevelThreshold = c.first;
        param.secondLevelThreshold = c.second;
        std::string error = "before";
        EXPECT_EQ(param.validate(error), c.ok);
        EXPECT_EQ(error, c.ok ? "before" : "the primary threshold cannot greater than the second threshold.");
    }
    // The method must match exactly: another case, a leading blank or an empty text is refused.
    for (const char* method : {"Local", " local", "", "refresh", "local"}) {
        protocol::QueryCondition query;
        query.method = method;
        std::string error = "before";
        EXPECT_EQ(query.validate(error), std::string(method) == "local" || std::string(method) == "refresh") << method;
        // Unlike the threshold check, a refused method leaves the error text untouched, so the
        // return value is the only sign of failure.
        EXPECT_EQ(error, "before");
    }
    protocol::RootNode root;
    protocol::GatewayNode gateway;
    std::string error;
    EXPECT_FALSE(root.validate(error));
    EXPECT_FALSE(gateway.validate(error));
    // A single blank is enough to pass, which shows that the check looks for an empty guid only
    // and does not trim.
    root.guid = gateway.guid = " ";
    EXPECT_TRUE(root.validate(error));
    EXPECT_TRUE(gateway.validate(error));
}

TEST(TopologyRecords, KeysAndKinds) {
    protocol::TopologyParam param;
    readJson(param, R"({"secondLevelThreshold":9,"DEFALUTLEVEL":2,"defaultLevel":3})");
    // The document's key lacks the trailing blank that the record's key has, so the 9 is not
    // picked up.
    EXPECT_EQ(param.secondLevelThreshold, 0);
    EXPECT_EQ(param.defalutLevel, 2);
    // Keys match without regard to case, but the set stores the record's own spelling and not the
    // one in the document. "defaultLevel" is a different key and leaves no entry.
    EXPECT_EQ(param.presentKeys, (std::unordered_set<std::string>{"defalutLevel"}));
    param.secondLevelThreshold = 5;
    EXPECT_TRUE(JsonEquals(writeJson(param),
        R"({"enable":false,"defalutLevel":2,"firstLevelThreshold":0,"secondLevelThreshold ":5})"));
    // Mode 1 writes just the keys listed in items; the other three are left out.
    param.mode = 1;
    param.items = {"enable"};
    EXPECT_TRUE(JsonEquals(writeJson(param), R"({"enable":false})"));

    for (const char* value : {"2", "\"true\"", "null"}) {
        protocol::ResetPercent reset;
        // The switch is set before each reading, so false proves that the value was overwritten
        // and not simply ignored.
        reset.enable = true;
        readJson(reset, std::string(R"({"enable":)") + value + "}");
        EXPECT_FALSE(reset.enable) << value;
    }

    protocol::ProgressData progress;
    // The percentage is looked up inside a "progress" object. At the top level it is not found and
    // the field stays 0.
    readJson(progress, R"({"percent":50})");
    EXPECT_EQ(progress.progress.percent, 0);

    protocol::Line line;
    readJson(line, R"({"enable":2,"online":true})");
    // Both fields are integers here: 2 is kept as it is, and true is read as 1 and written back as
    // a number.
    EXPECT_TRUE(JsonEquals(writeJson(line), R"({"lineGuid":"","enable":2,"online":1,"lineType":0,"uploadSpeed":0,
        "downSpeed":0,"sendUseRatio":0,"recvUseRatio":0,"portDeviceList":[]})"));

    protocol::PortSecurityRsp security;
    for (const char* value : {"0", "\"false\"", "\"true\""}) {
        security.isFirstCreate = true;
        readJson(security, std::string(R"({"isFirstCreate":)") + value + "}");
        EXPECT_FALSE(security.isFirstCreate) << value;
    }
    protocol::PortDevice port;
    // Kinds are not converted in either direction: the text "3" leaves the integer at 0, and the
    // number 1000 leaves the text empty.
    readJson(port, R"({"linkPort":"3","portBandWidth":1000})");
    EXPECT_EQ(port.linkPort, 0);
    EXPECT_EQ(port.portBandWidth, "");
}

TEST(TopologyRecords, DeviceNodeKeysAndLists) {
    protocol::DeviceNode node;
    readJson(node, R"({"CLIENTCOUNT2_4":4,"apclientcount":2,"clientCount2.4":9,
        "portNodeList":[{"peerNodeList":[{"guid":"p"}]},{}]})");
    // The upper-case key supplies the 4. The key with a dot is another name, so its 9 has no
    // effect.
    EXPECT_EQ(node.clientCount2_4, 4);
    EXPECT_EQ(node.aPclientCount, 2);
    // Mode 0 works the opposite way to mode 1: the listed key is left out and the others are
    // written.
    node.mode = 0;
    node.items = {"lineList"};
    const std::string written = writeJson(node);
    EXPECT_EQ(written.find("lineList"), std::string::npos);
    EXPECT_NE(written.find(R"("portNodeList":[{"guid":"","linkPort":0,"portName":"","portType":0,"nodePosType":0,)"
                           R"("lineGuid":"","peerNodeList":[{"guid":"p","linkPort":0,"portName":"","portType":0}]},)"),
              std::string::npos);

    for (const char* value : {"2", "true"}) {
        protocol::DeviceNode safe;
        readJson(safe, std::string(R"({"safeMode":)") + value + "}");
        // The integer read is kept, 2 as 2 and true as 1, but writing turns a value other than 0
        // into true, so the 2 does not survive a round trip.
        EXPECT_EQ(safe.safeMode, value[0] == '2' ? 2 : 1);
        EXPECT_NE(writeJson(safe).find(R"("safeMode":true)"), std::string::npos);
    }
    EXPECT_NE(writeJson(protocol::DeviceNode()).find(R"("safeMode":false)"), std::string::npos);

    protocol::DeviceNodeListData list;
    // An object in place of the array is accepted, and its members are taken as elements in their
    // order.
    readJson(list, R"({"deviceNodeList":{"x":{"guid":"a"},"y":{"guid":"b"}}})");
    ASSERT_EQ(list.deviceNodeList.size(), 2u);
    EXPECT_EQ(list.deviceNodeList[1].guid, "b");
    // A value of the wrong kind empties the list left by the previous reading, yet the key still
    // counts as present.
    readJson(list, R"({"deviceNodeList":"none"})");
    EXPECT_TRUE(list.deviceNodeList.empty());
    EXPECT_EQ(list.presentKeys.count("deviceNodeList"), 1u);
}
