/*
 * Maps component registration, the component-id lookup and the log-in exchange to their keys. The
 * first three schemas return a plain key list and keep the default recording of found keys,
 * whereas the log-in schemas chain recordNone. Reply bodies sit in wrapper records, such as
 * PreInfoData around PreInfo, which supply the outer key.
 */
#include "JSONStruct/Framework/Component.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(ComponentRegisterInfo, "componentRegisterInfo") {
    return {
        key("supportUrlList", &Self::supportUrlList),
        key("supportMethodList", &Self::supportMethodList),
    };
}

PROTOCOL_INBOUND_SCHEMA(QueryComponentCondition, "queryComponentCondition") {
    return {key("method", &Self::method)};
}

PROTOCOL_REPLY_SCHEMA(ComponentIDListData) { return {key("componentIDList", &Self::componentIDList)}; }

PROTOCOL_REPLY_SCHEMA(PreInfo) {
    // The explicit Schema is what allows recordNone to be chained; the registration tables above
    // need no such call and return bare lists.
    return Schema{
        key("sessionID", &Self::sessionID),
        key("serverTime", &Self::serverTime),
        key("needRegister", &Self::needRegister),
        key("serverPublicKey", &Self::serverPublicKey),
    }
        .recordNone();
}

PROTOCOL_REPLY_SCHEMA(PreInfoData) { return Schema{key("preInfo", &Self::preInfo)}.recordNone(); }

PROTOCOL_REPLY_SCHEMA(ServerTime) { return Schema{key("serverTime", &Self::serverTime)}.recordNone(); }

PROTOCOL_INBOUND_SCHEMA(UserRequestInfo, "userRequestInfo") {
    return Schema{
        key("sInfo", &Self::sInfo),
        key("clientPublicKey", &Self::clientPublicKey),
        key("languageType", &Self::languageType),
    }
        .recordNone();
}

// "tmLock" comes from the item's 32-bit integer value, widened with its sign.
PROTOCOL_REPLY_SCHEMA(UserResponseInfo) {
    // The member tmLock is 64 bits wide, but fromInt reads a 32-bit value: -1 arrives as -1, not
    // 4294967295, and nothing above 2147483647 can come through.
    return Schema{
        key("sToken", &Self::sToken),
        key("websocketPort", &Self::websocketPort),
        key("LockRetryTimes", &Self::LockRetryTimes),
        key("tmLock", &Self::tmLock).fromInt(),
        key("guid", &Self::guid),
    }
        .recordNone();
}

PROTOCOL_REPLY_SCHEMA(UserResponseInfoData) {
    return Schema{key("userResponseInfo", &Self::userResponseInfo)}.recordNone();
}

}  // namespace protocol
