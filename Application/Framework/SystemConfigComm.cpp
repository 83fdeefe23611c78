/*
 * Reads system settings of the framework service and writes the general ones. Each read sends a
 * request without a body and lets fetch fill the caller's record; the single write sends its
 * record as body and returns the result of send. The method constant differs between the reads, so
 * it belongs to the path it stands with.
 */
#include "Application/Framework/SystemConfigComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {
const char kGeneralConfigs[] = "/vireo/v1/framework/system/general/configs";
}  // namespace

bool CGetSystemConfigFile::request(protocol::ConfigFilePathData& result) {
    return ServiceRequest("/vireo/v1/internal/framework/system/configFilePath", kMethodGet).fetch(result);
}

bool CGetSystemSaveFilePath::request(protocol::FilePathData& result) {
    return ServiceRequest("/vireo/v1/internal/framework/system/filepath", kMethodGet).fetch(result);
}

bool CGetSystemCloudP2PRegion::request(protocol::CloudP2PRegionData& result) {
    return ServiceRequest("/vireo/v1/internal/framework/system/cloudP2PRegion", kMethodGet).fetch(result);
}

// The read and the write share one path and are told apart by the method; the type of the argument
// picks the overload.
bool CSystemServerConfig::request(protocol::SystemServerConfigData& result) {
    return ServiceRequest(kGeneralConfigs, kMethodGet).fetch(result);
}

bool CSystemServerConfig::request(const protocol::SystemConfigAdd& settings) {
    return ServiceRequest(kGeneralConfigs, kMethodSet).body(settings).send();
}

// This read and those below it use kMethodZero, unlike the kMethodGet reads above.
bool CGetDateTimeFormat::request(protocol::DateTimeFormatData& result) {
    return ServiceRequest("/vireo/v1/internal/framework/system/datetimeformat", kMethodZero).fetch(result);
}

bool CGetSystemEnableGDPR::request(protocol::EnableGDPRData& result) {
    return ServiceRequest("/vireo/v1/internal/framework/system/EnableGDPR", kMethodZero).fetch(result);
}

bool CGetSystemEnableExportPersonInfor::request(protocol::ExportPersonInforCfgData& result) {
    return ServiceRequest("/vireo/v1/internal/framework/system/EnableExportPersonInfor", kMethodZero).fetch(result);
}

bool CGetSystemEnableEsdDetection::request(protocol::EsdDetectionCfgData& result) {
    return ServiceRequest("/vireo/v1/internal/framework/system/EnableEsdDetection", kMethodZero).fetch(result);
}

// Both paths spell "UpLoad" with a capital L, unlike the class name; keep the literals as they
// are, since URL paths can be case-sensitive.
bool CGetSystemEnableUploadSystemData::request(protocol::EnableUpLoadSystemData& result, bool internal) {
    const char* path = internal ? "/vireo/v1/internal/framework/system/EnableUpLoadSystemData"
                                : "/vireo/v1/framework/system/EnableUpLoadSystemData";
    return ServiceRequest(path, kMethodZero).fetch(result);
}

}  // namespace svcbridge
