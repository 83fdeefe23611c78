/*
 * Binds the fields of the consumption records to their JSON keys, one schema per record. The three
 * notification wrappers pass their own keys to withHeader, which puts the shared header keys in
 * front, so the header's layout is settled in one place. ConsumptionEvent, ConsumptionQuery and
 * TransactionRecordEvent describe the objects nested in those wrappers. The two confirm schemas
 * also name the document they are printed under, while the balance-query answer gives no such
 * name. Fields that may arrive as a number or a text share one reader and writer pair.
 */
#include "JSONStruct/Consumption/ConsumptionEvent.h"

#include <cjson/cJSON.h>

#include "JSONStruct/Korva/NotificationKeyTables.h"

namespace protocol {

namespace {
// A text member that a terminal may send as a number: a number gives the decimal text of its
// integer value, a string its text; any other value leaves the member as it was.
void readNumberOrText(std::string& member, const cJSON* item) {
    // Both cJSON type checks are false for a null item, so an absent value takes neither branch
    // and the member keeps its content.
    if (cJSON_IsNumber(item)) {
        member = std::to_string(schema::intValueOf(item));
    } else if (cJSON_IsString(item)) {
        // A string item without text empties the member; assigning a null char pointer to a
        // std::string would be undefined behaviour.
        member = item->valuestring != nullptr ? item->valuestring : "";
    }
}

// The value goes out as a JSON string even if it came in as a number: 3 is read as "3" and written
// as "3" in quotes. cJSON_CreateString copies the text, so the item does not depend on the member
// afterwards, and c_str() ends the text at the first embedded zero byte.
cJSON* writeText(const std::string& member) { return cJSON_CreateString(member.c_str()); }

// The header's keys, then the record's own.
template <class R>
schema::Schema withHeader(std::initializer_list<schema::Field> own) {
    using D = schema::Def<R>;
    // The join order sets the field order: the address keys, macAddress and channelID, the event
    // keys, then the record's own. R must have the header's members, which the wrappers inherit
    // from ConsumptionNotificationHeader, so a new header key added here reaches all three of
    // them.
    return schema::Schema(schema::join({notificationkeys::address<R>(),
                                        {D::key("macAddress", &R::macAddress),
                                         D::custom("channelID", &R::channelID, &readNumberOrText, &writeText)},
                                        notificationkeys::event<R>(),
                                        own}));
}
}  // namespace

PROTOCOL_REPLY_SCHEMA(ConsumptionEvent) {
    return {
        key("minor", &Self::minor),
        key("cancel", &Self::cancel),
        key("serialNo", &Self::serialNo),
        key("name", &Self::name),
        key("employeeNoString", &Self::employeeNoString),
        key("cardNo", &Self::cardNo),
        key("QRCodeType", &Self::QRCodeType),
        key("type", &Self::type),
        key("refundSerialNo", &Self::refundSerialNo),
        key("mode", &Self::mode_),
        key("totalPayment", &Self::totalPayment),
        key("refundPayment", &Self::refundPayment),
        key("times", &Self::times),
        key("localCheck", &Self::localCheck),
    };
}

PROTOCOL_REPLY_SCHEMA(ConsuEventData) {
    return withHeader<Self>({key("ConsumptionEvent", &Self::ConsumptionEvent)});
}

// The wire names are the literals, not the field names: "mode" is bound to mode_ and "name" to
// name_. Renaming a field must leave its literal as it is.
PROTOCOL_INBOUND_SCHEMA(ConsumerTransactionEventConfirm, "ConsumptionEventConfirm") {
    return {
        key("serialNo", &Self::serialNo),
        key("result", &Self::result),
        key("mode", &Self::mode_),
        key("actualPayment", &Self::actualPayment),
        key("balanceBeforeDeduct", &Self::balanceBeforeDeduct),
        key("times", &Self::times),
        key("remainingTimes", &Self::remainingTimes),
        key("name", &Self::name_),
        key("employeeNoString", &Self::employeeNoString),
        key("cardNo", &Self::cardNo),
        key("diveceID", &Self::diveceID),
    };
}

// queryType needs the custom pair because a plain text key would not say how to take a number; 1
// and "1" both end up as the text "1".
PROTOCOL_REPLY_SCHEMA(ConsumptionQuery) {
    return {
        key("queryUUID", &Self::queryUUID),
        key("employeeNo", &Self::employeeNo),
        key("cardNo", &Self::cardNo),
        custom("queryType", &Self::queryType, &readNumberOrText, &writeText),
    };
}

PROTOCOL_REPLY_SCHEMA(ConsumptionQueryData) {
    return withHeader<Self>({key("ConsumptionQuery", &Self::ConsumptionQuery)});
}

PROTOCOL_REPLY_SCHEMA(LocalQueryResultData) {
    return {
        key("queryUUID", &Self::queryUUID),
        key("queryResult", &Self::queryResult),
        key("name", &Self::name),
        key("employeeNo", &Self::employeeNo),
        key("balance", &Self::balance),
        key("remainingTimes", &Self::remainingTimes),
        key("diveceID", &Self::diveceID),
    };
}

PROTOCOL_REPLY_SCHEMA(RecordImage) {
    return {key("resourcesContentType", &Self::resourcesContentType), key("resourcesContent", &Self::resourcesContent)};
}

PROTOCOL_REPLY_SCHEMA(TransactionRecordEvent) {
    return {
        key("remoteHostAddr", &Self::remoteHostAddr),
        key("serialNo", &Self::serialNo),
        key("frontSerialNo", &Self::frontSerialNo),
        key("name", &Self::name),
        key("employeeNoString", &Self::employeeNoString),
        key("cardNo", &Self::cardNo),
        key("modeType", &Self::modeType),
        key("localCheck", &Self::localCheck),
        key("type", &Self::type),
        key("refundSerialNo", &Self::refundSerialNo),
        key("verifyMode", &Self::verifyMode),
        key("mode", &Self::mode_),
        key("totalPayment", &Self::totalPayment),
        key("refundPayment", &Self::refundPayment),
        key("actualPayment", &Self::actualPayment),
        key("balanceAfterDeduct", &Self::balanceAfterDeduct),
        key("times", &Self::times),
        key("remainingTimes", &Self::remainingTimes),
        key("RecordImage", &Self::RecordImage),
        key("paymentMethod", &Self::paymentMethod),
        key("paymentOrderNo", &Self::paymentOrderNo),
    };
}

// picturesNumber stands beside the nested TransactionRecordEvent object, not inside it, although
// the picture itself is the RecordImage within that object.
PROTOCOL_REPLY_SCHEMA(ConsRecordsData) {
    return withHeader<Self>(
        {key("TransactionRecordEvent", &Self::TransactionRecordEvent), key("picturesNumber", &Self::picturesNumber)});
}

PROTOCOL_INBOUND_SCHEMA(ConsumerRecordEventConfirm, "TransactionRecordEventConfirm") {
    return {key("serialNo", &Self::serialNo), key("result", &Self::result), key("diveceID", &Self::diveceID)};
}

}  // namespace protocol
