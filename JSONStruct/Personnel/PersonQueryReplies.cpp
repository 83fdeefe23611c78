/*
 * Lays out the persons that queries return, either whole or reduced to guid, name and sn.
 * PersonnelResp takes its leading keys from the table that PersonnelInfo uses too, so an edit
 * there changes both the add request and this reply.
 */
#include "JSONStruct/Personnel/PersonQueryReplies.h"

#include "JSONStruct/Personnel/PersonKeyTables.h"

namespace protocol {
namespace personnelcommon {

PROTOCOL_REPLY_SCHEMA(PersonnelOrgInfo) {
    return {key("path", &Self::path)};
}

PROTOCOL_REPLY_SCHEMA(CardBinding) {
    return {
        key("cardNo", &Self::cardNo),
        key("fingerprintIndexList", &Self::fingerprintIndexList),
        key("faceIndexList", &Self::faceIndexList),
    };
}

// Eleven shared keys, "basic" to "privateDataList", are joined with three of its own, giving
// fourteen.
PROTOCOL_REPLY_SCHEMA(PersonnelResp) {
    return Schema(personkeys::join({
        personkeys::full<Self>(),
        {
            key("personnelOrgInfo", &Self::personnelOrgInfo),
            key("cardBindingList", &Self::cardBindingList),
            key("ext", &Self::ext),
        },
    }));
}

PROTOCOL_REPLY_SCHEMA(TotalData) {
    return {
        key("total", &Self::total),
        key("pageNo", &Self::pageNo),
        key("pageSize", &Self::pageSize),
        key("personnelResponse", &Self::personnelResponse),
    };
}

PROTOCOL_INBOUND_SCHEMA(BasicInfo, "basicInfo") {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name_),
        key("sn", &Self::sn),
    };
}

// Uses the same key as TotalData, but the items are BasicInfo and there are no page fields.
PROTOCOL_REPLY_SCHEMA(TotalPersonBasicData) {
    return {key("personnelResponse", &Self::personnelResponse)};
}

}  // namespace personnelcommon
}  // namespace protocol
