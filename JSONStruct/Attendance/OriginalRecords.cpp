/*
 * Maps the queries, replies and synchronisation messages for recorded punches to their JSON keys.
 * A query arrives as an OriRecord with a nested FilterCondition, and its rows go back as
 * OriRecordListRe entries inside OriRecordResult, inside OriRecordResultData. Key lookup ignores
 * letter case, but a reply is written with exactly the spelling and order listed here, so changing
 * either changes the output.
 */
#include "JSONStruct/Attendance/OriginalRecords.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(FilterCondition, "filterCondition") {
    return {
        key("beginDate", &Self::beginDate),
        key("endDate", &Self::endDate),
        key("pageSize", &Self::pageSize),
        key("pageNo", &Self::pageNo),
        key("pageChangeOnly", &Self::pageChangeOnly),
        key("year", &Self::year),
        key("sortRole", &Self::sortRole),
        key("descending", &Self::descending),
        key("datasource", &Self::datasource),
        key("personname", &Self::personname),
        key("jobnumber", &Self::jobnumber),
    };
}

// "name" goes to name_, and "filterCondition" is read as a whole record by its own schema, so
// paging and sorting keys belong inside that object and not beside "startTime".
PROTOCOL_INBOUND_SCHEMA(OriRecord, "oriRecord") {
    return {
        key("departGuid", &Self::departGuid),
        key("personGuid", &Self::personGuid),
        key("vsPersonGuid", &Self::vsPersonGuid),
        key("department", &Self::department),
        key("name", &Self::name_),
        key("jobNumber", &Self::jobNumber),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
        key("limit", &Self::limit),
        key("filterCondition", &Self::filterCondition),
    };
}

PROTOCOL_INBOUND_SCHEMA(OriRecordStatusModify, "oriRecordStatusModify") {
    return {key("oriRecordGuid", &Self::oriRecordGuid), key("authentication", &Self::authentication)};
}

// The keys of one row. "temperatureunit" has a small u, unlike its neighbours, and is written that
// way.
PROTOCOL_REPLY_SCHEMA(OriRecordListRe) {
    return {
        key("oriRecordGuid", &Self::oriRecordGuid),
        key("personGuid", &Self::personGuid),
        key("jobNumber", &Self::jobNumber),
        key("name", &Self::name),
        key("department", &Self::department),
        key("time", &Self::time),
        key("authentication", &Self::authentication),
        key("cardNumber", &Self::cardNumber),
        key("checkPointGuid", &Self::checkPointGuid),
        key("checkPointName", &Self::checkPointName),
        key("authenticationType", &Self::authenticationType),
        key("temperatureValue", &Self::temperatureValue),
        key("temperatureOver", &Self::temperatureOver),
        key("temperatureunit", &Self::temperatureunit),
        key("customName", &Self::customName),
    };
}

PROTOCOL_REPLY_SCHEMA(OriRecordResult) {
    return {key("oriRecordListResult", &Self::oriRecordListResult)};
}

// The paging values sit beside the rows' holder, not in it: the path to a row is
// "oriRecordResult", then "oriRecordListResult", then the array element. Nothing here ties total
// to the number of rows.
PROTOCOL_REPLY_SCHEMA(OriRecordResultData) {
    return {
        key("total", &Self::total),
        key("pageSize", &Self::pageSize),
        key("pageNo", &Self::pageNo),
        key("isAll", &Self::isAll),
        key("oriRecordResult", &Self::oriRecordResult),
    };
}

PROTOCOL_REPLY_SCHEMA(OriRecordCountResultData) {
    return {key("total", &Self::total)};
}

PROTOCOL_INBOUND_SCHEMA(Device, "device") {
    return {key("guid", &Self::guid)};
}

// Each element of "deviceList" is an object with a "guid", not a bare string.
PROTOCOL_INBOUND_SCHEMA(Synchronous, "synchronous") {
    return {
        key("msgGuid", &Self::msgGuid),
        key("type", &Self::type),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
        key("deviceList", &Self::deviceList),
    };
}

// The reply's key is "strMsgGuid" where the request has "msgGuid". These are different keys even
// when case is ignored, so one cannot stand in for the other.
PROTOCOL_REPLY_SCHEMA(SynchronousResult) {
    return {
        key("strMsgGuid", &Self::strMsgGuid),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
        key("state", &Self::state),
        key("RecordCount", &Self::RecordCount),
    };
}

PROTOCOL_REPLY_SCHEMA(SynchronousResultData) {
    return {key("synchronousResult", &Self::synchronousResult)};
}

PROTOCOL_INBOUND_SCHEMA(Personnel, "personnel") {
    return {
        key("id", &Self::id),
        key("name", &Self::name_),
        key("jobnumber", &Self::jobnumber),
    };
}

}  // namespace protocol
