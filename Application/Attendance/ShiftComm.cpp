/*
 * Turns each attendance-shift operation into one request, addressed either to the shift collection
 * or to a single shift below it. The method constant and the path together select the operation:
 * adding and modifying both use kMethodSet and differ in whether the path ends in an id. Results
 * are read straight into the caller's record.
 */
#include "Application/Attendance/ShiftComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {
const std::string kShifts = "/vireo/v1/attendance/shifts";
// Joins the encoded id to the collection path, so id "7" gives "/vireo/v1/attendance/shifts/7".
std::string shiftPath(const std::string& id) { return kShifts + "/" + encodePathSegment(id); }
}  // namespace

bool ShiftComm::getAllShiftsRequest(protocol::ShiftResponseListData& result,
                                    const protocol::ShiftQueryCondition& condition) {
    return ServiceRequest(kShifts, kMethodGet).body(condition).fetch(result);
}

bool ShiftComm::addShiftRequest(protocol::ShiftResult& result, const protocol::ShiftInfo& shift) {
    return ServiceRequest(kShifts, kMethodSet).body(shift).fetch(result);
}

bool ShiftComm::removeByIdRequest(protocol::ShiftResultListData& result, const protocol::ShiftList& shifts) {
    return ServiceRequest(kShifts, kMethodDelete).body(shifts).fetch(result);
}

bool ShiftComm::modifyShift(const protocol::ShiftInfo& shift, const std::string& shiftId) {
    return ServiceRequest(shiftPath(shiftId), kMethodSet).body(shift).send();
}

bool ShiftComm::getShiftById(protocol::ShiftResponse& result, const protocol::ShiftQueryCondition& condition,
                             const std::string& shiftId) {
    return ServiceRequest(shiftPath(shiftId), kMethodGet).body(condition).fetch(result);
}

}  // namespace svcbridge
