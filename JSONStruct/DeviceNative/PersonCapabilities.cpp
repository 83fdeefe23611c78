/*
 * Describes what a device accepts for persons, cards and door rights, by mapping capability
 * records to document keys. Small leaf records hold the range of one value; list records add a
 * maxSize; condition records group those lists; CardInfoCapPer and UserInfoCapPer gather it all.
 * Two templates supply the keys that several records have in common, so an edit there reaches each
 * record that uses them. Several types share one root key and differ in their leaf types, so the
 * caller's choice of type decides how a document is read.
 */
#include "JSONStruct/DeviceNative/PersonCapabilities.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// A list capability: its size and the range of one element, under the element's key.
template <class R, class E>
static schema::Schema sizedList(const char* elementKey, E R::*element) {
    using D = schema::Def<R>;
    // R is deduced from the member pointer, and R must have a member named maxSize or this doesn't
    // compile. For CardNoList the result is the keys "maxSize" and "cardNo". Outside the schema
    // macro there is no bare key(), hence D.
    return {D::key("maxSize", &R::maxSize), D::key(elementKey, element)};
}

PROTOCOL_INBOUND_SCHEMA(EmployeeNoList, "EmployeeNoList") { return sizedList("employeeNo", &Self::employeeNo); }

PROTOCOL_INBOUND_SCHEMA(CardNoList, "CardNoList") { return sizedList("cardNo", &Self::cardNo); }

PROTOCOL_INBOUND_SCHEMA(CardInfoSearchCondCapPer, "CardInfoSearchCond") {
    return {
        key("maxResults", &Self::maxResults),
        key("EmployeeNoList", &Self::employeeNoList),
        key("CardNoList", &Self::cardNoList),
    };
}

// Unlike the search condition, deletion has no maxResults.
PROTOCOL_INBOUND_SCHEMA(CardInfoDelCondCapPer, "CardInfoDelCond") {
    return {key("EmployeeNoList", &Self::employeeNoList), key("CardNoList", &Self::cardNoList)};
}

PROTOCOL_INBOUND_SCHEMA(CardInfoCapPer, "CardInfo") {
    return {
        key("supportFunction", &Self::supportFunction),
        key("CardInfoSearchCond", &Self::cardInfoSearchCond),
        key("CardInfoDelCond", &Self::cardInfoDelCond),
        key("cardNo", &Self::cardNo),
        key("employeeNo", &Self::employeeNo),
        key("cardType", &Self::cardType),
        key("leaderCard", &Self::leaderCard),
        key("checkCardNo", &Self::checkCardNo),
        key("checkEmployeeNo", &Self::checkEmployeeNo),
        key("addCard", &Self::addCard),
    };
}

PROTOCOL_INBOUND_SCHEMA(UserInfoDetail, "UserInfoDetail") {
    return {key("mode", &Self::mode_), key("EmployeeNoList", &Self::employeeNoList)};
}

// Same root and keys as EmployeeNoList above, but used by the user conditions; the card conditions
// use the other type.
PROTOCOL_INBOUND_SCHEMA(EmployeeNoListCapPer, "EmployeeNoList") { return sizedList("employeeNo", &Self::employeeNo); }

PROTOCOL_INBOUND_SCHEMA(UserInfoSearchCondCapPer, "UserInfoSearchCond") {
    return {key("maxResults", &Self::maxResults), key("EmployeeNoList", &Self::employeeNoList)};
}

PROTOCOL_INBOUND_SCHEMA(UserInfoDelCondCapPer, "UserInfoDelCond") {
    return {key("EmployeeNoList", &Self::employeeNoList)};
}

PROTOCOL_INBOUND_SCHEMA(Valid, "Valid") {
    return {
        key("enable", &Self::enable),
        key("beginTime", &Self::beginTime),
        key("endTime", &Self::endTime),
        key("timeRangeBegin", &Self::timeRangeBegin),
        key("timeRangeEnd", &Self::timeRangeEnd),
        key("timeType", &Self::timeType),
    };
}

// Schema is named explicitly because recordNone() has to be called on an object, which a bare
// braced return can't offer.
PROTOCOL_INBOUND_SCHEMA(OnlyVerify, "onlyVerify") { return Schema{key("@opt", &Self::opt)}.recordNone(); }

// The validity keys occur twice, inside "Valid" and directly at this level, and fill separate
// members: valid.beginTime and beginTime may differ. callNumbers is a presence flag, so even
// "callNumbers": false sets it to true, whereas the person record UserInfoCfg holds a list of
// texts under that key.
PROTOCOL_INBOUND_SCHEMA(UserInfoCapPer, "UserInfo") {
    return {
        key("supportFunction", &Self::supportFunction),
        key("UserInfoSearchCond", &Self::userInfoSearchCond),
        key("UserInfoDelCond", &Self::userInfoDelCond),
        key("employeeNo", &Self::employeeNo),
        key("name", &Self::name_),
        key("userType", &Self::userType),
        key("closeDelayEnabled", &Self::closeDelayEnabled),
        key("Valid", &Self::valid),
        key("enable", &Self::enable),
        key("beginTime", &Self::beginTime),
        key("endTime", &Self::endTime),
        key("timeRangeBegin", &Self::timeRangeBegin),
        key("timeRangeEnd", &Self::timeRangeEnd),
        key("timeType", &Self::timeType),
        key("userVerifyMode", &Self::userVerifyMode),
        key("maxBelongGroup", &Self::maxBelongGroup),
        key("belongGroup", &Self::belongGroup),
        key("onlyVerify", &Self::onlyVerify),
        key("callNumbers", &Self::callNumbers).bools(BoolRead::Present),
    };
}

// A right plan: door and plan-template ranges with their counts; the two right-plan records differ
// only in their leaves.
template <class R>
static schema::Schema rightPlanKeys() {
    using D = schema::Def<R>;
    // Each key takes its type from R's member, so doorNo and planTemplateNo may be different leaf
    // types in the two records as long as the names agree.
    return {
        D::key("maxSize", &R::maxSize),
        D::key("doorNo", &R::doorNo),
        D::key("maxPlanTemplate", &R::maxPlanTemplate),
        D::key("planTemplateNo", &R::planTemplateNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(RightPlanCapPer, "RightPlan") { return rightPlanKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(RightPlan, "RightPlan") { return rightPlanKeys<Self>(); }

// Differs from CardNoList only in its leaf, CardNoCapPer instead of CardNo.
PROTOCOL_INBOUND_SCHEMA(CardNoListCapPer, "CardNoList") { return sizedList("cardNo", &Self::cardNo); }

}  // namespace protocol
