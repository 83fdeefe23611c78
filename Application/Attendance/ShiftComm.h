/*
 * Declares static calls that need no object: each returns success as a bool and, where it has a
 * result parameter, fills the caller's record.
 */
#pragma once
// Attendance shifts: list, add, remove, modify and read by id.
#include <string>

#include "JSONStruct/Attendance/Shifts.h"

namespace svcbridge {

class ShiftComm {
public:
    static bool getAllShiftsRequest(protocol::ShiftResponseListData& result, const protocol::ShiftQueryCondition& condition);
    static bool addShiftRequest(protocol::ShiftResult& result, const protocol::ShiftInfo& shift);
    static bool removeByIdRequest(protocol::ShiftResultListData& result, const protocol::ShiftList& shifts);
    // Has no result parameter, so the return value is all the caller learns.
    static bool modifyShift(const protocol::ShiftInfo& shift, const std::string& shiftId);
    static bool getShiftById(protocol::ShiftResponse& result, const protocol::ShiftQueryCondition& condition,
                             const std::string& shiftId);
};

}  // namespace svcbridge
