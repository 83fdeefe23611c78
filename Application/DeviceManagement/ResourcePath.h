#pragma once
// Paths of a device's resources on the device-management service:
// "/vireo/v1/[internal/]deviceManagement/devices/" + device id + tail.
#include <string>

#include "Application/Core/PassThrough.h"

namespace svcbridge {

// The device path followed by `tail` (already built from idSegment / noSegment / fixed texts).
std::string deviceResourcePath(PathForm form, const std::string& deviceId, const std::string& tail = std::string());
// `segment` followed by the percent-encoded id, e.g. "/channels/" + channel GUID.
std::string idSegment(const char* segment, const std::string& id);
// `segment` followed by the decimal text of the number, e.g. "/alarmInputs/" + "3".
std::string noSegment(const char* segment, unsigned int number);

}  // namespace svcbridge
