/*
 * Holds the reply side of the topology as plain value structs, filled in by a handler and then
 * written through their key tables. Element types are declared before the structs that hold them
 * in vectors, so PeerNode precedes PortNode, and PortNode and Line precede DeviceNode. Nested
 * items are held by value, with no pointers between the parts of the graph; ports and lines refer
 * to each other by GUID strings.
 */
#pragma once
// The topology graph: device nodes with their ports and peers, and the lines between them.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct PeerNode : IReturnData {
    std::string guid;
    int linkPort = 0;
    std::string portName;
    int portType = 0;
    PROTOCOL_RECORD(PeerNode)
};

struct PortNode : IReturnData {
    std::string guid;
    int linkPort = 0;
    std::string portName;
    int portType = 0;
    int nodePosType = 0;
    // Same key name as in Line; a plain string, so nothing here ensures that a line with this GUID
    // is in the reply.
    std::string lineGuid;
    std::vector<PeerNode> peerNodeList;
    PROTOCOL_RECORD(PortNode)
};

struct PortDevice : IReturnData {
    int portDeviceType = 0;
    std::string guid;
    std::string ip;
    int linkPort = 0;
    std::string portName;
    int portType = 0;
    std::string portBandWidth;
    std::string portMode;
    PROTOCOL_RECORD(PortDevice)
};

struct Line : IReturnData {
    std::string lineGuid;
    // Enable and online are ints here, while DeviceNode's online is a bool, so the two are
    // different JSON types.
    int enable = 0;
    int online = 0;
    int lineType = 0;
    int uploadSpeed = 0;
    int downSpeed = 0;
    int sendUseRatio = 0;
    int recvUseRatio = 0;
    std::vector<PortDevice> portDeviceList;
    PROTOCOL_RECORD(Line)
};

struct DeviceNode : IReturnData {
    std::string guid;
    std::string name;
    std::string ip;
    int deviceCategory = 0;
    int sdkDeviceType = 0;
    int deviceClassType = 0;
    int bridgeWorkType = 0;
    int dataSource = 0;
    bool online = false;
    int wifiStrength = 0;
    std::string serialNo;
    std::string longSerialNo;
    bool isRoot = false;
    std::vector<PortNode> portNodeList;
    // These are copies: changing a Line here does not change an equal one held in a LineListData.
    std::vector<Line> lineList;
    int clientCount2_4 = 0;
    int clientCount5 = 0;
    int aPclientCount = 0;
    bool isSupportSafe = false;
    bool isSafe = false;
    // Kept as a number but written as a JSON bool by its key table.
    int safeMode = 0;
    PROTOCOL_RECORD(DeviceNode)
};

struct DeviceNodeListData : IReturnData {
    std::vector<DeviceNode> deviceNodeList;
    PROTOCOL_RECORD(DeviceNodeListData)
};

struct LineListData : IReturnData {
    std::vector<Line> lineList;
    PROTOCOL_RECORD(LineListData)
};

}  // namespace protocol
