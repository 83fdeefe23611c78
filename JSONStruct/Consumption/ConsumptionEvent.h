#pragma once
// A consumption terminal's transaction, balance-query and transaction-record notifications and the
// client's answers to them. Amounts travel as texts; "diveceID" is the wire spelling.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// The members every notification carries first. "channelID" reads a number as its decimal text.
struct ConsumptionNotificationHeader {
    std::string ipAddress;
    std::string ipv6Address;
    int portNo = 0;
    std::string protocol;
    std::string macAddress;
    std::string channelID;
    std::string dateTime;
    int activePostCount = 0;
    std::string eventType;
    std::string eventState;
    std::string eventDescription;
};

struct ConsumptionEvent : IReturnData {
    std::string minor;
    bool cancel = false;
    int serialNo = 0;
    std::string name;
    std::string employeeNoString;
    std::string cardNo;
    std::string QRCodeType;
    std::string type;
    int refundSerialNo = 0;
    std::string mode_;  // "mode" (the key filter owns the name mode)
    std::string totalPayment;
    std::string refundPayment;
    int times = 0;
    bool localCheck = false;
    PROTOCOL_RECORD(ConsumptionEvent)
};

struct ConsuEventData : IReturnData, ConsumptionNotificationHeader {
    ::protocol::ConsumptionEvent ConsumptionEvent;
    PROTOCOL_RECORD(ConsuEventData)
};

// The answer to a transaction, sent under "ConsumptionEventConfirm".
struct ConsumerTransactionEventConfirm : IInboundData {
    int serialNo = 0;
    std::string result;
    std::string mode_;  // "mode" (the key filter owns the name mode)
    std::string actualPayment;
    std::string balanceBeforeDeduct;
    int times = 0;
    int remainingTimes = 0;
    std::string name_;
    std::string employeeNoString;
    std::string cardNo;
    std::string diveceID;
    PROTOCOL_INBOUND_RECORD(ConsumerTransactionEventConfirm)
};

// "queryType" reads a number as its decimal text, as "channelID" does.
struct ConsumptionQuery : IReturnData {
    std::string queryUUID;
    std::string employeeNo;
    std::string cardNo;
    std::string queryType;
    PROTOCOL_RECORD(ConsumptionQuery)
};

struct ConsumptionQueryData : IReturnData, ConsumptionNotificationHeader {
    ::protocol::ConsumptionQuery ConsumptionQuery;
    PROTOCOL_RECORD(ConsumptionQueryData)
};

// The answer to a balance query, sent as its own object.
struct LocalQueryResultData : IReturnData {
    std::string queryUUID;
    std::string queryResult;
    std::string name;
    std::string employeeNo;
    std::string balance;
    int remainingTimes = 0;
    std::string diveceID;
    PROTOCOL_RECORD(LocalQueryResultData)
};

struct RecordImage : IReturnData {
    std::string resourcesContentType;
    std::string resourcesContent;
    PROTOCOL_RECORD(RecordImage)
};

struct TransactionRecordEvent : IReturnData {
    std::string remoteHostAddr;
    int serialNo = 0;
    int frontSerialNo = 0;
    std::string name;
    std::string employeeNoString;
    std::string cardNo;
    std::string modeType;
    bool localCheck = false;
    std::string type;
    int refundSerialNo = 0;
    std::string verifyMode;
    std::string mode_;  // "mode" (the key filter owns the name mode)
    std::string totalPayment;
    std::string refundPayment;
    std::string actualPayment;
    std::string balanceAfterDeduct;
    int times = 0;
    int remainingTimes = 0;
    protocol::RecordImage RecordImage;
    std::string paymentMethod;
    std::string paymentOrderNo;
    PROTOCOL_RECORD(TransactionRecordEvent)
};

struct ConsRecordsData : IReturnData, ConsumptionNotificationHeader {
    ::protocol::TransactionRecordEvent TransactionRecordEvent;
    int picturesNumber = 0;
    PROTOCOL_RECORD(ConsRecordsData)
};

// The answer to a transaction record, sent under "TransactionRecordEventConfirm".
struct ConsumerRecordEventConfirm : IInboundData {
    int serialNo = 0;
    std::string result;
    std::string diveceID;
    PROTOCOL_INBOUND_RECORD(ConsumerRecordEventConfirm)
};

}  // namespace protocol
