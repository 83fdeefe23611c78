#pragma once
// Multi-door interlock: groups of doors of which only one may be open at a time.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct Korva_MultiDoorGroup : IInboundData {
    int id = 0;
    std::vector<int> doorNoList;
    int delayTime = 0;
    PROTOCOL_INBOUND_RECORD(Korva_MultiDoorGroup)
};

struct Korva_MultiDoorInterLockCfg : IInboundData {
    bool enable = false;
    std::vector<Korva_MultiDoorGroup> MultiDoorGroup;
    PROTOCOL_INBOUND_RECORD(Korva_MultiDoorInterLockCfg)
};

}  // namespace protocol
