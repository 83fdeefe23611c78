/*
 * Turns each capability, permission, certificate and refresh call into a single service request
 * whose path and method are fixed here, and returns whether it succeeded. The download calls take
 * another way: they share a helper that keeps the reply raw and copies out its body and content
 * type instead of parsing it. Public and internal variants of a call differ only in the path form.
 * No state is kept between calls.
 */
#include "Application/DeviceManagement/DeviceCapabilityComm.h"

#include "Application/Core/ServiceRequest.h"
#include "Application/DeviceManagement/ResourcePath.h"
#include "JSONStruct/DeviceManagement/ResourceQuery.h"

namespace svcbridge {
namespace {

// One path serves both the read and the write of the setting; the method code tells them apart.
const std::string kCertVerification = "/vireo/v1/deviceManagement/certVerification";
const std::string kAutoRefreshConfig = "/vireo/v1/deviceManagement/deviceAutoRefreshConfig";

// The wanted address travels in the request body, not in the path.
protocol::DownloadReq downloadOf(const std::string& url) {
    protocol::DownloadReq download;
    download.url = url;
    return download;
}

// Sends the download request; on success hands back the body (when asked for) and the content type.
bool fetchRaw(const std::string& path, int method, const std::string& url, std::string* body,
              std::string& contentType) {
    RspInfos rsp;
    if (!ServiceRequest(path, method).body(downloadOf(url)).exchange(rsp)) return false;
    if (body != nullptr) *body = rsp.body;
    // Looked up with find because a reply may lack the header. contentType then keeps its earlier
    // text, so a caller that reuses one string for several downloads should empty it before each
    // call.
    auto header = rsp.headers.find("Content-Type");
    if (header != rsp.headers.end()) contentType = header->second;
    return true;
}

}  // namespace

bool CDeviceCapabilitiesComm::request(protocol::CapabilitiesData& out, const std::string& deviceGuid,
                                      const protocol::CapabilitiesQueryCondition& condition) {
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid, "/capabilities"), kMethodGet)
        .body(condition)
        .fetch(out);
}

bool CDeviceCapabilitiesInnerComm::request(protocol::CapabilitiesData& out, const std::string& deviceGuid,
                                           const protocol::CapabilitiesQueryCondition& condition) {
    return ServiceRequest(deviceResourcePath(PathForm::Internal, deviceGuid, "/capabilities"), kMethodGet)
        .body(condition)
        .fetch(out);
}

bool CGetCloudP2PCapabilitiesComm::request(protocol::CloudP2PCapabilitiesData& out, const std::string& deviceGuid,
                                           const std::string& channelGuid) {
    // The channel segment is put before the suffix and the whole is passed as the tail of the
    // device path, so the channel is addressed beneath its device.
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid,
                                             idSegment("/channels/", channelGuid) + "/capabilities/cloudP2P"),
                          kMethodGet)
        .fetch(out);
}

bool CDeviceCertVerificationComm::get(protocol::CertVerificationResultData& out) {
    return ServiceRequest(kCertVerification, kMethodGet).fetch(out);
}

bool CDeviceCertVerificationComm::set(const protocol::CertVerificationReq& setting) {
    return ServiceRequest(kCertVerification, kMethodSet).body(setting).send();
}

bool CDevicePurePwdVerityComm::request(protocol::PurePwdVerityEnableDeviceRspData& out) {
    return ServiceRequest("/vireo/v1/internal/deviceManagement/purePwdVerityEnableDevices", kMethodGet).fetch(out);
}

bool CDevicePermissionLogin::request(protocol::DevicePermissionDataReturn& out,
                                     const protocol::DevicePermissionData& permission) {
    return ServiceRequest("/vireo/v1/deviceManagement/devices/permission/login", kMethodSet)
        .body(permission)
        .fetch(out);
}

bool CDevicePermissionOffline::request(protocol::DevicePermissionDataReturn& out,
                                       const protocol::DevicePermissionData& permission) {
    return ServiceRequest("/vireo/v1/deviceManagement/devices/permission/offline", kMethodSet)
        .body(permission)
        .fetch(out);
}

bool CGetDeviceAutoRefreshConfig::request(protocol::DeviceAutoRefreshConfigData& out) {
    // Reads with kMethodZero where the certificate setting reads with kMethodGet; the matching
    // write uses the same path with kMethodSet.
    return ServiceRequest(kAutoRefreshConfig, kMethodZero).fetch(out);
}

bool CSetDeviceAutoRefreshConfig::request(const protocol::DeviceAutoRefreshConfig& config) {
    return ServiceRequest(kAutoRefreshConfig, kMethodSet).body(config).send();
}

bool CDeviceDownloadsComm::request(std::string& body, std::string& contentType, const std::string& deviceGuid,
                                   const std::string& url) {
    return fetchRaw(deviceResourcePath(PathForm::Public, deviceGuid, "/downloads"), kMethodGet, url, &body,
                    contentType);
}

bool CDeviceDownloadsComm::requestinternal(std::string& body, std::string& contentType, const std::string& deviceGuid,
                                           const std::string& url) {
    return fetchRaw(deviceResourcePath(PathForm::Internal, deviceGuid, "/downloads"), kMethodGet, url, &body,
                    contentType);
}

bool CDeviceGetHttpFromNginx::request(std::string& contentType, const std::string& deviceGuid,
                                      const std::string& url) {
    // The null pointer makes fetchRaw skip copying the body, so true means only that the exchange
    // succeeded, even if the reply carried no content type.
    return fetchRaw(deviceResourcePath(PathForm::Public, deviceGuid, "/GetHttpFromNginx"), kMethodZero, url, nullptr,
                    contentType);
}

}  // namespace svcbridge
