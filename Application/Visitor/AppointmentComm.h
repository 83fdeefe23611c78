#pragma once
// Visitor appointments on the platform: add, list (all or one page), modify and delete.
#include <string>

#include "JSONStruct/Visitor/Appointment.h"

namespace svcbridge {

class AppointmentComm {
public:
    // 10000 ms; the per-appointment outcome is in each result's "code" and "msg".
    static bool addAppointment(protocol::AddAppointmentResultListData& result, const protocol::AddAppointment& in);
    static bool getAllAppointment(protocol::QueryAppointmentResultList& result);
    static bool getAppointmentByCondition(protocol::QueryAppointmentResultList& result,
                                          const protocol::QueryAppointmentResultCondition& condition);
    // Commands: the transport's result.
    static bool updateAppointment(const protocol::ModifyAppointment& appointment, const std::string& id);
    static bool deleteAppointment(const protocol::DeleteAppointment& appointments);
};

}  // namespace svcbridge
