/*
 * Sends the access settings requests, each as one call that builds a path under a common base,
 * attaches a body where there is one and fetches the reply into a record. Settings for one device
 * put its encoded GUID at the end of the path, the others address a shared resource. Reading and
 * writing a setting mostly use the same path with a different method code.
 */
#include "Application/AccessController/AccessSettingsComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {

const std::string kBase = "/vireo/v1/accessController/";

// No separator is inserted, so resource must end in a slash: "authcode/devices/" gives
// "/vireo/v1/accessController/authcode/devices/" followed by the encoded GUID.
std::string devicePath(const char* resource, const std::string& deviceGuid) {
    return kBase + resource + encodePathSegment(deviceGuid);
}

}  // namespace

bool CGetWiegands::request(protocol::WiegandQueryResultListData& out) {
    return ServiceRequest(kBase + "wiegands", kMethodGet).fetch(out);
}
bool CSetWiegand::request(protocol::OperationResultListData& out, const protocol::WiegandModifyParam& param) {
    return ServiceRequest(kBase + "wiegands", kMethodSet).body(param).fetch(out);
}
bool CSetCrossDeviceAntiBack::request(protocol::MultiAntiBackParam& param, protocol::MultiAntiBackReturn& out) {
    return ServiceRequest(kBase + "crossdeviceantiback", kMethodSet).body(param).timeout(60000).fetch(out);
}
bool CGetCrossDeviceAntiBack::request(protocol::AntiBackQueryResult& out) {
    return ServiceRequest(kBase + "crossdeviceantiback", kMethodGet).fetch(out);
}
bool CSetClearCardRecord::request(protocol::ClearCardRecord& record, std::string& deviceGuid,
                                  protocol::MultiAntiBackReturn& out) {
    return ServiceRequest(devicePath("clearcardrecord/devices/", deviceGuid), kMethodSet).body(record).fetch(out);
}
// The same object is request and reply, so what was sent is no longer available once the reply has
// been read into it. Keep a copy if the two must be compared.
bool CSetAuthCode::request(protocol::CardPasswdInfoList& list, std::string deviceGuid) {
    return ServiceRequest(devicePath("authcode/devices/", deviceGuid), kMethodSet).bodyWithoutRoot(list).fetch(list);
}
bool CGetAuthCode::request(protocol::CardPasswdInfoList& list, std::string deviceGuid) {
    return ServiceRequest(devicePath("authcode/devices/", deviceGuid), kMethodGet).bodyWithoutRoot(list).fetch(list);
}
bool CPersonnelVerify::request(const std::string& deviceGuid, const protocol::SetVerifyModeReq& req,
                               protocol::SetVerifyModeRspData& out) {
    return ServiceRequest(devicePath("personnelVerifyMode/devices/", deviceGuid), kMethodSet).body(req).fetch(out);
}
bool CGetPersonnelVerify::request(const std::string& deviceGuid, const protocol::PersonnelVerifyModeCondition& cond,
                                  protocol::PersonnelVerifyModeRspData& out) {
    return ServiceRequest(devicePath("personnelVerifyMode/devices/", deviceGuid), kMethodGet).body(cond).fetch(out);
}
// Uses a resource of its own, personnelVerifyModeCount, and needs no condition, unlike request().
bool CGetPersonnelVerify::requestValues(const std::string& deviceGuid, protocol::PersonnelVerifyValuesData& out) {
    return ServiceRequest(devicePath("personnelVerifyModeCount/devices/", deviceGuid), kMethodGet).fetch(out);
}

}  // namespace svcbridge
