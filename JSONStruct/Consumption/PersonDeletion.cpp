/*
 * Ties the deletion records to their JSON keys. The order holds a mode and a list of single-person
 * records, while the progress reply puts its status one level down, under a key with the inner
 * record's own name.
 */
#include "JSONStruct/Consumption/PersonDeletion.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(JobNo, "EmployeeNo") { return {key("employeeNo", &Self::employeeNo)}; }

PROTOCOL_INBOUND_SCHEMA(UserInfoBatchDeleteDetail, "UserInfoDetail") {
    // The constructor's key filter names "EmployeeNoList" as text, so a change of this key must be
    // made there too.
    return {key("mode", &Self::mode_), key("EmployeeNoList", &Self::EmployeeNoList)};
}

PROTOCOL_REPLY_SCHEMA(UserInfoDetailDeleteProcess) { return {key("status", &Self::status)}; }

PROTOCOL_REPLY_SCHEMA(UserInfoDetailDeleteProcessData) {
    return {key("UserInfoDetailDeleteProcess", &Self::UserInfoDetailDeleteProcess)};
}

PROTOCOL_INBOUND_SCHEMA(UserInfoAndRightCond, "UserInfoAndRightCond") {
    return {key("employeeNo", &Self::employeeNo), key("cardNo", &Self::cardNo), key("id", &Self::id)};
}

}  // namespace protocol
