/*
 * Offers static calls that read and write reader authentication plans, the door interlock and
 * anti-passback records, each as one command to the device named by deviceGuid. Calls with an int
 * argument pick one numbered item; the others address the device as a whole. The classes hold no
 * data, so nothing read is remembered: to change a setting, a caller gets the record, edits it and
 * passes it to the setter with the same GUID and number.
 */
#pragma once
// Card-reader authentication plans, multi-door interlock and the device's anti-passback settings.
#include <string>

#include "JSONStruct/AccessControlParameters/DeviceDocuments.h"
#include "JSONStruct/DeviceNative/DoorPlanCapabilities.h"

namespace svcbridge {

// A bare int serves as the command's condition for four different record types. The compiler
// cannot catch a number meant for one of them being used with another.
class CardReaderAuth {
public:
    static bool getCardReaderAuthAbilityRequest(protocol::CardReaderVerifyTypePlan& out, const std::string& deviceGuid,
                                                int no);
    static bool getAuthPlanTemplateNoRequest(protocol::CardReaderVerifyPlanTemplateNo& out,
                                             const std::string& deviceGuid, int no);
    // The record is a non-const reference, so a temporary or a const record does not bind to it;
    // the caller needs a modifiable object of its own.
    static bool setAuthPlanTemplateNoRequest(protocol::CardReaderVerifyPlanTemplateNo& payload,
                                             const std::string& deviceGuid, int no);
    static bool getPlanTemplateParamRequest(protocol::VerifyPlanTemplateParam& out, const std::string& deviceGuid,
                                            int no);
    static bool setPlanTemplateParamRequest(protocol::VerifyPlanTemplateParam& payload,
                                            const std::string& deviceGuid, int no);
    static bool getCardReaderAuthParamRequest(protocol::VerifyWeekPlanCfgData& out, const std::string& deviceGuid,
                                              int no);
    // 60000 ms.
    static bool setCardReaderAuthParamRequest(const protocol::VerifyWeekPlanCfgData& payload,
                                              const std::string& deviceGuid, int no);
};

// Read and write share one record type, so a fetched record can be edited and handed straight to
// the setter.
class CGetMultiDoorInterLock {
public:
    static bool getMultiDoorInterLockInfo(protocol::MultiDoorInterLockParam& out, const std::string& deviceGuid);
    static bool setMultiDoorInterLockInfo(protocol::MultiDoorInterLockParam& payload, const std::string& deviceGuid);
};

class AntiBack {
public:
    static bool getClearRecordCapRequest(protocol::ClearAntiSneak& out, const std::string& deviceGuid);
    static bool getAntiBackParamRequest(protocol::AcsAntiSneakParamCfg& out, const std::string& deviceGuid);
    static bool setAntiBackParamRequest(protocol::AcsAntiSneakParamCfg& payload, const std::string& deviceGuid);
    // Per-reader counterpart of getAntiBackParamRequest: it has another record type and an item
    // number, sent as the condition.
    static bool getCardReaderAntiBackParamRequest(protocol::AcsCardReaderAntiSneakParamCfg& out,
                                                  const std::string& deviceGuid, int no);
    static bool setCardReaderAntiBackParamRequest(protocol::AcsCardReaderAntiSneakParamCfg& payload,
                                                  const std::string& deviceGuid, int no);
    // Both clears are sent as writes with a record of their own type; neither record has a getter
    // in this class.
    static bool clearAntiBackParamRequest(protocol::AcsClearAntiSneakParamCfg& payload, const std::string& deviceGuid);
    static bool clearAntiBackRecordRequest(protocol::AcsClearAntiSneakRecord& payload, const std::string& deviceGuid);
    // This call and the five after it carry documents without the root that the earlier ones use.
    // A new reset-rule or schedule call has to keep that form.
    static bool getAntiBackRestRulesCapRequest(protocol::AntiPassbackrestRulesCapability& out,
                                               const std::string& deviceGuid);
    static bool getAntiBackResetRuleParamRequest(protocol::AntiBackResetRuleConfig& out, const std::string& deviceGuid);
    static bool setAntiBackResetRuleParamRequest(protocol::AntiBackResetRuleConfig& payload,
                                                 const std::string& deviceGuid);
    static bool getAntiBackNTScheduleCapRequest(protocol::AntiBackNTScheduleCap& out, const std::string& deviceGuid);
    static bool getAntiBackNTScheduleParamRequest(protocol::AntiBackNTScheduleConfig& out,
                                                  const std::string& deviceGuid);
    static bool setAntiBackNTScheduleParamRequest(protocol::AntiBackNTScheduleConfig& payload,
                                                  const std::string& deviceGuid);
};

}  // namespace svcbridge
