/*
 * Maps a device's status answer to its JSON keys. As a reply schema it takes no root name, unlike
 * the inbound schemas.
 */
#include "JSONStruct/Korva/ResponseStatus.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(KorvaResponseStatus) {
    return {
        key("requestURL", &Self::requestURL),
        key("statusCode", &Self::statusCode),
        key("statusString", &Self::statusString),
        key("subStatusCode", &Self::subStatusCode),
        key("errorCode", &Self::errorCode),
        key("errorMsg", &Self::errorMsg),
    };
}

}  // namespace protocol
