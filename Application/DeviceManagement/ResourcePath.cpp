/*
 * Puts device resource paths together by passing the tail on to devicePassThroughPath; ids go
 * through percent-encoding, numbers become decimal digits, and segment texts are joined unencoded.
 */
#include "Application/DeviceManagement/ResourcePath.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

std::string deviceResourcePath(PathForm form, const std::string& deviceId, const std::string& tail) {
    return devicePassThroughPath(deviceId, tail.c_str(), form);
}

std::string idSegment(const char* segment, const std::string& id) { return segment + encodePathSegment(id); }

std::string noSegment(const char* segment, unsigned int number) { return segment + std::to_string(number); }

}  // namespace svcbridge
