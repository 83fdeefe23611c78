/*
 * Binds recharge and consumption-check records to their JSON keys. A ChargeParam request holds a
 * list of Charge entries, and the results come back through two layers: {"chargeResponsed":
 * {"chargeResultList": []}}. Keys are written in table order, which for Charge and ChargeResult is
 * not the member order of the struct.
 */
#include "JSONStruct/Personnel/Charge.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

PROTOCOL_INBOUND_SCHEMA(Charge, "charge") {
    return {
        key("guid", &Self::guid),
        key("employeeNo", &Self::employeeNo),
        key("amount", &Self::amount),
        key("chargeType", &Self::chargeType),
        key("times", &Self::times),
        key("index", &Self::index),
        key("online", &Self::online),
    };
}

PROTOCOL_INBOUND_SCHEMA(ChargeParam, "chargeParam") { return {key("chargeList", &Self::chargeList)}; }

// Both guid and index also exist in Charge, which lets a result be paired with its entry.
PROTOCOL_REPLY_SCHEMA(ChargeResult) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("no", &Self::no),
        key("code", &Self::code),
        key("index", &Self::index),
        key("SpareAmount", &Self::SpareAmount),
        key("remainingTimes", &Self::remainingTimes),
    };
}

PROTOCOL_REPLY_SCHEMA(ChargeResponsed) { return {key("chargeResultList", &Self::chargeResultList)}; }

PROTOCOL_REPLY_SCHEMA(ChargeResponsedData) { return {key("chargeResponsed", &Self::chargeResponsed)}; }

// The member is mode_, but the key stays "mode".
PROTOCOL_INBOUND_SCHEMA(ConsumptionCheck, "consumptionCheck") {
    return {
        key("employeeNo", &Self::employeeNo),
        key("consumptionAmount", &Self::consumptionAmount),
        key("consumptionTimes", &Self::consumptionTimes),
        key("checkType", &Self::checkType),
        key("mode", &Self::mode_),
    };
}

// A response nobody has filled in reads as isCheck false with balance "0", not an empty text,
// because of the struct's defaults.
PROTOCOL_REPLY_SCHEMA(ConsumptionCheckResponse) {
    return {
        key("isCheck", &Self::isCheck),
        key("result", &Self::result),
        key("balance", &Self::balance),
        key("remainingTimes", &Self::remainingTimes),
    };
}

PROTOCOL_REPLY_SCHEMA(ConsumptionCheckResponseData) {
    return {key("consumptionCheckResponse", &Self::consumptionCheckResponse)};
}

}  // namespace personnelcommon
}  // namespace protocol
