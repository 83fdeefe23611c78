/*
 * Maps the deletion condition to JSON, with employees and cards as lists of one-key objects.
 */
#include "JSONStruct/Korva/CardDeletion.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(Korva_CardNo, "CardNo") {
    return {
        key("cardNo", &Self::cardNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_EmployeeNoInfo, "EmployeeNo") {
    return {
        key("employeeNo", &Self::employeeNo),
    };
}

// Employees look like [{"employeeNo": "1001"}], while terminalNoList holds bare numbers such as
// [1, 2]. Of the four keys, only operateType is recorded in presentKeys.
PROTOCOL_INBOUND_SCHEMA(Korva_CardInfoDelCond, "CardInfoDelCond") {
    return {
        key("EmployeeNoList", &Self::EmployeeNoList).notRecorded(),
        key("CardNoList", &Self::CardNoList).notRecorded(),
        key("operateType", &Self::operateType),
        key("terminalNoList", &Self::terminalNoList).notRecorded(),
    };
}

}  // namespace protocol
