/*
 * Declares the records for maintaining the black-name list. An entry to add has no GUID, a queried
 * or modified one does, and removal needs GUIDs alone.
 */
#pragma once
// Black-name list entries: added, listed, removed by GUID and modified.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct BlackNameAdd : IInboundData {
    // Mapped to the key "name"; the underscore stays in C++.
    std::string name_;
    int gender = 0;
    std::string virtualcode;
    std::string photoPath;
    PROTOCOL_INBOUND_RECORD(BlackNameAdd)
};

struct BlackNameAddParam : IInboundData {
    std::vector<BlackNameAdd> blackNameAddList;
    PROTOCOL_INBOUND_RECORD(BlackNameAddParam)
};

// Spells the member name without an underscore, so templates shared with the request records must
// be told which member to use.
struct BlackNameQueryResult : IReturnData {
    std::string guid;
    std::string name;
    int gender = 0;
    std::string virtualcode;
    std::string photoPath;
    PROTOCOL_RECORD(BlackNameQueryResult)
};

struct BlackNameQueryResultListData : IReturnData {
    std::vector<BlackNameQueryResult> blackNameQueryResultList;
    PROTOCOL_RECORD(BlackNameQueryResultListData)
};

struct RemoveBlackName : IInboundData {
    std::vector<std::string> guidList;
    PROTOCOL_INBOUND_RECORD(RemoveBlackName)
};

// Holds a full entry beside its GUID, so an unset gender reads as 0 and not as missing.
struct BlackNameModifyParam : IInboundData {
    std::string guid;
    std::string name_;
    int gender = 0;
    std::string virtualcode;
    std::string photoPath;
    PROTOCOL_INBOUND_RECORD(BlackNameModifyParam)
};

}  // namespace protocol
