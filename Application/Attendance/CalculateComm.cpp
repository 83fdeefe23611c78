/*
 * Starts calculations, asks for their status and reads result pages. The first two leave decoding
 * to the request class, while the result query fetches the raw reply text and walks it with
 * RapidJSON, checking the shape on the way down and turning each array element into a row. Wrong
 * or absent fields inside a row become empty texts or zeros, whereas a wrong outer structure fails
 * the call.
 */
#include "Application/Attendance/CalculateComm.h"

#include <rapidjson/document.h>

#include "Application/Core/ServiceRequest.h"
#include "Protocol/JSONStruct/Schema.h"

namespace svcbridge {

namespace {
// Both timeouts are in milliseconds: 300000 is five minutes and 1800000 is thirty.
constexpr int kManualTimeout = 300000;
constexpr int kQueryTimeout = 1800000;

using Value = rapidjson::Value;

// The member named exactly `name` when `object` is an object holding it, else null.
const Value* member(const Value& object, const char* name) {
    // RapidJSON's `FindMember` requires an object, so this test must come first; it also lets
    // callers pass any value.
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() ? &found->value : nullptr;
}

// A string member's text up to its first NUL; any other value, or none, gives an empty text.
std::string text(const Value& object, const char* name) {
    const Value* value = member(object, name);
    return value != nullptr && value->IsString() ? std::string(value->GetString()) : std::string();
}

// An int member by the records' rule: numbers truncated and saturated, true 1, anything else 0.
int number(const Value& object, const char* name) {
    const Value* value = member(object, name);
    if (value == nullptr) return 0;
    // `GetDouble` accepts every JSON number, integer or fractional, so one conversion serves them
    // all: 7.9 gives 7. A number sent as a string, such as "12", is not a number here and gives 0.
    if (value->IsNumber()) return protocol::schema::saturateToInt(value->GetDouble());
    return value->IsTrue() ? 1 : 0;
}

// Copies one array element into a record. The keys, including spellings such as "restDuartion",
// must match the reply letter for letter, because a key that is not found silently yields an empty
// text or 0 instead of an error.
protocol::StatisticsCalc readRow(const Value& row) {
    protocol::StatisticsCalc r;
    // An element that is not an object still yields a default record, so the list keeps the length
    // and order of the array.
    if (!row.IsObject()) return r;
    r.personnelID = text(row, "personnelID");
    r.personnelCode = text(row, "personnelCode");
    r.personnelName = text(row, "personnelName");
    r.orgName = text(row, "orgName");
    r.attendenceDate = text(row, "attendenceDate");
    r.shiftName = text(row, "shiftName");
    r.periodID = text(row, "periodID");
    r.periodName = text(row, "periodName");
    r.startWorkStatus = text(row, "startWorkStatus");
    r.endWorkStatus = text(row, "endWorkStatus");
    r.lateDuration = number(row, "lateDuration");
    r.earlyDuration = number(row, "earlyDuration");
    r.attendanceDuration = number(row, "attendanceDuration");
    r.absenceDuration = number(row, "absenceDuration");
    r.workDuration = number(row, "workDuration");
    r.restDuartion = number(row, "restDuartion");
    r.vocationName = text(row, "vocationName");
    r.vocationSubID = text(row, "vocationSubID");
    r.vocationDuartion = number(row, "vocationDuartion");
    r.level1Duartion = number(row, "level1Duartion");
    r.level2Duartion = number(row, "level2Duartion");
    r.level3Duartion = number(row, "level3Duartion");
    r.detail = text(row, "detail");
    return r;
}
}  // namespace

bool CalculateComm::manualCalculate(protocol::ManualResultData& result, const protocol::ManualCalcCondition& condition) {
    return ServiceRequest("/vireo/v1/attendance/calculation/manual", kMethodGet)
        .body(condition)
        .timeout(kManualTimeout)
        .fetch(result);
}

bool CalculateComm::queryCalculate(protocol::StatisticsCalcDataData& result,
                                   const protocol::StatisticsCalcCondition& condition) {
    // The text is parsed only if the fetch succeeded; `&&` skips the parser otherwise, and
    // `result` stays as it was.
    std::string body;
    return ServiceRequest("/vireo/v1/attendance/statistics/calculation", kMethodGet)
               .body(condition)
               .timeout(kQueryTimeout)
               .fetchBody(body) &&
           ParseRapidJson(result, body);
}

bool CalculateComm::queryCalculateStatus(protocol::CalculateStatusData& result) {
    return ServiceRequest("/vireo/v1/attendance/calculate/status", kMethodGet).fetch(result);
}

bool CalculateComm::ParseRapidJson(protocol::StatisticsCalcDataData& result, const std::string& body) {
    rapidjson::Document document;
    // The same grammar as the default parse, without a stack frame per nesting level, so that a reply
    // nested deeply cannot exhaust the caller's stack.
    document.Parse<rapidjson::kParseIterativeFlag>(body.c_str());
    // An empty body is a parse error too and ends here.
    if (document.HasParseError()) return false;
    const Value* data = member(document, "data");
    if (data == nullptr || !data->IsObject()) return false;
    const Value* statistics = member(*data, "statisticsCalcData");
    if (statistics == nullptr || !statistics->IsObject()) return false;
    // Filled apart from `result`, so that a failure further down cannot leave the caller with half
    // a page. The three counters may be missing and then read 0, but the list must be an array; an
    // empty array is accepted.
    protocol::StatisticsCalcData fresh;
    fresh.total = number(*statistics, "total");
    fresh.pageSize = number(*statistics, "pageSize");
    fresh.pageNo = number(*statistics, "pageNo");
    const Value* rows = member(*statistics, "statisticsCalcList");
    if (rows == nullptr || !rows->IsArray()) return false;
    for (const Value& row : rows->GetArray()) fresh.statisticsCalcList.push_back(readRow(row));
    result.statisticsCalcData = std::move(fresh);
    return true;
}

}  // namespace svcbridge
