/*
 * Declares plain data records in two layers. A bare document carries the payment or refund data,
 * and a wrapper inherits an event header and holds one bare document as a member. The serialNo is
 * common to the bare documents and the answers, so it can link a request, its query and the
 * result. Templates bind many of these members by name, so a rename has to be made in all records
 * that share a template.
 */
#pragma once
// A consumption terminal's top-up and log-off refund documents, bare and under the terminal's event
// header, and the client's answers. Amounts are texts; "diveceID" and "rechange" are wire spellings.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// The terminal's event header without the MAC address (the log-off refund request has none).
struct TerminalEventHeaderNoMac {
    std::string ipAddress;
    std::string ipv6Address;
    int portNo = 0;
    std::string protocol;
    int channelID = 0;
    std::string dateTime;
    int activePostCount = 0;
    std::string eventType;
    std::string eventState;
    std::string eventDescription;
};

// Deriving from this type is what makes withEventHeader write "macAddress"; declaring such a
// member in a record with the other base would not.
struct TerminalEventHeader : TerminalEventHeaderNoMac {
    std::string macAddress;
};

// The last five members are the ones payerKeys binds, so they must keep the names used in
// LogOffRefundRequest.
struct TopUpRequest : IInboundData {
    int serialNo = 0;
    std::string topUpType;
    // Being text, an amount such as "12.50" keeps its digits as sent, with no rounding.
    std::string topUpPayment;
    std::string name_;
    std::string authenticationMode;
    std::string employeeNo;
    std::string cardNo;
    std::string QRCode;
    PROTOCOL_INBOUND_RECORD(TopUpRequest)
};

// The header is a plain second base, so its fields are direct members of the wrapper and are set
// on it, not on topUpRequest.
struct ConsuTopUpRequest : IInboundData, TerminalEventHeader {
    ::protocol::TopUpRequest topUpRequest;
    PROTOCOL_INBOUND_RECORD(ConsuTopUpRequest)
};

// Has an order number where the request has the authentication mode, card and QR code.
struct TopUpEvent : IInboundData {
    int serialNo = 0;
    std::string name_;
    std::string employeeNo;
    std::string topUpPayment;
    std::string paymentOrderNo;
    PROTOCOL_INBOUND_RECORD(TopUpEvent)
};

struct ConsuTopUpEvent : IInboundData, TerminalEventHeader {
    ::protocol::TopUpEvent topUpEvent;
    PROTOCOL_INBOUND_RECORD(ConsuTopUpEvent)
};

struct TopUpStatusQuery : IInboundData {
    // Starts at 0, so a query that was not filled in carries the number 0.
    int serialNo = 0;
    PROTOCOL_INBOUND_RECORD(TopUpStatusQuery)
};

struct ConsuTopUpQuery : IInboundData, TerminalEventHeader {
    ::protocol::TopUpStatusQuery topUpStatusQuery;
    PROTOCOL_INBOUND_RECORD(ConsuTopUpQuery)
};

// Has the payer fields of TopUpRequest but neither type nor amount; a balance appears in
// LogOffRefundStatusResult.
struct LogOffRefundRequest : IInboundData {
    int serialNo = 0;
    std::string name_;
    std::string authenticationMode;
    std::string employeeNo;
    std::string cardNo;
    std::string QRCode;
    PROTOCOL_INBOUND_RECORD(LogOffRefundRequest)
};

// The one wrapped document without "macAddress".
struct ConsulogOffRefundRequest : IInboundData, TerminalEventHeaderNoMac {
    ::protocol::LogOffRefundRequest logOffRefundRequest;
    PROTOCOL_INBOUND_RECORD(ConsulogOffRefundRequest)
};

struct LogOffRefundStatusQuery : IInboundData {
    int serialNo = 0;
    PROTOCOL_INBOUND_RECORD(LogOffRefundStatusQuery)
};

// Uses the header with the MAC address, although the refund request it belongs with does not.
struct ConsulogOffRefundStatusQuery : IInboundData, TerminalEventHeader {
    ::protocol::LogOffRefundStatusQuery logOffRefundStatusQuery;
    PROTOCOL_INBOUND_RECORD(ConsulogOffRefundStatusQuery)
};

// ---- answers ----

struct RequestConfirm : IInboundData {
    int serialNo = 0;
    // A text, so no fixed set of values is enforced here.
    std::string confirmStatus;
    std::string reason;
    std::string diveceID;
    PROTOCOL_INBOUND_RECORD(RequestConfirm)
};

// The members from employeeNo to reason are bound by outcomeKeys and must keep their names in all
// three top-up answers.
struct TopUpStatusResult : IInboundData {
    int serialNo = 0;
    std::string queryStatus;
    std::string employeeNo;
    std::string topUpPayment;
    std::string topUpBalance;
    std::string reason;
    std::string diveceID;
    PROTOCOL_INBOUND_RECORD(TopUpStatusResult)
};

// Holds the same fields as TopUpStatusResult, with confirmStatus in place of queryStatus.
struct TopUpStatusConfirm : IInboundData {
    int serialNo = 0;
    std::string confirmStatus;
    std::string employeeNo;
    std::string topUpPayment;
    std::string topUpBalance;
    std::string reason;
    std::string diveceID;
    PROTOCOL_INBOUND_RECORD(TopUpStatusConfirm)
};

struct LogOffRefundStatusResult : IInboundData {
    int serialNo = 0;
    std::string queryStatus;
    std::string employeeNo;
    // One text here, where the top-up answers have a payment and a balance.
    std::string balance;
    std::string reason;
    PROTOCOL_INBOUND_RECORD(LogOffRefundStatusResult)
};

// The top-up confirmation as the platform receives it.
struct TopUpStatusConfirmResult : IInboundData {
    int serialNo = 0;
    std::string confirmStatus;
    std::string employeeNo;
    std::string topUpPayment;
    std::string topUpBalance;
    std::string reason;
    // Separate from diveceID below: both have their own key and neither is filled from the other
    // here.
    std::string deviceGuid;
    // An integer, unlike the amounts, which are texts.
    int rechange = 0;
    std::string diveceID;
    PROTOCOL_INBOUND_RECORD(TopUpStatusConfirmResult)
};

}  // namespace protocol
