#pragma once
// Stand-ins for the client's capability records of consumption terminals. The client defines their
// fields; the library only hands each one a terminal's whole answer document to read. The stand-ins
// keep what a read found: the answer's top-level keys, in presentKeys.
#include <cjson/cJSON.h>

#include "Protocol/JSONStruct/IJSONStruct.h"

namespace protocol {
namespace consumption {

struct CapabilityRecord : IReturnData {
    void fromJson(const cJSON* object) override {
        if (object == nullptr) return;
        for (const cJSON* child = object->child; child != nullptr; child = child->next) {
            if (child->string != nullptr) presentKeys.insert(child->string);
        }
    }
    cJSON* toJson() const override { return cJSON_CreateObject(); }
};

struct ConsumptionEventConfirmCapData : CapabilityRecord {};
struct TransactionRecordEventConfirmCapData : CapabilityRecord {};
struct TransactionRecordEventCapData : CapabilityRecord {};
struct ModeWeekPlanCapData : CapabilityRecord {};
struct ModeHolidayPlanCapData : CapabilityRecord {};
struct ModeHolidayGroupCapData : CapabilityRecord {};
struct ModePlanTemplateCapData : CapabilityRecord {};
struct ModePlanCapData : CapabilityRecord {};
struct ConsumptionVerifyModeCapData : CapabilityRecord {};
struct OfflineModeCapData : CapabilityRecord {};
struct OnlineLocalCfgCapData : CapabilityRecord {};
struct DefaultModeCapData : CapabilityRecord {};
struct ClearPlansCapData : CapabilityRecord {};
struct UserInfoAndRightCapData : CapabilityRecord {};

}  // namespace consumption
}  // namespace protocol
