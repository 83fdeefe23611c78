/*
 * Reads one lane controller or radar by GUID, and reads or changes guard states at a path shared
 * by all devices. The first two build a device path through resourcePath; the guard calls name no
 * device in the path, so a change has to carry its targets in the body.
 */
#include "Application/DeviceManagement/LaneRadarGuardComm.h"

#include "Application/Core/PassThrough.h"
#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {
const char kDeviceGuardsPath[] = "/vireo/v1/deviceManagement/devices/deviceGuards";

// `family` needs a slash at both ends, because the encoded GUID is appended directly: "/radars/"
// and "r1" give "/radars/r1".
std::string resourcePath(const std::string& deviceGuid, const char* family, const std::string& resourceGuid) {
    return devicePassThroughPath(deviceGuid, (family + encodePathSegment(resourceGuid)).c_str(), PathForm::Public);
}
}  // namespace

bool CGetLaneControllerInfoComm::request(protocol::LaneControllerInfoData& out, const std::string& deviceGuid,
                                         const std::string& laneControllerGuid) {
    return ServiceRequest(resourcePath(deviceGuid, "/laneControllers/", laneControllerGuid), kMethodGet).fetch(out);
}

bool CGetRadarAttrComm::request(protocol::RadarAttrData& out, const std::string& deviceGuid,
                                const std::string& radarGuid) {
    return ServiceRequest(resourcePath(deviceGuid, "/radars/", radarGuid), kMethodGet).fetch(out);
}

bool CGetDeviceGuards::request(protocol::DeviceGuardStateListData& out) {
    return ServiceRequest(kDeviceGuardsPath, kMethodGet).fetch(out);
}

bool CModifyDeviceGuards::request(protocol::GuardResultListData& out, const protocol::DeviceGuard& in) {
    return ServiceRequest(kDeviceGuardsPath, kMethodSet).body(in).fetch(out);
}

}  // namespace svcbridge
