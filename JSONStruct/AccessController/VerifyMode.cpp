/*
 * Binds the key names of the verify-mode query, its paged reply, and the setting and counting of
 * modes. A query is a PersonnelVerifyModeCondition that joins a query part with a filter part; the
 * answer is a PersonnelVerifyModeRsp inside its Data wrapper. The filter part takes its keys from
 * a shared helper, while the others list theirs here. Both vector keys are marked notRecorded().
 */
#include "JSONStruct/AccessController/VerifyMode.h"

#include "JSONStruct/Framework/FilterKeyTables.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(PersonnelVerifyModeQueryCondition, "personnelVerifyModeQueryCondition") {
    return {
        key("verifyModeList", &Self::verifyModeList),
        key("downStatus", &Self::downStatus),
    };
}

// The keys come from filterkeys::keyword, instantiated for this type, so a member added to the
// struct gets no key by an edit to this file's lists alone. AlarmLogFilterCondition uses
// filterkeys::sorted instead.
PROTOCOL_INBOUND_SCHEMA(PersonnelVerifyModeFilterCondition, "personnelVerifyModeFilterCondition") {
    return Schema(filterkeys::keyword<Self>());
}

PROTOCOL_INBOUND_SCHEMA(PersonnelVerifyModeCondition, "personnelVerifyModeCondition") {
    return {
        key("isQuery", &Self::isQuery),
        key("personnelVerifyModeQueryCondition", &Self::personnelVerifyModeQueryCondition),
        key("personnelVerifyModeFilterCondition", &Self::personnelVerifyModeFilterCondition),
    };
}

PROTOCOL_REPLY_SCHEMA(PersonnelVerifyMode) {
    return {
        key("name", &Self::name),
        key("personnelGuid", &Self::personnelGuid),
        key("userVerifyMode", &Self::userVerifyMode),
        key("downStatus", &Self::downStatus),
        key("errorCode", &Self::errorCode),
    };
}

PROTOCOL_REPLY_SCHEMA(PersonnelVerifyModeRsp) {
    return {
        key("total", &Self::total),
        key("pageSize", &Self::pageSize),
        key("pageNo", &Self::pageNo),
        key("personnelVerifyModeList", &Self::personnelVerifyModeList).notRecorded(),
    };
}

// The person is keyed "personGuid" here but "personnelGuid" in the PersonnelVerifyMode reply, so
// an identifier taken from a listed row has to be moved to the other name when setting.
PROTOCOL_INBOUND_SCHEMA(PersonnelVerifyModeSet, "personnelVerifyModeSet") {
    return {
        key("personGuid", &Self::personGuid),
        key("userVerifyMode", &Self::userVerifyMode),
        key("sendToDevice", &Self::sendToDevice),
    };
}

PROTOCOL_INBOUND_SCHEMA(SetVerifyModeReq, "setVerifyModeReq") {
    return {
        key("operateType", &Self::operateType),
        key("personnelVerifyModeSetList", &Self::personnelVerifyModeSetList).notRecorded(),
    };
}

PROTOCOL_REPLY_SCHEMA(SetVerifyModeRsp) {
    return {
        key("operateType", &Self::operateType),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(PersonnelVerifyValues) { return {key("count", &Self::count)}; }

PROTOCOL_REPLY_SCHEMA(PersonnelVerifyModeRspData) {
    return {key("personnelVerifyModeRsp", &Self::personnelVerifyModeRsp)};
}
PROTOCOL_REPLY_SCHEMA(SetVerifyModeRspData) { return {key("setVerifyModeRsp", &Self::setVerifyModeRsp)}; }
// Key and member both start with a capital here, unlike the two wrappers above.
PROTOCOL_REPLY_SCHEMA(PersonnelVerifyValuesData) {
    return {key("PersonnelVerifyValues", &Self::PersonnelVerifyValues)};
}

}  // namespace protocol
