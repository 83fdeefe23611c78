/*
 * Builds the key lists of added and modified persons from the shared tables, then lays out the
 * per-person results.
 */
#include "JSONStruct/Personnel/PersonRecord.h"

#include "JSONStruct/Personnel/PersonKeyTables.h"

namespace protocol {
namespace personnelcommon {

// The eleven keys of full() plus "ext" give twelve.
PROTOCOL_INBOUND_SCHEMA(PersonnelInfo, "personnelInfo") {
    return Schema(personkeys::join({personkeys::full<Self>(), {key("ext", &Self::ext)}}));
}

PROTOCOL_INBOUND_SCHEMA(AddPersonnel, "addPersonnel") {
    return {key("personnelInfoList", &Self::personnelInfoList)};
}

// Starts from core() because full() names members such as irisList that this struct lacks and
// would not compile. Six core keys plus two give eight.
PROTOCOL_INBOUND_SCHEMA(PersonnelModification, "personnelModification") {
    return Schema(personkeys::join({
        personkeys::core<Self>(),
        {key("addition", &Self::addition), key("privateDataList", &Self::privateDataList)},
    }));
}

PROTOCOL_REPLY_SCHEMA(PersonnelResult) {
    return {
        key("name", &Self::name),
        key("guid", &Self::guid),
        key("code", &Self::code),
        key("msg", &Self::msg),
    };
}

PROTOCOL_REPLY_SCHEMA(PersonnelResultListData) {
    return {key("personnelResultList", &Self::personnelResultList)};
}

}  // namespace personnelcommon
}  // namespace protocol
