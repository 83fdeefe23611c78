/*
 * Sends attendance detail queries, handling records and device sync events to the service, one
 * request per call. Adding, listing and deleting records share one collection path and are told
 * apart by the method; reading or updating a single record appends its encoded id. Queries and
 * deletions carry their condition or ids in the body.
 */
#include "Application/Attendance/AttendanceHandleComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {
const std::string kHandle = "/vireo/v1/attendance/handle/";
// Built from `kHandle`, which must stay defined above it: strings at namespace scope are
// initialised in the order they appear in the file.
const std::string kHandleInfos = kHandle + "handleinfos";
constexpr int kPageTimeout = 120000;
constexpr int kAddTimeout = 600000;
}  // namespace

bool AttendanceHandleComm::getMonthDetail(protocol::MonthDetail& result, const protocol::MonthCondition& condition) {
    return ServiceRequest(kHandle + "monthdetail", kMethodGet).body(condition).fetch(result);
}

bool AttendanceHandleComm::getPageDetail(protocol::HandleDetail& result, const protocol::DetailCondition& condition) {
    return ServiceRequest(kHandle + "detail", kMethodGet).body(condition).timeout(kPageTimeout).fetch(result);
}

bool AttendanceHandleComm::addHandleInfos(protocol::AddHandleResult& result, const protocol::AddHandleInfos& records) {
    return ServiceRequest(kHandleInfos, kMethodSet).body(records).timeout(kAddTimeout).fetch(result);
}

bool AttendanceHandleComm::deleteHandleInfos(const protocol::DeleteHandleInfos& recordIds) {
    return ServiceRequest(kHandleInfos, kMethodDelete).body(recordIds).send();
}

bool AttendanceHandleComm::getHandleInfos(protocol::HandleInfos& result, const protocol::GetHandleCondition& condition) {
    return ServiceRequest(kHandleInfos, kMethodGet).body(condition).fetch(result);
}

bool AttendanceHandleComm::getHandleInfo(protocol::HandleData& result, const std::string& recordId) {
    return ServiceRequest(kHandleInfos + "/" + encodePathSegment(recordId), kMethodGet).fetch(result);
}

// Uses the same method as adding; the id in the path is what makes it address an existing record.
// The caller learns only success or failure.
bool AttendanceHandleComm::updateHandleInfo(protocol::HandleDataInbound& record, const std::string& recordId) {
    return ServiceRequest(kHandleInfos + "/" + encodePathSegment(recordId), kMethodSet).body(record).send();
}

bool CAttendanceSyncEvent::request(const protocol::DeviceSyncEventReq& request) {
    return ServiceRequest("/vireo/v1/internal/attendance/syncEvent", kMethodSet).body(request).send();
}

}  // namespace svcbridge
