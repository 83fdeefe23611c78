/*
 * Turns each door, zone, partition and relay operation into one service call and returns its
 * outcome as a bool. A call builds its path from the device GUID and a suffix, picks a method
 * code, adds a body where the operation has parameters, and ends by sending or by reading the
 * reply into `out`. The device state is the exception: it goes out as a numbered device command
 * instead of a resource path. Nothing is kept between calls, so they need no particular order.
 */
#include "Application/DeviceManagement/DoorZonePartitionRelayComm.h"

#include "Application/Core/PassThrough.h"
#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {

constexpr int kDeviceStateCommand = 2137;
// Given to timeout() by relay control alone; the other requests here set no limit of their own.
constexpr int kRelayControlTimeout = 30000;

// Device GUID and ids are percent-encoded; a GUID of the usual form passes unchanged.
std::string devicePath(const std::string& deviceGuid, const std::string& suffix,
                       PathForm form = PathForm::Public) {
    // The pointer from c_str() is good only while `suffix` lives. Callers pass temporaries, which
    // last until the end of their full expression, so the path must be built within this call.
    return devicePassThroughPath(deviceGuid, suffix.c_str(), form);
}

// The slash is added outside the encoding, so it stays a separator whatever the id contains.
std::string segment(const std::string& id) { return "/" + encodePathSegment(id); }
// Digits need no encoding: "/doors" + segment(7) gives "/doors/7". The argument is unsigned, so a
// negative number would wrap to a large one instead of failing.
std::string segment(unsigned int number) { return "/" + std::to_string(number); }

}  // namespace

// ---- doors ----

bool CGetDoorInfoComm::request(protocol::DoorInfoData& out, const std::string& deviceGuid,
                               const std::string& doorGuid) {
    return ServiceRequest(devicePath(deviceGuid, "/doors" + segment(doorGuid)), kMethodGet).fetch(out);
}

bool CDoorControlComm::request(protocol::DoorControlRspData& out, const protocol::DoorControl& in,
                               const std::string& deviceGuid) {
    // The reply is read with fetchWhenPresent, as for door status, partition control and relay
    // control; zone control uses fetch. Keep the difference when copying one call from another.
    return ServiceRequest(devicePath(deviceGuid, "/doors/controls"), kMethodSet).body(in).fetchWhenPresent(out);
}

bool CGetDoorStatusComm::request(protocol::DoorStatusRspData& out, const protocol::DoorStatusReq& in,
                                 const std::string& deviceGuid) {
    // The query travels as a body even though the method code is the get one.
    return ServiceRequest(devicePath(deviceGuid, "/doors/status"), kMethodGet).body(in).fetchWhenPresent(out);
}

bool CDoorCaptureComm::request(std::string& out, const protocol::AcsManualCaptureParam& in,
                               const std::string& deviceGuid) {
    // `out` is plain text, so fetchBody takes the place of the record-filling fetch.
    return ServiceRequest(devicePath(deviceGuid, "/acsDevicePictures"), kMethodGet).body(in).fetchBody(out);
}

bool CGetDoorByNoComm::request(protocol::DoorAndDeviceInfoRspData& out, const std::string& deviceGuid,
                               unsigned int doorNo, bool needDeviceResponse) {
    protocol::DoorQueryReq query;
    query.needDeviceResponse = needDeviceResponse;
    // Lookup by number goes through the internal path form, while lookup by GUID uses the public
    // one. The flag travels in the body, not in the path.
    return ServiceRequest(devicePath(deviceGuid, "/doors" + segment(doorNo), PathForm::Internal), kMethodGet)
        .body(query)
        .fetch(out);
}

bool CModifyDoorComm::request(const protocol::DoorModification& in, const std::string& deviceGuid,
                              const std::string& doorGuid) {
    // Same path as CGetDoorInfoComm; the method code is what makes this a change instead of a
    // read.
    return ServiceRequest(devicePath(deviceGuid, "/doors" + segment(doorGuid)), kMethodSet).body(in).send();
}

// ---- device state ----

bool AcsDeviceStateConfig::getAcsDeviceStateRequest(protocol::DeviceStatusResponse& out,
                                                    const std::string& deviceGuid) {
    // The command number is the whole request: no parameters are added to it.
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(kDeviceStateCommand)).fetch(out);
}

// ---- zones ----

