#include "JSONStruct/Attendance/LeaveTypes.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(VacateMainType, "vacateMainType") {
    return {key("mainTypeID", &Self::mainTypeID), key("name", &Self::name_)};
}

PROTOCOL_REPLY_SCHEMA(VacateMainTypeResult) {
    return {
        key("result", &Self::result),
        key("mainTypeID", &Self::mainTypeID),
        key("errorCode", &Self::errorCode),
    };
}

PROTOCOL_REPLY_SCHEMA(VacateMainTypeResultData) {
    return {key("vacateMainTypeResult", &Self::vacateMainTypeResult)};
}

PROTOCOL_REPLY_SCHEMA(VacateMain) {
    return {key("mainTypeID", &Self::mainTypeID), key("name", &Self::name)};
}

PROTOCOL_REPLY_SCHEMA(VacateMainInfo) {
    return {key("vacateMainList", &Self::vacateMainList)};
}

PROTOCOL_REPLY_SCHEMA(VacateMainInfoData) {
    return {key("vacateMainInfo", &Self::vacateMainInfo)};
}

PROTOCOL_INBOUND_SCHEMA(VacateMainTypeIDInfo, "vacateMainTypeIDInfo") {
    return {key("mainTypeIDList", &Self::mainTypeIDList)};
}

PROTOCOL_INBOUND_SCHEMA(VacateSubTypeInfo, "vacateSubTypeInfo") {
    return {
        key("mainTypeID", &Self::mainTypeID),
        key("subTypeID", &Self::subTypeID),
        key("name", &Self::name_),
    };
}

PROTOCOL_REPLY_SCHEMA(VacateSubTypeResult) {
    return {
        key("result", &Self::result),
        key("mainTypeID ", &Self::mainTypeID),
        key("subTypeID", &Self::subTypeID),
        key("errorCode", &Self::errorCode),
    };
}

PROTOCOL_REPLY_SCHEMA(VacateSubTypeResultData) {
    return {key("vacateSubTypeResult", &Self::vacateSubTypeResult)};
}

PROTOCOL_INBOUND_SCHEMA(VacateSubCondition, "vacateSubCondition") {
    return {key("mainTypeID", &Self::mainTypeID)};
}

PROTOCOL_REPLY_SCHEMA(VacateSub) {
    return {key("subTypeID", &Self::subTypeID), key("name", &Self::name)};
}

PROTOCOL_REPLY_SCHEMA(VacateMainContainsVacateSubInfo) {
    return {key("vacateSubList", &Self::vacateSubList)};
}

PROTOCOL_REPLY_SCHEMA(VacateMainContainsVacateSubInfoData) {
    return {key("vacateMainContainsVacateSubInfo", &Self::vacateMainContainsVacateSubInfo)};
}

PROTOCOL_INBOUND_SCHEMA(VacateSubDeleteCondition, "vacateSubDeleteCondition") {
    return {key("subTypeIDList", &Self::subTypeIDList)};
}

PROTOCOL_REPLY_SCHEMA(SubTypeResult) {
    return {
        key("subTypeID", &Self::subTypeID),
        key("name", &Self::name),
        key("result", &Self::result),
    };
}

PROTOCOL_REPLY_SCHEMA(SubTypeResultListData) {
    return {key("subTypeResultList", &Self::subTypeResultList)};
}

PROTOCOL_REPLY_SCHEMA(VacateSubType) {
    return {key("mainTypeID", &Self::mainTypeID), key("name", &Self::name)};
}

PROTOCOL_REPLY_SCHEMA(VacateSubTypeData) {
    return {key("vacateSubType", &Self::vacateSubType)};
}

}  // namespace protocol
