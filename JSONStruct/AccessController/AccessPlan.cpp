/*
 * Maps the records for querying, adding, modifying and removing plans to their JSON keys and
 * validates the requests. All checks of the plan type go through one helper, and adding and
 * modifying share a second helper built on it, so the rules cannot drift apart between requests.
 * Checks run in order and stop at the first failure, whose message is left in the error text. The
 * two results that consist of a plan guid and a code share one key template.
 */
#include "JSONStruct/AccessController/AccessPlan.h"

#include "JSONStruct/DeviceManagement/FieldChecks.h"
#include "Protocol/JSONStruct/Schema.h"
#include "Protocol/JSONStruct/Validators.h"

namespace protocol {

namespace {
// Accepts 0, 1 and 2. Values of -1 or 3 are refused with a message, and a valid type leaves error
// untouched.
bool validPlanType(std::string& error, int type) {
    if (type >= 0 && type <= 2) return true;
    error = "planInfoType is not correct.";
    return false;
}

// Name, type and detail of a plan that is added or modified.
bool validPlan(std::string& error, const std::string& name, int type, const std::string& detail) {
    // The || stops at the name, so a plan with both a bad name and a bad type is reported for its
    // name; the detail is looked at last.
    if (!checkMaxLength(error, "planInfoName", name, 64) || !validPlanType(error, type)) return false;
    // Tests just that there is some text; the content of the detail is not parsed here.
    if (detail.empty()) {
        error = "detailInfo can not be empty.";
        return false;
    }
    return true;
}

template <class R>
schema::Schema guidAndCodeKeys() {
    using D = schema::Def<R>;
    // Serves the remove and modify results, so both record types need planInfoGuid and code under
    // exactly these names.
    return {
        D::key("planInfoGuid", &R::planInfoGuid),
        D::key("code", &R::code),
    };
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(ACBasicPlanQueryCondition, "basicPlanQueryCondition") {
    return {key("planInfoType", &Self::planInfoType)};
}
bool ACBasicPlanQueryCondition::validate(std::string& error) const { return validPlanType(error, planInfoType); }

PROTOCOL_REPLY_SCHEMA(ACBasicPlanInfoResponse) {
    return {
        key("planInfoGuid", &Self::planInfoGuid),
        key("planInfoName", &Self::planInfoName),
        key("applyResType", &Self::applyResType),
    };
}

// The detail travels as one field next to the plan's name and types, and validate requires it to
// be filled.
PROTOCOL_INBOUND_SCHEMA(ACPlanInfoAddParam, "planInfoAddParam") {
    return {
        key("planInfoName", &Self::planInfoName),
        key("planInfoType", &Self::planInfoType),
        key("applyResType", &Self::applyResType),
        key("detailInfo", &Self::detailInfo),
    };
}
bool ACPlanInfoAddParam::validate(std::string& error) const {
    return validPlan(error, planInfoName, planInfoType, detailInfo);
}

PROTOCOL_REPLY_SCHEMA(ACPlanInfoAddedReturn) {
    return {
        key("planInfoGuid", &Self::planInfoGuid),
        key("weekInfoGuid", &Self::weekInfoGuid),
        key("planIndex", &Self::planIndex),
        key("planInfoType", &Self::planInfoType),
        key("applyResType", &Self::applyResType),
        key("code", &Self::code),
    };
}

PROTOCOL_INBOUND_SCHEMA(ACPlanInfoRemove, "planInfoRemove") {
    return {
        key("planInfoGuid", &Self::planInfoGuid),
        key("planInfoType", &Self::planInfoType),
    };
}
// The guid alone is not enough: the type must be valid too, and it is checked only once the guid
// has passed.
bool ACPlanInfoRemove::validate(std::string& error) const {
    return checkNotEmpty(error, "planInfoGuid", planInfoGuid) && validPlanType(error, planInfoType);
}

// The list is not recorded among the present keys, so validate judges by its content: an absent
// list and an empty one are refused alike.
PROTOCOL_INBOUND_SCHEMA(ACPlanInfoRemoveParam, "planInfoRemoveParam") {
    return {key("planInfoRemoveList", &Self::planInfoRemoveList).notRecorded()};
}
bool ACPlanInfoRemoveParam::validate(std::string& error) const {
    if (!checkListNotEmpty(error, "planInfoRemoveList", planInfoRemoveList)) return false;
    // Each entry goes through its own validate, so new rules for a single removal apply here
    // without further change. One bad entry refuses the whole request.
    for (const ACPlanInfoRemove& plan : planInfoRemoveList) {
        if (!plan.validate(error)) return false;
    }
    return true;
}

PROTOCOL_REPLY_SCHEMA(ACPlanInfoRemoveResult) { return guidAndCodeKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(ACSinglePlanQuery, "singlePlanQuery") { return {key("planInfoType", &Self::planInfoType)}; }
bool ACSinglePlanQuery::validate(std::string& error) const { return validPlanType(error, planInfoType); }

PROTOCOL_REPLY_SCHEMA(ACSinglePlanQueryResult) {
    return {
        key("planInfoGuid", &Self::planInfoGuid),
        key("planInfoName", &Self::planInfoName),
        key("planInfoIndex", &Self::planInfoIndex),
        key("applyResType", &Self::applyResType),
        key("detailInfo", &Self::detailInfo),
    };
}

// Has neither a guid nor applyResType, so the record alone does not say which plan is meant.
PROTOCOL_INBOUND_SCHEMA(ACPlanInfoModifyParam, "planInfoModifyParam") {
    return {
        key("planInfoName", &Self::planInfoName),
        key("planInfoType", &Self::planInfoType),
        key("detailInfo", &Self::detailInfo),
    };
}
// Name, type and detail are all checked whether or not they were sent, so a modification must
// carry the complete plan and not just the changed field. Sending only a new name fails on the
// empty detail.
bool ACPlanInfoModifyParam::validate(std::string& error) const {
    return validPlan(error, planInfoName, planInfoType, detailInfo);
}

PROTOCOL_REPLY_SCHEMA(ACPlanInfoModifyResult) { return guidAndCodeKeys<Self>(); }

PROTOCOL_REPLY_SCHEMA(ACAccessGroup) { return {key("guid", &Self::guid)}; }

// This reply and the other two list replies below leave their list out of the present keys, while
// the replies with a single result do not.
PROTOCOL_REPLY_SCHEMA(ACBasicPlanInfoResponseListData) {
    return {key("basicPlanInfoResponseList", &Self::basicPlanInfoResponseList).notRecorded()};
}
PROTOCOL_REPLY_SCHEMA(ACPlanInfoAddedReturnData) { return {key("planInfoAddedReturn", &Self::planInfoAddedReturn)}; }
PROTOCOL_REPLY_SCHEMA(ACPlanInfoRemoveResultListData) {
    return {key("planInfoRemoveResultList", &Self::planInfoRemoveResultList).notRecorded()};
}
PROTOCOL_REPLY_SCHEMA(ACSinglePlanQueryResultData) {
    return {key("singlePlanQueryResult", &Self::singlePlanQueryResult)};
}
PROTOCOL_REPLY_SCHEMA(ACPlanInfoModifyResultData) { return {key("planInfoModifyResult", &Self::planInfoModifyResult)}; }
PROTOCOL_REPLY_SCHEMA(AccessGroupGuidsListData) {
    return {key("accessGroupGuidsList", &Self::accessGroupGuidsList).notRecorded()};
}

}  // namespace protocol
