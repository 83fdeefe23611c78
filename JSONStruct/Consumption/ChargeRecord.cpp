/*
 * Maps charge-record queries, result pages and spreadsheet imports to JSON keys, and checks one
 * imported row. A query joins a search condition with a paging filter whose keys come from a
 * shared table; the reply wraps a page that carries totals beside its record list. For imports,
 * rows are grouped under "consumerRecordList", and progress is a percentage with the failed rows.
 */
#include "JSONStruct/Consumption/ChargeRecord.h"

#include "JSONStruct/Framework/FilterKeyTables.h"
#include "Protocol/JSONStruct/Schema.h"
#include "Protocol/JSONStruct/Validators.h"

namespace protocol {

// The keys come from filterkeys::keyword, so a change there reaches this filter and any other
// record built from it.
PROTOCOL_INBOUND_SCHEMA(FilterConditionConsumption, "filterCondition") {
    return Schema(filterkeys::keyword<Self>());
}

PROTOCOL_INBOUND_SCHEMA(QueryConditionConsumption, "queryCondition") {
    return {
        key("beginTime", &Self::beginTime),
        key("endTime", &Self::endTime),
        key("employeeName", &Self::employeeName),
        key("employeeNo", &Self::employeeNo),
        key("eventType", &Self::eventType),
        key("consumerType", &Self::consumerType),
        key("cardNo", &Self::cardNo),
        key("deviceGuid", &Self::deviceGuid),
        key("organizationGuid", &Self::organizationGuid),
    };
}

// sessionID sits beside the two nested conditions, not inside either of them.
PROTOCOL_INBOUND_SCHEMA(ChargeRecordsQuery, "chargeRecordsQuery") {
    return {
        key("isQuery", &Self::isQuery),
        key("sessionID", &Self::sessionID),
        key("queryCondition", &Self::queryCondition),
        key("filterCondition", &Self::filterCondition),
    };
}

// consumTime is a number here, while the query's beginTime and endTime and an imported row's
// dateTime are texts.
PROTOCOL_REPLY_SCHEMA(ChargeRecord) {
    return {
        key("index", &Self::index),
        key("employeeName", &Self::employeeName),
        key("employeeNo", &Self::employeeNo),
        key("cardNo", &Self::cardNo),
        key("eventType", &Self::eventType),
        key("consumerType", &Self::consumerType),
        key("deviceName", &Self::deviceName),
        key("consumTime", &Self::consumTime),
        key("consumAmount", &Self::consumAmount),
        key("spareAmount", &Self::spareAmount),
        key("times", &Self::times),
        key("remainingTimes", &Self::remainingTimes),
        key("pictureUrl", &Self::pictureUrl),
        key("tradeDevIP", &Self::tradeDevIP),
    };
}

PROTOCOL_REPLY_SCHEMA(ConsumptionStatistics) {
    return {
        key("TotalConsumptionAmount", &Self::TotalConsumptionAmount),
        key("TotalRefundAmount", &Self::TotalRefundAmount),
        key("TotalErrorCorrectionAmount", &Self::TotalErrorCorrectionAmount),
        key("TotalRechargeAmount", &Self::TotalRechargeAmount),
        key("CorrectionTimes", &Self::CorrectionTimes),
        key("strConsumptionTimes", &Self::strConsumptionTimes),
    };
}

// Self::ConsumptionStatistics names the member, not the type of the same name, and the key keeps
// its capital.
PROTOCOL_REPLY_SCHEMA(ChargeRecordResponse) {
    return {
        key("total", &Self::total),
        key("pageNo", &Self::pageNo),
        key("pageSize", &Self::pageSize),
        key("ConsumptionStatistics", &Self::ConsumptionStatistics),
        key("chargeRecordList", &Self::chargeRecordList),
    };
}

PROTOCOL_REPLY_SCHEMA(ChargeRecordResponseData) { return {key("chargeRecordResponse", &Self::chargeRecordResponse)}; }

PROTOCOL_REPLY_SCHEMA(GuidData) { return {key("guid", &Self::guid)}; }

PROTOCOL_INBOUND_SCHEMA(ConFailureRecord, "ConFailureRecord") {
    return {key("index", &Self::index), key("code", &Self::code), key("msg", &Self::msg)};
}

// failureRecordList reuses the inbound ConFailureRecord inside a reply, so its index is text,
// unlike the numeric index of ChargeRecord.
PROTOCOL_REPLY_SCHEMA(ConPercentData) {
    return {key("percent", &Self::percent), key("failureRecordList", &Self::failureRecordList)};
}

PROTOCOL_INBOUND_SCHEMA(ChargeRecordXlsx, "chargeRecordXlsx") {
    return {
        key("personnelName", &Self::personnelName),
        key("employeeNo", &Self::employeeNo),
        key("cardNo", &Self::cardNo),
        key("consumAmount", &Self::consumAmount),
        key("times", &Self::times),
        key("dateTime", &Self::dateTime),
    };
}

PROTOCOL_INBOUND_SCHEMA(ConsumerRecordXlsxList, "consumerRecordXlsxList") {
    return {key("consumerRecordList", &Self::consumerRecordList)};
}

bool ChargeRecordXlsx::validate(std::string& error) const {
    // Either number is enough, so a filled employeeNo ends the check with success. With employeeNo
    // empty and cardNo "55" the second check decides and passes; with both empty it fails.
    if (checkNotEmpty(error, "employeeNo", employeeNo)) return true;
    return checkNotEmpty(error, "cardNo", cardNo);
}

}  // namespace protocol
