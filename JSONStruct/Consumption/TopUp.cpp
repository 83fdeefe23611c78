/*
 * Builds the top-up and refund documents from shared runs of keys. A bare document joins its own
 * keys with the payer or outcome run, and a wrapped one puts the terminal's event header in front
 * of one nested bare document. The helpers bind by member name, so a record can use them by having
 * the right members, without a common base; "macAddress" alone depends on inheritance.
 */
#include "JSONStruct/Consumption/TopUp.h"

#include <type_traits>

#include "JSONStruct/Korva/NotificationKeyTables.h"

namespace protocol {

namespace {
// The event header's keys ("macAddress" where the record has it), then the record's own.
template <class R>
schema::Schema withEventHeader(std::initializer_list<schema::Field> own) {
    using D = schema::Def<R>;
    // A growing vector is used because the number of keys depends on R. The address keys go in
    // first.
    std::vector<schema::Field> fields = notificationkeys::address<R>();
    // The branch must be dropped at compile time: ConsulogOffRefundRequest has no macAddress
    // member, so with an ordinary if this template would not compile for it.
    if constexpr (std::is_base_of<TerminalEventHeader, R>::value) {
        fields.push_back(D::key("macAddress", &R::macAddress));
    }
    // The resulting order is address, "macAddress" if present, "channelID", event keys, then the
    // record's own.
    fields.push_back(D::key("channelID", &R::channelID));
    for (const schema::Field& f : notificationkeys::event<R>()) fields.push_back(f);
    // The elements of an initializer_list are const, so they are copied, not moved.
    fields.insert(fields.end(), own.begin(), own.end());
    return schema::Schema(std::move(fields));
}

// For the two status queries, which carry nothing but the serial number.
template <class R>
schema::Schema serialOnly() {
    return {schema::Def<R>::key("serialNo", &R::serialNo)};
}

// Who pays and how they authenticate: "name" to "QRCode".
template <class R>
std::vector<schema::Field> payerKeys() {
    using D = schema::Def<R>;
    // R needs all five members. TopUpEvent has just name_ and employeeNo of them, so it lists its
    // keys itself.
    return {
        D::key("name", &R::name_),
        D::key("authenticationMode", &R::authenticationMode),
        D::key("employeeNo", &R::employeeNo),
        D::key("cardNo", &R::cardNo),
        D::key("QRCode", &R::QRCode),
    };
}

// A top-up's outcome: "employeeNo" to "reason".
template <class R>
std::vector<schema::Field> outcomeKeys() {
    using D = schema::Def<R>;
    // LogOffRefundStatusResult cannot use this run, as it has a single balance in place of
    // topUpPayment and topUpBalance.
    return {
        D::key("employeeNo", &R::employeeNo),
        D::key("topUpPayment", &R::topUpPayment),
        D::key("topUpBalance", &R::topUpBalance),
        D::key("reason", &R::reason),
    };
}

using schema::join;
}  // namespace

PROTOCOL_INBOUND_SCHEMA(TopUpRequest, "topUpRequest") {
    // The groups are put one after the other: three keys of its own and five of the payer make
    // eight, from "serialNo" to "QRCode".
    return Schema(join({
        {
            key("serialNo", &Self::serialNo),
            key("topUpType", &Self::topUpType),
            key("topUpPayment", &Self::topUpPayment),
        },
        payerKeys<Self>(),
    }));
}

// The header keys and "topUpRequest" stand side by side at one level; the request's own keys are
// inside "topUpRequest".
PROTOCOL_INBOUND_SCHEMA(ConsuTopUpRequest, "ConsuTopUpRequest") {
    return withEventHeader<Self>({key("topUpRequest", &Self::topUpRequest)});
}

PROTOCOL_INBOUND_SCHEMA(TopUpEvent, "topUpEvent") {
    return {
        key("serialNo", &Self::serialNo),
        key("name", &Self::name_),
        key("employeeNo", &Self::employeeNo),
        key("topUpPayment", &Self::topUpPayment),
        key("paymentOrderNo", &Self::paymentOrderNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(ConsuTopUpEvent, "ConsuTopUpEvent") {
    return withEventHeader<Self>({key("topUpEvent", &Self::topUpEvent)});
}

PROTOCOL_INBOUND_SCHEMA(TopUpStatusQuery, "topUpStatusQuery") { return serialOnly<Self>(); }

PROTOCOL_INBOUND_SCHEMA(ConsuTopUpQuery, "ConsuTopUpQuery") {
    return withEventHeader<Self>({key("topUpStatusQuery", &Self::topUpStatusQuery)});
}

PROTOCOL_INBOUND_SCHEMA(LogOffRefundRequest, "logOffRefundRequest") {
    // Six keys and no amount: the refund request says who asks, not how much.
    return Schema(join({{key("serialNo", &Self::serialNo)}, payerKeys<Self>()}));
}

PROTOCOL_INBOUND_SCHEMA(ConsulogOffRefundRequest, "ConsulogOffRefundRequest") {
    return withEventHeader<Self>({key("logOffRefundRequest", &Self::logOffRefundRequest)});
}

PROTOCOL_INBOUND_SCHEMA(LogOffRefundStatusQuery, "logOffRefundStatusQuery") { return serialOnly<Self>(); }

PROTOCOL_INBOUND_SCHEMA(ConsulogOffRefundStatusQuery, "ConsulogOffRefundStatusQuery") {
    return withEventHeader<Self>({key("logOffRefundStatusQuery", &Self::logOffRefundStatusQuery)});
}

PROTOCOL_INBOUND_SCHEMA(RequestConfirm, "requestConfirm") {
    return {
        key("serialNo", &Self::serialNo),
        key("confirmStatus", &Self::confirmStatus),
        key("reason", &Self::reason),
        key("diveceID", &Self::diveceID),
    };
}

// The outcome run sits in the middle, giving seven keys: "serialNo", "queryStatus", the four of
// the outcome, and "diveceID".
PROTOCOL_INBOUND_SCHEMA(TopUpStatusResult, "topUpStatusResult") {
    return Schema(join({
        {key("serialNo", &Self::serialNo), key("queryStatus", &Self::queryStatus)},
        outcomeKeys<Self>(),
        {key("diveceID", &Self::diveceID)},
    }));
}

// Differs from TopUpStatusResult in one key of the seven, "confirmStatus" in place of
// "queryStatus", so the two are not interchangeable.
PROTOCOL_INBOUND_SCHEMA(TopUpStatusConfirm, "topUpStatusConfirm") {
    return Schema(join({
        {key("serialNo", &Self::serialNo), key("confirmStatus", &Self::confirmStatus)},
        outcomeKeys<Self>(),
        {key("diveceID", &Self::diveceID)},
    }));
}

// This root starts with a capital letter, unlike "logOffRefundStatusQuery", and has to be kept as
// it is for the wire.
PROTOCOL_INBOUND_SCHEMA(LogOffRefundStatusResult, "LogOffRefundStatusResult") {
    return {
        key("serialNo", &Self::serialNo),
        key("queryStatus", &Self::queryStatus),
        key("employeeNo", &Self::employeeNo),
        key("balance", &Self::balance),
        key("reason", &Self::reason),
    };
}

// Extends the keys of TopUpStatusConfirm with "deviceGuid" and "rechange", placed before
// "diveceID", which makes nine.
PROTOCOL_INBOUND_SCHEMA(TopUpStatusConfirmResult, "TopUpStatusConfirmResult") {
    return Schema(join({
        {key("serialNo", &Self::serialNo), key("confirmStatus", &Self::confirmStatus)},
        outcomeKeys<Self>(),
        {
            key("deviceGuid", &Self::deviceGuid),
            key("rechange", &Self::rechange),
            key("diveceID", &Self::diveceID),
        },
    }));
}

}  // namespace protocol
