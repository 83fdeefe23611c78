/*
 * Describes how the topology graph is laid out as JSON, one key table per struct. The tables nest:
 * a device holds its ports and lines, a port holds its peers, and a line holds the devices at its
 * ports. Two wrapper records at the end put a list of devices or a list of lines under a single
 * key. A field added to a struct needs an entry here as well, because the tables name each field
 * explicitly.
 */
#include "JSONStruct/Topology/TopologyGraph.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(PeerNode) {
    return {
        key("guid", &Self::guid),
        key("linkPort", &Self::linkPort),
        key("portName", &Self::portName),
        key("portType", &Self::portType),
    };
}

// The first four keys match PeerNode's. What a port adds is its position type, the GUID of its
// line and the list of peers, whose items are laid out by PeerNode's own table.
PROTOCOL_REPLY_SCHEMA(PortNode) {
    return {
        key("guid", &Self::guid),
        key("linkPort", &Self::linkPort),
        key("portName", &Self::portName),
        key("portType", &Self::portType),
        key("nodePosType", &Self::nodePosType),
        key("lineGuid", &Self::lineGuid),
        key("peerNodeList", &Self::peerNodeList),
    };
}

PROTOCOL_REPLY_SCHEMA(PortDevice) {
    return {
        key("portDeviceType", &Self::portDeviceType),
        key("guid", &Self::guid),
        key("ip", &Self::ip),
        key("linkPort", &Self::linkPort),
        key("portName", &Self::portName),
        key("portType", &Self::portType),
        key("portBandWidth", &Self::portBandWidth),
        key("portMode", &Self::portMode),
    };
}

// This table serves both places where lines appear, inside a DeviceNode and in LineListData, so a
// key changed here changes both replies.
PROTOCOL_REPLY_SCHEMA(Line) {
    return {
        key("lineGuid", &Self::lineGuid),
        key("enable", &Self::enable),
        key("online", &Self::online),
        key("lineType", &Self::lineType),
        key("uploadSpeed", &Self::uploadSpeed),
        key("downSpeed", &Self::downSpeed),
        key("sendUseRatio", &Self::sendUseRatio),
        key("recvUseRatio", &Self::recvUseRatio),
        key("portDeviceList", &Self::portDeviceList),
    };
}

// The safeMode field is an int, but its JsonBool option makes it go out as true or false. Dropping
// the option would change the JSON type that clients receive.
PROTOCOL_REPLY_SCHEMA(DeviceNode) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("ip", &Self::ip),
        key("deviceCategory", &Self::deviceCategory),
        key("sdkDeviceType", &Self::sdkDeviceType),
        key("deviceClassType", &Self::deviceClassType),
        key("bridgeWorkType", &Self::bridgeWorkType),
        key("dataSource", &Self::dataSource),
        key("online", &Self::online),
        key("wifiStrength", &Self::wifiStrength),
        key("serialNo", &Self::serialNo),
        key("longSerialNo", &Self::longSerialNo),
        key("isRoot", &Self::isRoot),
        key("portNodeList", &Self::portNodeList),
        key("lineList", &Self::lineList),
        key("clientCount2_4", &Self::clientCount2_4),
        key("clientCount5", &Self::clientCount5),
        key("aPclientCount", &Self::aPclientCount),
        key("isSupportSafe", &Self::isSupportSafe),
        key("isSafe", &Self::isSafe),
        key("safeMode", &Self::safeMode).numbers(NumWrite::JsonBool),
    };
}

PROTOCOL_REPLY_SCHEMA(DeviceNodeListData) {
    return {
        key("deviceNodeList", &Self::deviceNodeList),
    };
}

// Uses the same "lineList" key as DeviceNode, here at the top level of the reply instead of inside
// a device.
PROTOCOL_REPLY_SCHEMA(LineListData) {
    return {
        key("lineList", &Self::lineList),
    };
}

}  // namespace protocol
