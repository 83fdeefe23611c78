/*
 * Manages time periods and rest periods through two parallel sets of calls on two base paths.
 * Listing, adding and deleting address the base path, while reading or modifying one entry appends
 * its id. Most calls decode a typed result; the two modify calls hand back the reply envelope
 * instead, whose code the caller then has to judge.
 */
#include "Application/Attendance/PeriodConfigComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {
const std::string kPeriod = "/vireo/v1/attendance/periods/period";
const std::string kRestPeriod = "/vireo/v1/attendance/periods/restPeriod";
// Base ".../periods/period" with id "5" gives ".../periods/period/5". The base has no trailing
// slash, so the separator is added here.
std::string byId(const std::string& base, const std::string& id) { return base + "/" + encodePathSegment(id); }
}  // namespace

bool PeriodConfigComm::getPeriodInfo(protocol::PeriodConfigResponeListData& result) {
    return ServiceRequest(kPeriod, kMethodGet).fetch(result);
}

bool PeriodConfigComm::getRestPeriodInfo(protocol::RestPeriodListData& result) {
    return ServiceRequest(kRestPeriod, kMethodGet).fetch(result);
}

bool PeriodConfigComm::getPeriodInfoByID(protocol::GetPeriodData& result, const std::string& periodId) {
    return ServiceRequest(byId(kPeriod, periodId), kMethodGet).fetch(result);
}

bool PeriodConfigComm::getRestPeriodInfoByID(protocol::GetRestPeriodIDData& result, const std::string& restPeriodId) {
    return ServiceRequest(byId(kRestPeriod, restPeriodId), kMethodGet).fetch(result);
}

// Shares its method with adding; the id in the path is what marks a change to an existing entry.
bool PeriodConfigComm::modifyPeriodInfo(protocol::AddPeriod& period, protocol::ReturnData& envelope,
                                        const std::string& periodId) {
    return ServiceRequest(byId(kPeriod, periodId), kMethodSet).body(period).fetchEnvelope(envelope);
}

bool PeriodConfigComm::modifyRestPeriodInfo(protocol::AddRestPeriod& restPeriod, protocol::ReturnData& envelope,
                                            const std::string& restPeriodId) {
    return ServiceRequest(byId(kRestPeriod, restPeriodId), kMethodSet).body(restPeriod).fetchEnvelope(envelope);
}

// The ids to delete travel in the body, so one request can cover several. Here and in the add
// calls the input comes first and the result last, the reverse of the reads.
bool PeriodConfigComm::deletePeriodInfo(const protocol::PeriodConfigDelete& ids,
                                        protocol::PeriodConfigDeleteResultData& result) {
    return ServiceRequest(kPeriod, kMethodDelete).body(ids).fetch(result);
}

bool PeriodConfigComm::deleteRestPeriodInfo(const protocol::RestPeriodConfigDelete& ids,
                                            protocol::RestPeriodConfigDeleteResultData& result) {
    return ServiceRequest(kRestPeriod, kMethodDelete).body(ids).fetch(result);
}

bool PeriodConfigComm::addPeriodInfo(const protocol::AddPeriod& period, protocol::PeriodConfigResultData& result) {
    return ServiceRequest(kPeriod, kMethodSet).body(period).fetch(result);
}

bool PeriodConfigComm::addRestPeriodInfo(const protocol::AddRestPeriod& restPeriod,
                                         protocol::RestPeriodConfigResultData& result) {
    return ServiceRequest(kRestPeriod, kMethodSet).body(restPeriod).fetch(result);
}

// Both parts of the code must be zero: `ok` with code 0-0 gives true, `ok` with 0-5 gives false.
// When `ok` is false the envelope is not looked at.
bool PeriodConfigComm::judgeResultSuccess(bool ok, const protocol::ReturnData& envelope) {
    return ok && envelope.code == Keel::Error::ErrorCode(0, 0);
}

}  // namespace svcbridge
