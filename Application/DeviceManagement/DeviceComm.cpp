/*
 * Builds the service requests for the device register and for device upkeep. Calls that send
 * credentials put the caller's values in a record of their own, encipher them there and send only
 * if that worked; calls that read devices over the public path fetch first and decipher in place.
 * The internal reads skip the cipher step and hand back what the service answered. Nothing is kept
 * between calls: the paths are constants, and each request is built, sent and dropped within one
 * method.
 */
#include "Application/DeviceManagement/DeviceComm.h"

#include "Application/Core/ServiceRequest.h"
#include "Application/DeviceManagement/ResourcePath.h"
#include "Application/DeviceManagement/CredentialCipher.h"
#include "Private/Logging.h"

namespace svcbridge {
namespace {

const std::string kDevices = "/vireo/v1/deviceManagement/devices";
// A std::string with the trailing slash, so that sub-resources such as refresh can be appended
// with +.
const std::string kDevicesSlash = "/vireo/v1/deviceManagement/devices/";
const std::string kInternalDevices = "/vireo/v1/internal/deviceManagement/devices";

// Collects three pointers per device in a fixed order, so two devices give six fields for one
// cipher call. The pointers reach into the list's own elements: the list must not grow or shrink
// until the cipher step has written through them.
std::vector<std::string*> credentialsOf(protocol::DeviceResponseListData& devices) {
    std::vector<std::string*> fields;
    fields.reserve(devices.deviceResponseList.size() * 3);
    for (protocol::DeviceResponse& device : devices.deviceResponseList) {
        fields.push_back(&device.username);
        fields.push_back(&device.password);
        fields.push_back(&device.streamKey);
    }
    return fields;
}

}  // namespace

// ---- device register ----

bool CAddDevice::request(protocol::DeviceResultListData& out, const protocol::DeviceAddReq& devices) {
    return request(out, devices, 0);
}

bool CAddDevice::request(protocol::DeviceResultListData& out, const protocol::DeviceAddReq& devices, int timeoutMs) {
    // Enciphering overwrites the fields it is given, so it works on a copy and the caller's record
    // can be sent again.
    protocol::DeviceAddReq sent = devices;
    if (!encipherFields({&sent.username, &sent.password})) {
        SB_LOG_ERROR("AESEncryption failed!");
        return false;
    }
    ServiceRequest request(kDevices, kMethodSet);
    request.body(sent);
    // A value of 0 leaves the request's own limit in place; 60000, for instance, would be set as
    // one minute.
    if (timeoutMs != 0) request.timeout(timeoutMs);
    return request.fetchWhenPresent(out);
}

bool CDeleteDevice::request(protocol::DeviceResultListData& out, const protocol::DeviceList& devices) {
    return ServiceRequest(kDevices, kMethodDelete).body(devices).fetch(out);
}

bool CGetAllDeviceInfo::request(protocol::DeviceResponseListData& out, const protocol::DeviceQueryCondition& condition) {
    if (!ServiceRequest(kDevices, kMethodGet).body(condition).fetch(out)) return false;
    // The list read leaves secret_key as answered; only the single-device read deciphers it. With
    // no devices the cipher call is still made on an empty batch and its result still counts. On
    // failure out keeps the credentials as they were received, so it must not be used.
    if (!decipherFields(credentialsOf(out))) {
        SB_LOG_ERROR("AESDecryption failed!");
        return false;
    }
    return true;
}

bool CInteralGetAllDeviceInfo::request(protocol::DeviceResponseListData& out,
                                       const protocol::DeviceQueryCondition& condition) {
    return ServiceRequest(kInternalDevices, kMethodGet).body(condition).fetch(out);
}

bool CGetSingleDevicesComm::request(protocol::DeviceResponseData& out, const protocol::DeviceQueryCondition& condition,
                                    const std::string& deviceGuid) {
    if (!ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid), kMethodGet).body(condition).fetch(out)) {
        return false;
    }
    protocol::DeviceResponse& device = out.deviceResponse;
    if (!decipherFields({&device.username, &device.password, &device.streamKey, &device.secret_key})) {
        SB_LOG_ERROR("AESDecryption failed!");
        return false;
    }
    return true;
}

bool CInternalGetDeviceComm::request(protocol::DeviceResponseData& out, const protocol::DeviceQueryCondition& condition,
                                     const std::string& deviceGuid) {
    return ServiceRequest(deviceResourcePath(PathForm::Internal, deviceGuid), kMethodGet).body(condition).fetch(out);
}

