/*
 * Sends the reads, writes and deletions of four groups of attendance rules, all below one settings
 * prefix. The basic and overtime rules are single settings that are read whole and written whole.
 * Checkpoints and holidays are collections: adding, querying and deleting use the same path with
 * different methods, and each of these calls decodes a typed reply.
 */
#include "Application/Attendance/RuleConfigComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {
// Ends in a slash because the names below are appended directly, and must be defined before them.
const std::string kSetting = "/vireo/v1/attendance/setting/";
const std::string kBasic = kSetting + "basic";
const std::string kCheckpoint = kSetting + "checkpoint";
const std::string kHolidays = kSetting + "holidays";
const std::string kOvertime = kSetting + "overtime";
}  // namespace

bool BasicConfigComm::getInfo(protocol::BasicRuleResult& result) {
    return ServiceRequest(kBasic, kMethodGet).fetch(result);
}

// Sends the whole rule, so a caller changing one field should read the current rule first and fill
// in the others.
bool BasicConfigComm::setInfo(const protocol::BasicRule& rule) {
    return ServiceRequest(kBasic, kMethodSet).body(rule).send();
}

bool CheckpointConfigComm::addInfo(protocol::CheckpointResultData& result, const protocol::checkpoint& checkpoints) {
    return ServiceRequest(kCheckpoint, kMethodSet).body(checkpoints).fetch(result);
}

bool CheckpointConfigComm::getInfo(protocol::CheckPointQueryResult& result,
                                   const protocol::CheckPointCondition& condition) {
    return ServiceRequest(kCheckpoint, kMethodGet).body(condition).fetch(result);
}

// The condition in the body selects what is deleted, and the outcome comes back in `result`; the
// returned flag covers the request.
bool CheckpointConfigComm::removeInfo(protocol::CheckpointDeleteResultData& result,
                                      const protocol::CheckPointDeleteCondition& condition) {
    return ServiceRequest(kCheckpoint, kMethodDelete).body(condition).fetch(result);
}

bool HolidayConfigComm::addInfo(protocol::HolidayResult& result, const protocol::Holiday& holiday) {
    return ServiceRequest(kHolidays, kMethodSet).body(holiday).fetch(result);
}

bool HolidayConfigComm::getInfo(protocol::HolidayQueryResult& result, const protocol::HolidayCondition& condition) {
    return ServiceRequest(kHolidays, kMethodGet).body(condition).fetch(result);
}

// Looks up one holiday by id and sends no body, unlike the overload that takes a condition.
bool HolidayConfigComm::getInfo(protocol::HolidayInfoReslultData& result, const std::string& id) {
    return ServiceRequest(kHolidays + encodePathSegment(id), kMethodGet).fetch(result);
}

bool HolidayConfigComm::removeInfo(protocol::HolidayDeleteResultData& result,
                                   const protocol::HolidayDeleteCondition& condition) {
    return ServiceRequest(kHolidays, kMethodDelete).body(condition).fetch(result);
}

bool OvertimeConfigComm::getInfo(protocol::OvertimeConfigResult& result) {
    return ServiceRequest(kOvertime, kMethodGet).fetch(result);
}

bool OvertimeConfigComm::setInfo(const protocol::OvertimeConfig& configuration) {
    return ServiceRequest(kOvertime, kMethodSet).body(configuration).send();
}

}  // namespace svcbridge
