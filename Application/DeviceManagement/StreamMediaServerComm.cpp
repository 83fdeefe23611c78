/*
 * Manages the stream media servers under one fixed collection path and reads a device's switch
 * port. Adding, listing and deleting address the collection; reading and changing one server
 * append its encoded GUID. The switch port alone goes through the internal device path.
 */
#include "Application/DeviceManagement/StreamMediaServerComm.h"

#include "Application/Core/ServiceRequest.h"
#include "Application/DeviceManagement/ResourcePath.h"

namespace svcbridge {

namespace {

const char* const kServers = "/vireo/v1/deviceManagement/streamMediaServers";

// idSegment supplies both the slash and the encoding, so GUID "S1" gives a path ending in
// "/streamMediaServers/S1".
std::string serverPath(const std::string& serverGuid) { return kServers + idSegment("/", serverGuid); }

}  // namespace

// The per-server results are read from any reply body, also after a failed exchange.
bool CAddStreamMediaServer::request(protocol::SmsResultListData& out, const protocol::SmsAddInfo& in) {
    return ServiceRequest(kServers, kMethodSet).body(in).fetchWhenPresent(out);
}

bool CGetStreamMediaServers::request(protocol::SmsResponseListData& out) {
    return ServiceRequest(kServers, kMethodGet).fetch(out);
}

bool CDelStreamMediaServer::request(protocol::SmsResultListData& out, const protocol::SmsGuidList& in) {
    // The GUIDs travel in the body, so a single request can delete several servers, and the
    // returned bool does not replace a look at the results in `out`.
    return ServiceRequest(kServers, kMethodDelete).body(in).fetchWhenPresent(out);
}

bool CGetSMSInfoComm::request(protocol::SmsResponseData& out, const std::string& serverGuid) {
    return ServiceRequest(serverPath(serverGuid), kMethodGet).fetch(out);
}

bool CModStreamMediaServer::request(const protocol::SmsModificationReq& in, const std::string& serverGuid) {
    return ServiceRequest(serverPath(serverGuid), kMethodSet).body(in).send();
}

bool CSwitchPortComm::request(protocol::SwitchPort& out, const std::string& deviceGuid, unsigned int portNo) {
    return ServiceRequest(deviceResourcePath(PathForm::Internal, deviceGuid, noSegment("/switchPorts/", portNo)),
                          kMethodGet)
        .fetch(out);
}

}  // namespace svcbridge
