#include "Application/DeviceManagement/StreamMediaServerComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {

const char* const kServers = "/vireo/v1/deviceManagement/streamMediaServers";

std::string serverPath(const std::string& serverGuid) {
    return std::string(kServers) + "/" + encodePathSegment(serverGuid);
}

// The per-server results are read from any reply body, whatever the transport said. Success needs the
// transport's success and, when the service answered, a readable reply.
template <class T>
bool requestWithResults(protocol::SmsResultListData& out, int method, const T& in) {
    RspInfos rsp;
    const bool sent = ServiceRequest(kServers, method).body(in).exchange(rsp);
    if (rsp.body.empty()) return sent;
    const bool parsed = ParseReturnData(out, rsp.body);
    return sent && parsed;
}

}  // namespace

bool CAddStreamMediaServer::request(protocol::SmsResultListData& out, const protocol::SmsAddInfo& in) {
    return requestWithResults(out, kMethodSet, in);
}

bool CGetStreamMediaServers::request(protocol::SmsResponseListData& out) {
    return ServiceRequest(kServers, kMethodGet).fetch(out);
}

bool CDelStreamMediaServer::request(protocol::SmsResultListData& out, const protocol::SmsGuidList& in) {
    return requestWithResults(out, kMethodDelete, in);
}

bool CGetSMSInfoComm::request(protocol::SmsResponseData& out, const std::string& serverGuid) {
    return ServiceRequest(serverPath(serverGuid), kMethodGet).fetch(out);
}

bool CModStreamMediaServer::request(const protocol::SmsModificationReq& in, const std::string& serverGuid) {
    return ServiceRequest(serverPath(serverGuid), kMethodSet).body(in).send();
}

bool CSwitchPortComm::request(protocol::SwitchPort& out, const std::string& deviceGuid, unsigned int portNo) {
    const std::string path = "/vireo/v1/internal/deviceManagement/devices/" + encodePathSegment(deviceGuid) +
                             "/switchPorts/" + std::to_string(portNo);
    return ServiceRequest(path, kMethodGet).fetch(out);
}

}  // namespace svcbridge
