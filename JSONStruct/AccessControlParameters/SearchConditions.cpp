/*
 * Maps the search conditions and the event count replies to their JSON keys. Each schema pairs a
 * key text with a member of the record, and the nested lists are handled through the schemas of
 * their element types. The event count records switch off the recording of present keys for the
 * whole schema, whereas the face search does so for a single key.
 */
#include "JSONStruct/AccessControlParameters/SearchConditions.h"

#include "JSONStruct/DeviceNative/AcsEventKeyTables.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(EmployeeNoInfo, "EmployeeNo") { return {key("employeeNo", &Self::employeeNo)}; }
PROTOCOL_INBOUND_SCHEMA(CardNoInfo, "CardNo") { return {key("cardNo", &Self::cardNo)}; }

PROTOCOL_INBOUND_SCHEMA(UserInfoSearchCond, "UserInfoSearchCond") {
    return {
        key("searchID", &Self::searchID),
        key("searchResultPosition", &Self::searchResultPosition),
        key("maxResults", &Self::maxResults),
        key("EmployeeNoList", &Self::EmployeeNoList),
    };
}

// Takes the user search keys and adds CardNoList, so a card search can be narrowed by person, by
// card or by both.
PROTOCOL_INBOUND_SCHEMA(CardInfoSearchCond, "CardInfoSearchCond") {
    return {
        key("searchID", &Self::searchID),
        key("searchResultPosition", &Self::searchResultPosition),
        key("maxResults", &Self::maxResults),
        key("EmployeeNoList", &Self::EmployeeNoList),
        key("CardNoList", &Self::CardNoList),
    };
}

PROTOCOL_INBOUND_SCHEMA(SearchFaceByPer, "SearchFaceByPer") {
    return {
        key("searchResultPosition", &Self::searchResultPosition),
        key("maxResults", &Self::maxResults),
        key("faceLibType", &Self::faceLibType),
        key("FDID", &Self::FDID),
        key("FPID", &Self::FPID),
        key("EnabledGDPR", &Self::EnabledGDPR).notRecorded(),
    };
}

// Joins the record's own two keys with the shared event filter. The filter is a template over
// Self, so the members it names must keep their names here.
PROTOCOL_INBOUND_SCHEMA(AcsEventTotalNumCond, "AcsEventTotalNumCond") {
    return Schema(acseventkeys::join({
                      {key("major", &Self::major), key("minor", &Self::minor)},
                      acseventkeys::searchFilter<Self>(),
                  }))
        .recordNone();
}

PROTOCOL_REPLY_SCHEMA(AcsEventTotalNum) { return Schema{key("totalNum", &Self::totalNum)}.recordNone(); }

PROTOCOL_REPLY_SCHEMA(AcsEventTotalNumData) {
    return Schema{key("AcsEventTotalNum", &Self::AcsEventTotalNum)}.recordNone();
}

}  // namespace protocol
