/*
 * Reads and writes the custom export settings at one shared path, where the method alone decides
 * the direction; a write reports success without handing back any reply data.
 */
#include "Application/Attendance/CustomExportConfigComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {
const std::string kCustomConfig = "/vireo/v1/attendance/orirecord/customconfig";
}

bool CustomExportConfigComm::getCustomExportConfig(protocol::CustomExportConfigData& result) {
    return ServiceRequest(kCustomConfig, kMethodGet).fetch(result);
}

bool CustomExportConfigComm::setCustomExportConfig(const protocol::CustomExportConfig& configuration) {
    return ServiceRequest(kCustomConfig, kMethodSet).body(configuration).send();
}

}  // namespace svcbridge
