/*
 * Ties the members of the sub-device search, its answer and the card read mode to JSON keys. A
 * search carries its Filter as a nested object, while the answer opens as SearchResult, then
 * MatchList, then one Device object per match.
 */
#include "JSONStruct/AccessController/DeviceList.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(Filter, "Filter") { return {key("accessControlType", &Self::accessControlType)}; }

PROTOCOL_INBOUND_SCHEMA(DeviceListCond, "SearchDescription") {
    return {
        key("searchID", &Self::searchID),
        key("position", &Self::position),
        key("maxResult", &Self::maxResult),
        key("Filter", &Self::Filter),
    };
}

PROTOCOL_INBOUND_SCHEMA(SubDevice, "Device") {
    return {
        key("devID", &Self::devID),
        key("devName", &Self::devName),
        key("devStatus", &Self::devStatus),
        key("accessControlType", &Self::accessControlType),
        key("readerID", &Self::readerID),
    };
}

PROTOCOL_INBOUND_SCHEMA(MatchListRsp, "MatchList") { return {key("Device", &Self::Device)}; }

// An answer {"SearchResult":{"MatchList":[{"Device":{"devID":3}}]}} puts 3 in
// SearchResult.MatchList[0].Device.devID. In that answer the holder's key "SearchResult" names
// this object, not its own root key.
PROTOCOL_INBOUND_SCHEMA(SubDeviceList, "MatchList") {
    return {
        key("numOfMatches", &Self::numOfMatches).readOnly(),
        key("totalMatches", &Self::totalMatches).readOnly(),
        key("MatchList", &Self::MatchList),
    };
}

PROTOCOL_INBOUND_SCHEMA(SubDeviceRsp, "SearchResult") { return {key("SearchResult", &Self::SearchResult)}; }

PROTOCOL_INBOUND_SCHEMA(CardReadMode, "cardReadMode") { return {key("type", &Self::type)}; }

}  // namespace protocol
