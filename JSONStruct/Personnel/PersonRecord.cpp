#include "JSONStruct/Personnel/PersonRecord.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

PROTOCOL_INBOUND_SCHEMA(PersonnelInfo, "personnelInfo") {
    return {
        key("basic", &Self::basic),
        key("accesscontrol", &Self::accesscontrol),
        key("resident", &Self::resident),
        key("cardList", &Self::cardList),
        key("fingerprintList", &Self::fingerprintList),
        key("faceList", &Self::faceList),
        key("irisList", &Self::irisList),
        key("voiceprintList", &Self::voiceprintList),
        key("pPAndPVList", &Self::pPAndPVList),
        key("addition", &Self::addition),
        key("privateDataList", &Self::privateDataList),
        key("ext", &Self::ext),
    };
}

PROTOCOL_INBOUND_SCHEMA(AddPersonnel, "addPersonnel") {
    return {key("personnelInfoList", &Self::personnelInfoList)};
}

PROTOCOL_INBOUND_SCHEMA(PersonnelModification, "personnelModification") {
    return {
        key("basic", &Self::basic),
        key("accesscontrol", &Self::accesscontrol),
        key("resident", &Self::resident),
        key("cardList", &Self::cardList),
        key("fingerprintList", &Self::fingerprintList),
        key("faceList", &Self::faceList),
        key("addition", &Self::addition),
        key("privateDataList", &Self::privateDataList),
    };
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