bool CModDevice::request(const protocol::DeviceBasicInfo& info, const std::string& deviceGuid) {
    protocol::DeviceModificationReq modification;
    modification.deviceBasicInfo = info;  // with the caller's present keys and key filter
    // A reference into the request, so the cipher texts land in what is sent.
    protocol::DeviceBasicInfo& basic = modification.deviceBasicInfo;
    if (!encipherFields({&basic.username, &basic.password, &basic.secret_key})) {
        SB_LOG_ERROR("AESEncryption failed!");
        return false;
    }
    // Mode and item list restrict the request to the basic settings, so the untouched parts of the
    // modification do not go out with them.
    modification.mode = 1;
    modification.items.push_back("deviceBasicInfo");
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid), kMethodSet).body(modification).send();
}

// ---- maintenance and state ----

bool CRefreshDevices::request() { return ServiceRequest(kDevicesSlash + "refresh", kMethodSet).send(); }

bool CRefreshSingleDevice::request(const std::string& deviceGuid) {
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid, "/refresh"), kMethodSet).send();
}

bool CRefreshSingleDevice::requestinternal(const std::string& deviceGuid) {
    return ServiceRequest(deviceResourcePath(PathForm::Internal, deviceGuid, "/refresh"), kMethodSet).send();
}

bool CGetDevQRCode::request(protocol::QrCodesRspData& out, const protocol::DeviceList& devices) {
    protocol::DeviceList sent = devices;
    if (!encipherFields({&sent.password})) {
        SB_LOG_ERROR("AESEncryption failed!");
        return false;
    }
    RspInfos rsp;
    // Both results are stored before they are combined; writing the two calls directly around &&
    // would skip the parse after a failed transport. out may therefore be filled although the
    // method returns false.
    bool transported = ServiceRequest(kDevicesSlash + "qrCodes", kMethodGet).body(sent).exchange(rsp);
    bool parsed = ParseReturnData(out, rsp.body);  // read even after a failed transport
    return transported && parsed;
}

bool CGetDeviceStatus::request(protocol::DeviceStatusData& out, std::string deviceGuid) {
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid, "/deviceStatus"), kMethodGet).fetch(out);
}

bool CDeviceStatusComm::request(protocol::DeviceStatusData& out, const std::string& deviceGuid) {
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid, "/deviceStatus"), kMethodSet).fetch(out);
}

bool CGetDeviceOnlineUser::request(protocol::OnlineUserListData& out, std::string deviceGuid) {
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid, "/onlineUsers"), kMethodGet).fetch(out);
}

bool CGetNetWorkFlow::request(protocol::NetworkParamData& out, std::string deviceGuid) {
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid, "/networkParams"), kMethodGet).fetch(out);
}

bool CWiperComm::request(protocol::WiperControlResultListData& out, const protocol::WiperReq& wipers) {
    return ServiceRequest("/vireo/v1/deviceManagement/wipers", kMethodSet).body(wipers).fetchWhenPresent(out);
}

bool CTimeSyncComm::request(const protocol::DeviceList& devices, protocol::DeviceResultListData& out) {
    return ServiceRequest("/vireo/v1/deviceManagement/batchTimeSynchronization", kMethodSet)
        .body(devices)
        .timeout(60000)
        .fetchWhenPresent(out);
}

bool CDeviceStreamKeyComm::setStreamKey(const std::string& streamKey, const std::string& deviceGuid) {
    protocol::DeviceModificationReq modification;
    protocol::DeviceExtInfo& ext = modification.deviceExtInfo;
    ext.streamKey = streamKey;
    if (!encipherFields({&ext.streamKey})) {
        SB_LOG_ERROR("AESEncryption failed!");
        return false;
    }
    modification.mode = 1;
    modification.items.push_back("deviceExtInfo");
    // The restriction is set on both levels: the outer one picks deviceExtInfo, the inner one
    // picks streamKey within it, so that the extended fields left unset here stay out of the
    // request.
    ext.mode = 1;
    ext.items.push_back("streamKey");
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid), kMethodSet).body(modification).send();
}

bool CDeviceUploadFile::request(const protocol::UploadFileToDev& file, const std::string& deviceGuid) {
    // Starts at the success value, so the comparison alone would pass when no code was read; the
    // fetchCode result has to be tested as well.
    Keel::Error::ErrorCode code = protocol::kDefaultErrorCode;
    return ServiceRequest(deviceResourcePath(PathForm::Public, deviceGuid, "/uploadFile"), kMethodSet)
               .body(file)
               .fetchCode(code) &&
           code == protocol::kDefaultErrorCode;
}

}  // namespace svcbridge
