/*
 * Offers relay access at two places: on a device, addressed by its guid and a relay number, and in
 * the platform's table, addressed by a selection record or a relay guid. The calls are static and
 * independent of one another.
 */
#pragma once
// Ladder-control relays: the platform's relay table.
#include <string>

#include "JSONStruct/AccessControlParameters/DeviceDocuments.h"
#include "JSONStruct/AccessController/LadderControl.h"
#include "JSONStruct/DeviceNative/IntercomLadder.h"

namespace svcbridge {

// The ladder-control capability and relay configuration of the device itself.
class LadderControlRelay {
public:
    // Logs the length of the device's answer at Info level.
    static bool getLadderControlRelayCap(protocol::LadderControlRelayCapability& capability,
                                         const std::string& deviceGuid);
    // The output record leads here, while the setter below starts with the guid.
    static bool getLadderControlRelayCfg(protocol::LadderControlRelay& configuration, std::string deviceGuid,
                                         int relayNo);
    static bool setLadderControlRelayCfg(std::string deviceGuid, const protocol::LadderControlRelay& configuration,
                                         int relayNo);
};

// Works on the platform's table, so no device guid is taken.
class LadderControlRelaySession {
public:
    // The same selection type drives deletion, so a selection can be listed before it is deleted.
    static bool getAllLadderControlRelays(const protocol::LadderControlRelayReq& selection,
                                          protocol::LadderControlRelaydQueryResultListData& result);
    static bool addLadderControlRelays(const protocol::AddLadderControlRelayReq& relays,
                                       protocol::AddLadderControlRelayResultRspData& result);
    static bool deleteLadderControlRelays(const protocol::LadderControlRelayReq& selection);
    // The guid is read, not written, although the reference is non-const.
    static bool modifyLadderControlRelays(const protocol::ModifyladderControlRelayReq& relay, std::string& relayGuid);
};

}  // namespace svcbridge
