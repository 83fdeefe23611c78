#pragma once
// Attendance details of a month or a page, handling records (supplements and leave), and the
// synchronisation of device events.
#include <string>

#include "JSONStruct/Attendance/Handling.h"
#include "JSONStruct/Attendance/SyncEvent.h"

namespace svcbridge {

class AttendanceHandleComm {
public:
    static bool getMonthDetail(protocol::MonthDetail& result, const protocol::MonthCondition& condition);
    // The service is given two minutes.
    static bool getPageDetail(protocol::HandleDetail& result, const protocol::DetailCondition& condition);
    // The service is given ten minutes.
    static bool addHandleInfos(protocol::AddHandleResult& result, const protocol::AddHandleInfos& records);
    static bool deleteHandleInfos(const protocol::DeleteHandleInfos& recordIds);
    static bool getHandleInfos(protocol::HandleInfos& result, const protocol::GetHandleCondition& condition);
    static bool getHandleInfo(protocol::HandleData& result, const std::string& recordId);
    static bool updateHandleInfo(protocol::HandleDataInbound& record, const std::string& recordId);
};

class CAttendanceSyncEvent {
public:
    static bool request(const protocol::DeviceSyncEventReq& request);
};

}  // namespace svcbridge
