/*
 * Binds the resource usage, interface result and set operation records to their JSON keys.
 * ReturnRst nests a list of InterfaceResult, so the element schema also shapes what appears under
 * "InterfaceResultList".
 */
#include "JSONStruct/AccessControlParameters/SmallAccessRecords.h"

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
