/*
 * Lists the JSON keys of small access-control records. ResourceOverview has a reply schema without
 * a root key, while the others are inbound schemas that name one. AuthGroupCfg and ReturnRst hold
 * vectors of GroupCombination and InterfaceResult, whose own schemas give the keys of the entries.
 */
#include "JSONStruct/DeviceNative/SmallAccessRecords.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(ResourceOverview) {
    return {
        key("resourceName", &Self::resourceName),
        key("resourceType", &Self::resourceType),
        key("used", &Self::used),
        key("total", &Self::total),
    };
}

PROTOCOL_INBOUND_SCHEMA(SupportedFunc, "SupportedFunc") { return {key("SupportedFuncList", &Self::SupportedFuncList)}; }

PROTOCOL_INBOUND_SCHEMA(ValidPeriodCfg, "ValidPeriodCfg") {
    return {key("enable", &Self::enable), key("beginTime", &Self::beginTime), key("endTime", &Self::endTime)};
}

PROTOCOL_INBOUND_SCHEMA(GroupCombination, "GroupCombination") {
    return {
        key("enable", &Self::enable),
        key("memberNum", &Self::memberNum),
        key("sequenceNo", &Self::sequenceNo),
        key("groupNo", &Self::groupNo),
    };
}

// The root key is GroupCfg, not the struct's name. Of these keys only templateNo is marked
// nonZero, so a record left at its default of 0 goes out without that key, while id goes unmarked.
PROTOCOL_INBOUND_SCHEMA(AuthGroupCfg, "GroupCfg") {
    return {
        key("id", &Self::id),
        key("enable", &Self::enable),
        key("enableOfflineVerifyMode", &Self::enableOfflineVerifyMode),
        key("templateNo", &Self::templateNo).nonZero(),
        key("GroupCombinationList", &Self::GroupCombinationList),
    };
}

PROTOCOL_INBOUND_SCHEMA(EmployeeNo, "EmployeeNo") { return {key("employeeNo", &Self::employeeNo)}; }

PROTOCOL_INBOUND_SCHEMA(InterfaceResult, "InterfaceResult") {
    return {
        key("SingleInterface", &Self::SingleInterface),
        key("SingleResult", &Self::SingleResult),
    };
}

PROTOCOL_INBOUND_SCHEMA(ReturnRst, "ReturnRst") {
    return {
        key("OperateCommand", &Self::OperateCommand),
        key("InterfaceResultList", &Self::InterfaceResultList),
    };
}

}  // namespace protocol
