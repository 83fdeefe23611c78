/*
 * Reads and writes the settings at one path: the GET fetches them into the caller's record, the
 * set sends them and expects no result record.
 */
#include "Application/Visitor/BasicSettingComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {
const char* const kBasic = "/vireo/v1/accessController/visitorSetting/basic";
}

bool BasicSettingComm::getConfig(protocol::QueryBasicSettingResult& result) {
    return ServiceRequest(kBasic, kMethodGet).fetch(result);
}

bool BasicSettingComm::setConfig(const protocol::BasicSetting& settings) {
    return ServiceRequest(kBasic, kMethodSet).body(settings).send();
}

}  // namespace svcbridge