bool CGetZoneInfoComm::request(protocol::ZoneInfoData& out, const std::string& deviceGuid,
                               const std::string& zoneGuid) {
    return ServiceRequest(devicePath(deviceGuid, "/zones" + segment(zoneGuid)), kMethodGet).fetch(out);
}

bool CZoneControlComm::request(protocol::ZoneControlRspData& out, const protocol::ZoneControl& in,
                               const std::string& deviceGuid) {
    return ServiceRequest(devicePath(deviceGuid, "/zones/controls"), kMethodSet).body(in).fetch(out);
}

bool CGetZoneStatusComm::request(protocol::ZoneStatusRspData& out, const std::string& deviceGuid) {
    // No zone is named, so the request addresses the device as a whole, unlike door status, which
    // sends a query record.
    return ServiceRequest(devicePath(deviceGuid, "/zones/status"), kMethodGet).fetch(out);
}

bool CGetZoneByNoComm::request(protocol::ZoneAndDeviceInfoRspData& out, const std::string& deviceGuid,
                               unsigned int zoneNo, bool needDeviceResponse) {
    protocol::ZoneQueryReq query;
    query.needDeviceResponse = needDeviceResponse;
    // Built like CGetDoorByNoComm: internal path form, number in the path, flag in the body.
    return ServiceRequest(devicePath(deviceGuid, "/zones" + segment(zoneNo), PathForm::Internal), kMethodGet)
        .body(query)
        .fetch(out);
}

bool CGetChannelStatusByZoneNo::request(protocol::RelativeChannel& out, const std::string& deviceGuid,
                                        unsigned int zoneNo, bool /*unused*/) {
    // The last path piece is part of the service address and has to keep this spelling. For zone 3
    // the suffix is "/zones/3/channalstatus", in the public form although the zone is given by
    // number.
    return ServiceRequest(devicePath(deviceGuid, "/zones" + segment(zoneNo) + "/channalstatus"), kMethodGet)
        .fetch(out);
}

// ---- partitions ----

bool CPartitionControlComm::request(protocol::PartitionControlRspData& out, const protocol::PartitionControl& in,
                                    const std::string& deviceGuid) {
    return ServiceRequest(devicePath(deviceGuid, "/partitions/controls"), kMethodSet).body(in).fetchWhenPresent(out);
}

bool CGetPartitionStatusComm::request(protocol::PartitionStatusRspData& out, const std::string& deviceGuid) {
    return ServiceRequest(devicePath(deviceGuid, "/partitions/status"), kMethodGet).fetch(out);
}

bool CGetPartitionInfoComm::request(protocol::PartitionInfoData& out, const std::string& deviceGuid,
                                    const std::string& partitionGuid) {
    return ServiceRequest(devicePath(deviceGuid, "/partitions" + segment(partitionGuid)), kMethodGet).fetch(out);
}

bool CGetZoneOfPartitionComm::request(protocol::PartitionZoneInfoData& out, const std::string& deviceGuid,
                                      const std::string& partitionGuid) {
    // Differs from CFreshZoneOfPartitionComm only in the last path piece, "/zones" against
    // "/freshzones"; both fill the same record type.
    return ServiceRequest(devicePath(deviceGuid, "/partitions" + segment(partitionGuid) + "/zones"), kMethodGet)
        .fetch(out);
}

bool CFreshZoneOfPartitionComm::request(protocol::PartitionZoneInfoData& out, const std::string& deviceGuid,
                                        const std::string& partitionGuid) {
    return ServiceRequest(devicePath(deviceGuid, "/partitions" + segment(partitionGuid) + "/freshzones"),
                          kMethodGet)
        .fetch(out);
}

// ---- relays ----

bool CRelayControlComm::request(protocol::RelayControlRspData& out, const protocol::RelayControl& in,
                                const std::string& deviceGuid) {
    // The limit has to be set before fetchWhenPresent, which ends the chain and gives the result.
    return ServiceRequest(devicePath(deviceGuid, "/relays/controls"), kMethodSet)
        .body(in)
        .timeout(kRelayControlTimeout)
        .fetchWhenPresent(out);
}

bool CGetRelayStatusComm::request(protocol::RelayStatusRspData& out, const std::string& deviceGuid) {
    return ServiceRequest(devicePath(deviceGuid, "/relays/status"), kMethodGet).fetch(out);
}

}  // namespace svcbridge
