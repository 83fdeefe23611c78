#pragma once
// Charge-record queries of canteen consumption, their pages with totals, and the record-file imports.
#include "Keel/Error.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct FilterConditionConsumption : IInboundData {
    int pageSize = 0;
    int pageNo = 0;
    bool pageChangeOnly = false;
    std::string filterKeyWord;
    std::string sortRole;
    bool descending = false;
    PROTOCOL_INBOUND_RECORD(FilterConditionConsumption)
};

// "consumerType" is a text here (a number in ChargeRecord).
struct QueryConditionConsumption : IInboundData {
    std::string beginTime;
    std::string endTime;
    std::string employeeName;
    std::string employeeNo;
    int eventType = 0;
    std::string consumerType;
    std::string cardNo;
    std::string deviceGuid;
    std::string organizationGuid;
    PROTOCOL_INBOUND_RECORD(QueryConditionConsumption)
};

struct ChargeRecordsQuery : IInboundData {
    bool isQuery = false;
    std::string sessionID;
    QueryConditionConsumption queryCondition;
    FilterConditionConsumption filterCondition;
    PROTOCOL_INBOUND_RECORD(ChargeRecordsQuery)
};

// One consumption record; amounts are texts.
struct ChargeRecord : IReturnData {
    int index = 0;
    std::string employeeName;
    std::string employeeNo;
    std::string cardNo;
    int eventType = 0;
    int consumerType = 0;
    std::string deviceName;
    int consumTime = 0;
    std::string consumAmount;
    std::string spareAmount;
    int times = 0;
    int remainingTimes = 0;
    std::string pictureUrl;
    std::string tradeDevIP;
    PROTOCOL_RECORD(ChargeRecord)
};

// Totals over the whole query, all texts.
struct ConsumptionStatistics : IReturnData {
    std::string TotalConsumptionAmount;
    std::string TotalRefundAmount;
    std::string TotalErrorCorrectionAmount;
    std::string TotalRechargeAmount;
    std::string CorrectionTimes;
    std::string strConsumptionTimes;
    PROTOCOL_RECORD(ConsumptionStatistics)
};

struct ChargeRecordResponse : IReturnData {
    int total = 0;
    int pageNo = 0;
    int pageSize = 0;
    protocol::ConsumptionStatistics ConsumptionStatistics;
    std::vector<ChargeRecord> chargeRecordList;
    PROTOCOL_RECORD(ChargeRecordResponse)
};

struct ChargeRecordResponseData : IReturnData {
    ChargeRecordResponse chargeRecordResponse;
    PROTOCOL_RECORD(ChargeRecordResponseData)
};

// The GUID of an import job.
struct GuidData : IReturnData {
    std::string guid;
    PROTOCOL_RECORD(GuidData)
};

// One failed row of an import; "index" is a text, "code" the two-number form.
struct ConFailureRecord : IInboundData {
    std::string index;
    Keel::Error::ErrorCode code;
    std::string msg;
    PROTOCOL_INBOUND_RECORD(ConFailureRecord)
};

struct ConPercentData : IReturnData {
    int percent = 0;
    std::vector<ConFailureRecord> failureRecordList;
    PROTOCOL_RECORD(ConPercentData)
};

// One spreadsheet row, read and written with "times" before "dateTime".
// validate: an employee number or, failing that, a card number.
struct ChargeRecordXlsx : IInboundData {
    std::string personnelName;
    std::string employeeNo;
    std::string cardNo;
    std::string consumAmount;
    std::string dateTime;
    int times = 0;
    bool validate(std::string& error) const override;
    PROTOCOL_INBOUND_RECORD(ChargeRecordXlsx)
};

struct ConsumerRecordXlsxList : IInboundData {
    std::vector<ChargeRecordXlsx> consumerRecordList;
    PROTOCOL_INBOUND_RECORD(ConsumerRecordXlsxList)
};

}  // namespace protocol
