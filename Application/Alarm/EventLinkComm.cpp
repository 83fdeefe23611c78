/*
 * Reads, changes and deletes event linkages. Three path builders turn an encoded id into the
 * address of a resource, a camera channel or an alarm input; each call then adds a method and a
 * body record. Reading and changing a linkage use the same path, so a mistaken method turns one
 * into the other. Queries and deletion parse a reply, while changes return success only.
 */
#include "Application/Alarm/EventLinkComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {
// The suffix must be non-null and bring its own slash: id "9" with "/events" gives
// "/vireo/v1/alarmCenter/resources/9/events".
std::string resourcePath(const std::string& id, const char* suffix) {
    return "/vireo/v1/alarmCenter/resources/" + encodePathSegment(id) + suffix;
}
// Channels live under "alarm", not "alarmCenter", so this cannot be folded into resourcePath by
// changing the suffix.
std::string channelPath(const std::string& id) { return "/vireo/v1/alarm/channels/" + encodePathSegment(id) + "/events"; }
// Parallel to channelPath, with the suffix fixed because alarm inputs have one kind of request
// here.
std::string alarmInputPath(const std::string& id) {
    return "/vireo/v1/alarm/alarmInputs/" + encodePathSegment(id) + "/events";
}
}  // namespace

// The resource is chosen by the path, and the condition in the body narrows the query.
bool CGetResourceEventClientLink::request(protocol::ResourceEventInfoData& result, const std::string& resourceId,
                                          const protocol::ResourceEvent& condition) {
    return ServiceRequest(resourcePath(resourceId, "/events"), kMethodGet).body(condition).fetch(result);
}

bool CGetResourceEventClientLink::requestGUID(protocol::ResourceEventGuidData& result, const std::string& resourceId,
                                              const protocol::ResourceEvent& condition) {
    // Takes the same condition as the event query, but a different suffix yields a guid record
    // instead of the events.
    return ServiceRequest(resourcePath(resourceId, "/eventGuid"), kMethodGet).body(condition).fetch(result);
}

bool CGetResourceEventClientLink::requestBroadcastLinkCamerasGUID(protocol::ResourceEventGuidData& result,
                                                                  const std::string& resourceId,
                                                                  const protocol::ResourceEvent& condition) {
    // Parses into the same record type as requestGUID, so the suffix is the only thing separating
    // the two results.
    return ServiceRequest(resourcePath(resourceId, "/broadcastGuid"), kMethodGet).body(condition).fetch(result);
}

bool CModifyResourceEventClientLink::request(const std::string& resourceId, const protocol::ResourceEventCfg& config) {
    // The id argument alone decides the path; it is not compared with anything in the
    // configuration.
    return ServiceRequest(resourcePath(resourceId, "/events"), kMethodSet).body(config).send();
}

bool CDeleteResourceEventClientLink::request(protocol::ResourceEventResultData& result, const std::string& resourceId,
                                             const protocol::ResourceEventDelete& deletion) {
    // What to delete is described in the body, and the reply is parsed so that the caller can
    // inspect the outcome.
    return ServiceRequest(resourcePath(resourceId, "/events"), kMethodDelete).body(deletion).fetch(result);
}

bool CGetChannelEventClientLink::request(protocol::CameraEventInfoData& result, const std::string& channelId,
                                         const protocol::CameraEvent& condition) {
    // The channel id becomes a single path segment, so pass it raw: an id encoded beforehand would
    // be encoded twice.
    return ServiceRequest(channelPath(channelId), kMethodGet).body(condition).fetch(result);
}

bool CModifyChannelEventClientLink::request(const std::string& channelId, const protocol::CameraEventCfg& config) {
    // Uses the path of the query above with the setting method.
    return ServiceRequest(channelPath(channelId), kMethodSet).body(config).send();
}

bool CGetAlarmInputClientLink::request(protocol::AlarmInputEventInfoData& result, const std::string& alarmInputId,
                                       const protocol::AlarmInEvent& condition) {
    // Alarm inputs have their own condition and result types, although the flow matches that of
    // channels.
    return ServiceRequest(alarmInputPath(alarmInputId), kMethodGet).body(condition).fetch(result);
}

bool CModifyAlarmInputClientLink::request(const std::string& alarmInputId, const protocol::AlarmInputEventCfg& config) {
    // The new configuration is the body; nothing is read back, so query again to see the stored
    // state.
    return ServiceRequest(alarmInputPath(alarmInputId), kMethodSet).body(config).send();
}

}  // namespace svcbridge
