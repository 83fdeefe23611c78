/*
 * Maps the ladder-control relay requests and replies to JSON keys. Added, modified and listed
 * entries share one key template, so an entry looks the same in each of these messages. Additions
 * arrive as a list and are answered with a guid and a code per result.
 */
#include "JSONStruct/AccessController/LadderControl.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// One relay entry, as added, modified and listed.
template <class R>
schema::Schema relayKeys() {
    using D = schema::Def<R>;
    // Returns a finished schema, as no record appends to it. A key added here needs a member in
    // the three records that use it.
    return {
        D::key("guid", &R::guid),
        D::key("deviceguid", &R::deviceguid),
        D::key("floorguid", &R::floorguid),
        D::key("relayguid", &R::relayguid),
        D::key("relaytype", &R::relaytype),
    };
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(AddladderControlRelay, "addladderControlRelay") { return relayKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(ModifyladderControlRelayReq, "modifyladderControlRelayReq") { return relayKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(LadderControlRelaydQueryResult) { return relayKeys<Self>(); }

// Spelled "deviceGuid" here but "deviceguid" in an entry; JSON keys are case-sensitive.
PROTOCOL_INBOUND_SCHEMA(LadderControlRelayReq, "ladderControlRelayReq") { return {key("deviceGuid", &Self::deviceGuid)}; }

PROTOCOL_REPLY_SCHEMA(AddLadderControlRelayResul) {
    return {
        key("guid", &Self::guid),
        key("code", &Self::code),
    };
}

PROTOCOL_INBOUND_SCHEMA(AddLadderControlRelayReq, "addLadderControlRelayReq") {
    return {key("addladderControlRelayList", &Self::addladderControlRelayList)};
}
PROTOCOL_REPLY_SCHEMA(LadderControlRelaydQueryResultListData) {
    return {key("ladderControlRelaydQueryResultList", &Self::ladderControlRelaydQueryResultList)};
}
PROTOCOL_REPLY_SCHEMA(AddLadderControlRelayResultRspData) {
    return {key("addLadderControlRelayResultRsp", &Self::addLadderControlRelayResultRsp)};
}

}  // namespace protocol
