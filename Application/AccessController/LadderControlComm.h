#pragma once
// Ladder-control relays: the platform's relay table.
#include <string>

#include "JSONStruct/AccessController/LadderControl.h"

namespace svcbridge {

class LadderControlRelaySession {
public:
    static bool getAllLadderControlRelays(const protocol::LadderControlRelayReq& selection,
                                          protocol::LadderControlRelaydQueryResultListData& result);
    static bool addLadderControlRelays(const protocol::AddLadderControlRelayReq& relays,
                                       protocol::AddLadderControlRelayResultRspData& result);
    static bool deleteLadderControlRelays(const protocol::LadderControlRelayReq& selection);
    static bool modifyLadderControlRelays(const protocol::ModifyladderControlRelayReq& relay, std::string& relayGuid);
};

}  // namespace svcbridge
