/*
 * Sends message subscriptions, alarm registrations, permission items and permission queries, each
 * as one request to a fixed path with the caller's record as body. Only the permission query reads
 * a reply record; the others return the result of send.
 */
#include "Application/Framework/MessagePermissionComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool CMessagesComm::request(const protocol::Subscribe& subscribe) {
    return ServiceRequest("/vireo/v1/internal/framework/messages", kMethodSet).body(subscribe).send();
}

bool CAlarmRegister::registerType(const protocol::AlarmSubscribe& subscribe) {
    return ServiceRequest("/vireo/v1/internal/framework/messages/alarms", kMethodSet).body(subscribe).send();
}

// The overload is chosen by the record type alone, and the two type names differ by a few letters:
// AlarmRegistered goes to the alarmCenter path, AlarmRegister to the alarm path.
bool CAlarmRegister::request(const protocol::AlarmRegistered& registration) {
    return ServiceRequest("/vireo/v1/internal/alarmCenter/register", kMethodSet).body(registration).send();
}

bool CAlarmRegister::request(const protocol::AlarmRegister& registration) {
    return ServiceRequest("/vireo/v1/internal/alarm/register", kMethodGet).body(registration).send();
}

bool CPermissionRegisterComm::request(const protocol::PermissionItemInfos& items) {
    return ServiceRequest("/vireo/v1/internal/framework/permissions/items", kMethodSet).body(items).send();
}

// The body is printed before the reply is read, so `out` may alias `in`.
bool CPermissionComm::requestSpecified(protocol::PermissionCodeInfos& out, const protocol::PermissionCodeInfos& in) {
    return ServiceRequest("/vireo/v1/framework/permissions", kMethodGet).body(in).fetch(out);
}

}  // namespace svcbridge
