/*
 * Reads the settings with one GET that carries no body; fetch fills the caller's record.
 */
#include "Application/Video/SystemVideoParamComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

bool CGetSystemVideoParam::request(protocol::VideoSystemConfigDataData& result) {
    return ServiceRequest("/vireo/v1/internal/video/systemConfigs", kMethodGet).fetch(result);
}

}  // namespace svcbridge
