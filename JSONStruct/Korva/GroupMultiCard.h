/*
 * Three records nest by value: a configuration owns its groups, and a group owns its combinations.
 * Flags start false, numbers zero and lists empty, so a default-built configuration is disabled
 * and holds no groups.
 */
#pragma once
// Multi-card authentication: groups and their combinations.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct Korva_GroupCombina : IInboundData {
    bool enable = false;
    int memberNum = 0;
    int sequenceNo = 0;
    int groupNo = 0;
    PROTOCOL_INBOUND_RECORD(Korva_GroupCombina)
};

struct Korva_GroupCfg : IInboundData {
    int id = 0;
    bool enable = false;
    bool enableOfflineVerifyMode = false;
    int templateNo = 0;
    std::vector<Korva_GroupCombina> GroupCombination;
    PROTOCOL_INBOUND_RECORD(Korva_GroupCfg)
};

struct Korva_MultiCardCfg : IInboundData {
    bool enable = false;
    int swipeIntervalTimeout = 0;
    std::vector<Korva_GroupCfg> GroupCfg;
    PROTOCOL_INBOUND_RECORD(Korva_MultiCardCfg)
};

}  // namespace protocol
