#pragma once
// Paths of the consumption requests; the pass-through envelopes they travel in are the shared ones.
#include <string>

#include "support/PassThroughBodies.h"
#include "support/RequestTable.h"

namespace consumptiontest {

const std::string kInternalDevices = "/vireo/v1/internal/deviceManagement/devices/";
const std::string kPublicDevices = "/vireo/v1/deviceManagement/devices/";
const std::string kComponent = "/vireo/v1/consumerComponent/";

}  // namespace consumptiontest
