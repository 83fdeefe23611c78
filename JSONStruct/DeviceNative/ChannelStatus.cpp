/*
 * Gives the channel status and call signal records their JSON keys. A channel list wraps a vector
 * of channel records, and a call signal nests two parties that share one key table. The parties
 * differ by type and root key alone, so a key added to the shared table applies to caller and
 * called party alike.
 */
#include "JSONStruct/DeviceNative/ChannelStatus.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(ChanStatus, "ChanStatus") {
    return {
        key("chanNo", &Self::chanNo),
        key("name", &Self::name_),
        key("enable", &Self::enable),
        key("online", &Self::online),
        key("record", &Self::record),
        key("recordStatus", &Self::recordStatus),
        key("signal", &Self::signal),
        key("linkNum", &Self::linkNum),
        key("bitRate", &Self::bitRate),
    };
}

// The list's key differs from its root key: channels lie under ChanStatusList.ChanStatus, and the
// inner key leads to a vector, not to a single channel.
PROTOCOL_INBOUND_SCHEMA(ChanStatusList, "ChanStatusList") {
    return {key("ChanStatus", &Self::chanStatus)};
}

// CallParty declares the members but no record macro, so the table is built for the derived type
// R. &R::periodNumber still has type int CallParty::*, because the member is declared in the base.
template <class R>
static schema::Schema callPartyKeys() {
    using D = schema::Def<R>;
    return {
        D::key("periodNumber", &R::periodNumber),
        D::key("buildingNumber", &R::buildingNumber),
        D::key("unitNumber", &R::unitNumber),
        D::key("floorNumber", &R::floorNumber),
        D::key("roomNumber", &R::roomNumber),
        D::key("devIndex", &R::devIndex),
        D::key("unitType", &R::unitType),
    };
}

PROTOCOL_INBOUND_SCHEMA(Target, "target") { return callPartyKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(Src, "src") { return callPartyKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(CallSignal, "CallSignal") {
    return {
        key("cmdType", &Self::cmdType),
        key("src", &Self::src),
        key("target", &Self::target),
        key("sessionId", &Self::sessionId),
        key("sessionStringID", &Self::sessionStringID),
    };
}

}  // namespace protocol
