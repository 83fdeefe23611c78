#pragma once
// Information records of one card reader, one lane controller or one relay of a device, each with
// the wrapper that carries it as a reply's data.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct CardReaderInfo : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    int doorNo = 0;
    PROTOCOL_RECORD(CardReaderInfo)
};

struct LaneControllerInfo : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    PROTOCOL_RECORD(LaneControllerInfo)
};

struct RelayInfo : IReturnData {
    std::string guid;
    std::string name;
    int no = 0;
    int type = 0;
    bool online = false;
    int distractNo = 0;
    PROTOCOL_RECORD(RelayInfo)
};

struct CardReaderInfoData : IReturnData {
    CardReaderInfo cardReaderInfo;
    PROTOCOL_RECORD(CardReaderInfoData)
};

struct LaneControllerInfoData : IReturnData {
    LaneControllerInfo laneControllerInfo;
    PROTOCOL_RECORD(LaneControllerInfoData)
};

struct RelayInfoData : IReturnData {
    RelayInfo relayInfo;
    PROTOCOL_RECORD(RelayInfoData)
};

}  // namespace protocol
