/*
 * Binds the key names of Wiegand rules and of the replies that report how a setting went.
 * WiegandModifyParam serves both directions: it is a request, and its schema also describes the
 * elements of the list in WiegandQueryResultListData, so a key changed there changes the query
 * reply as well.
 */
#include "JSONStruct/AccessController/Wiegand.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(OutRule, "outRule") {
    return {
        key("outType", &Self::outType),
        key("beginBit", &Self::beginBit),
        key("length", &Self::length),
        key("decimalLength", &Self::decimalLength),
    };
}

// The member name_ is bound to the plain key "name". Both list keys, of devices and of output
// rules, are marked notRecorded().
PROTOCOL_INBOUND_SCHEMA(WiegandModifyParam, "wiegandModifyParam") {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name_),
        key("enabled", &Self::enabled),
        key("newRule", &Self::newRule),
        key("totalLength", &Self::totalLength),
        key("checkType", &Self::checkType),
        key("oddBeginBit", &Self::oddBeginBit),
        key("oddLength", &Self::oddLength),
        key("evenBeginBit", &Self::evenBeginBit),
        key("evenLength", &Self::evenLength),
        key("xorBeginBit", &Self::xorBeginBit),
        key("xorPerLength", &Self::xorPerLength),
        key("xorTotalLength", &Self::xorTotalLength),
        key("deviceGuidList", &Self::deviceGuidList).notRecorded(),
        key("outRuleList", &Self::outRuleList).notRecorded(),
    };
}

PROTOCOL_REPLY_SCHEMA(WiegandQueryResultListData) {
    return {key("wiegandQueryResultList", &Self::wiegandQueryResultList).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(OperationResult) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(OperationResultListData) { return {key("operationResultList", &Self::operationResultList)}; }

// Only bSuccess sets its own way of reading a boolean: with BoolRead::NonZero a value of 2 gives
// true and 0 gives false. The two codes are bound as they are.
PROTOCOL_REPLY_SCHEMA(MultiAntiBackReturn) {
    return {
        key("firstCode", &Self::firstCode),
        key("secondCode", &Self::secondCode),
        key("bSuccess", &Self::bSuccess).bools(BoolRead::NonZero),
    };
}

}  // namespace protocol
