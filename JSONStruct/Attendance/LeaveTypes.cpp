/*
 * Ties the leave-type records to their JSON keys: each schema lists pairs of key text and member,
 * and a reply writes its keys in the listed order. Requests carry a root key as the macro's second
 * argument. Replies have none, so a wrapper record whose one key names the inner record supplies
 * the outer level. Runs of keys shared by several records come from the templates below, which the
 * schemas call with their own type.
 */
#include "JSONStruct/Attendance/LeaveTypes.h"

#include "Protocol/JSONStruct/KeyRuns.h"

namespace protocol {

namespace {
// The request record holds the name in name_ beside its name(); the reply records in name.
template <class R>
std::vector<schema::Field> mainTypeKeys(std::string R::*name) {
    using D = schema::Def<R>;
    // The member is passed in because its name differs by record, while the key stays "name":
    // VacateMainType gives &Self::name_, VacateMain gives &Self::name.
    return {
        D::key("mainTypeID", &R::mainTypeID),
        D::key("name", name),
    };
}

template <class R>
std::vector<schema::Field> subTypeKeys() {
    using D = schema::Def<R>;
    // Both users of this run call the member name, so unlike mainTypeKeys it needs no member
    // pointer.
    return {
        D::key("subTypeID", &R::subTypeID),
        D::key("name", &R::name),
    };
}

using schema::join;
}  // namespace

PROTOCOL_INBOUND_SCHEMA(VacateMainType, "vacateMainType") {
    return Schema(mainTypeKeys<Self>(&Self::name_));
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
    return Schema(mainTypeKeys<Self>(&Self::name));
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

// The list is written out because mainTypeKeys would leave no place for "subTypeID" between
// "mainTypeID" and "name".
PROTOCOL_INBOUND_SCHEMA(VacateSubTypeInfo, "vacateSubTypeInfo") {
    return {
        key("mainTypeID", &Self::mainTypeID),
        key("subTypeID", &Self::subTypeID),
        key("name", &Self::name_),
    };
}

// The blank at the end of "mainTypeID " is part of the key. It is written as it stands, and
// matching does not trim, so "mainTypeID" without the blank would not fill this member.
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
    return Schema(subTypeKeys<Self>());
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

// The joined runs keep their order: "subTypeID", "name", then "result".
PROTOCOL_REPLY_SCHEMA(SubTypeResult) {
    return Schema(join({subTypeKeys<Self>(), {key("result", &Self::result)}}));
}

PROTOCOL_REPLY_SCHEMA(SubTypeResultListData) {
    return {key("subTypeResultList", &Self::subTypeResultList)};
}

PROTOCOL_REPLY_SCHEMA(VacateSubType) {
    return Schema(mainTypeKeys<Self>(&Self::name));
}

PROTOCOL_REPLY_SCHEMA(VacateSubTypeData) {
    return {key("vacateSubType", &Self::vacateSubType)};
}

}  // namespace protocol
