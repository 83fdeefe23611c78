/*
 * Holds the relay entries, the requests that add, modify or query them, and the replies. The
 * added, modified and listed entries are separate types with equal members, since they differ in
 * base or in root key while one template supplies their keys.
 */
#pragma once
// The platform's table of ladder-control relays: each entry ties a relay of a device to a floor.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Its member names have to stay equal to those of the modified and the listed entry, or the shared
// key template no longer compiles.
struct AddladderControlRelay : IInboundData {
    std::string guid;
    std::string deviceguid;
    std::string floorguid;
    std::string relayguid;
    int relaytype = 0;
    PROTOCOL_INBOUND_RECORD(AddladderControlRelay)
};

struct ModifyladderControlRelayReq : IInboundData {
    std::string guid;
    std::string deviceguid;
    std::string floorguid;
    std::string relayguid;
    int relaytype = 0;
    PROTOCOL_INBOUND_RECORD(ModifyladderControlRelayReq)
};

struct LadderControlRelaydQueryResult : IReturnData {
    std::string guid;
    std::string deviceguid;
    std::string floorguid;
    std::string relayguid;
    int relaytype = 0;
    PROTOCOL_RECORD(LadderControlRelaydQueryResult)
};

struct LadderControlRelayReq : IInboundData {
    std::string deviceGuid;
    PROTOCOL_INBOUND_RECORD(LadderControlRelayReq)
};

// Carries no device or floor, so a result is matched to its entry by guid.
struct AddLadderControlRelayResul : IReturnData {
    std::string guid;
    std::string code;
    PROTOCOL_RECORD(AddLadderControlRelayResul)
};

struct AddLadderControlRelayReq : IInboundData {
    std::vector<AddladderControlRelay> addladderControlRelayList;
    PROTOCOL_INBOUND_RECORD(AddLadderControlRelayReq)
};

struct LadderControlRelaydQueryResultListData : IReturnData {
    std::vector<LadderControlRelaydQueryResult> ladderControlRelaydQueryResultList;
    PROTOCOL_RECORD(LadderControlRelaydQueryResultListData)
};

struct AddLadderControlRelayResultRspData : IReturnData {
    std::vector<AddLadderControlRelayResul> addLadderControlRelayResultRsp;
    PROTOCOL_RECORD(AddLadderControlRelayResultRspData)
};

}  // namespace protocol
