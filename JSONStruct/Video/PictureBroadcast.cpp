/*
 * Binds keys for fetching a picture by URL and for the broadcast request with its wrapped result.
 */
#include "JSONStruct/Video/PictureBroadcast.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(PicStorage, "picStorage") { return {key("picUrl", &Self::picUrl)}; }
// This record's name starts with a capital B, unlike "picStorage"; keep the case, since it is part
// of the protocol text.
PROTOCOL_INBOUND_SCHEMA(BroadCastNotify, "BroadCastNotify") {
    return {key("method", &Self::method), key("guid", &Self::guid)};
}
// Two separate error codes travel beside the two flags, and all four start at 0 or false.
PROTOCOL_REPLY_SCHEMA(BroadCastResult) {
    return {
        key("broadCastState", &Self::broadCastState),
        key("firstErrcode", &Self::firstErrcode),
        key("secondErrcode", &Self::secondErrcode),
        key("operateResult", &Self::operateResult),
    };
}
PROTOCOL_REPLY_SCHEMA(BroadCastResultData) { return {key("broadCastResult", &Self::broadCastResult)}; }

}  // namespace protocol
