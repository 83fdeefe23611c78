/*
 * Describes the cabinet JSON in both directions. The control command is an inbound record with a
 * root name; the state and person records are replies without one. State nests three deep, from
 * search result to position to space, while downloaded persons form a separate list under one
 * access group.
 */
#include "JSONStruct/Lockbay/Cabinet.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(CabinetControlInfo, "CabinetControlInfo") {
    return {
        key("position", &Self::position),
        key("positionID", &Self::positionID),
        key("row", &Self::row),
        key("column", &Self::column),
        key("cmdType", &Self::cmdType),
    };
}

PROTOCOL_REPLY_SCHEMA(CabinetStatus) {
    return {
        key("row", &Self::row),
        key("column", &Self::column),
        key("spaceStatus", &Self::spaceStatus),
        key("accessStatus", &Self::accessStatus),
        key("lockStatus", &Self::lockStatus),
        key("exceptionStatus", &Self::exceptionStatus),
        key("exceptionInfo", &Self::exceptionInfo),
        key("openCloseStatus", &Self::openCloseStatus),
    };
}

// Position is given once here for all spaces in "List"; a space itself carries only its row and
// column.
PROTOCOL_REPLY_SCHEMA(CabinetSt) {
    return {
        key("position", &Self::position),
        key("positionID", &Self::positionID),
        key("List", &Self::List),
    };
}

// The key "CabinetStatus" holds CabinetSt records, one per position. The records of type
// CabinetStatus sit one level lower, under "List".
PROTOCOL_REPLY_SCHEMA(SearchIDData) {
    return {
        key("searchID", &Self::searchID),
        key("responseStatus", &Self::responseStatus),
        key("numOfMatches", &Self::numOfMatches),
        key("totalMatches", &Self::totalMatches),
        key("CabinetStatus", &Self::CabinetStatus),
    };
}

PROTOCOL_REPLY_SCHEMA(PersonInfo) {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("employeeNo", &Self::employeeNo),
        key("errorInfo", &Self::errorInfo),
    };
}

PROTOCOL_REPLY_SCHEMA(DownloadedPersonDatas) {
    return {
        key("accessgroupGuid", &Self::accessgroupGuid),
        key("PersonDataList", &Self::PersonDataList),
    };
}

}  // namespace protocol
