/*
 * Turns the appointment calls into single requests. Add, list and delete share one path and differ
 * by method, an update adds the appointment's id to it, and the filtered query has a path of its
 * own. Adding and querying fetch a record; updating and deleting just send.
 */
#include "Application/Visitor/AppointmentComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {
const char* const kAppointment = "/vireo/v1/accessController/visitor/appointment";
}

bool AppointmentComm::addAppointment(protocol::AddAppointmentResultListData& result,
                                     const protocol::AddAppointment& in) {
    return ServiceRequest(kAppointment, kMethodSet).body(in).timeout(10000).fetch(result);
}

bool AppointmentComm::getAllAppointment(protocol::QueryAppointmentResultList& result) {
    return ServiceRequest(kAppointment, kMethodGet).fetch(result);
}

// This GET has a body: the condition travels there and not in the path.
bool AppointmentComm::getAppointmentByCondition(protocol::QueryAppointmentResultList& result,
                                                const protocol::QueryAppointmentResultCondition& condition) {
    return ServiceRequest("/vireo/v1/accessController/visitor/appointmentByCondition", kMethodGet)
        .body(condition)
        .fetch(result);
}

bool AppointmentComm::updateAppointment(const protocol::ModifyAppointment& appointment, const std::string& id) {
    return ServiceRequest(std::string(kAppointment) + "/" + encodePathSegment(id), kMethodSet).body(appointment).send();
}

bool AppointmentComm::deleteAppointment(const protocol::DeleteAppointment& appointments) {
    return ServiceRequest(kAppointment, kMethodDelete).body(appointments).send();
}

}  // namespace svcbridge
