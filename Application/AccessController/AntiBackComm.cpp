/*
 * Turns each typed read or write into one numbered command for a device and returns the bool that
 * fetch or send gives. A read builds its request with dagCommand and fetches the reply into out; a
 * write wraps its record with rooted or withoutRoot and sends it. Both go through device(), which
 * fixes the public path. Nothing is kept between calls. The read and the write of one record have
 * to agree on whether the document has a root.
 */
#include "Application/AccessController/AntiBackComm.h"

#include "Application/AccessController/DeviceCommand.h"

namespace svcbridge {
namespace {

// Builds a fresh DagPassThrough per call, so a timeout set on one does not carry over to the next.
// The callers pass a temporary request, which lives until the end of their full expression; each
// chain therefore ends in fetch or send within the same statement.
DagPassThrough device(const std::string& deviceGuid, const protocol::DagPassThroughReq& request) {
    return DagPassThrough(deviceGuid, PathForm::Public, request);
}

}  // namespace

bool CardReaderAuth::getCardReaderAuthAbilityRequest(protocol::CardReaderVerifyTypePlan& out,
                                                     const std::string& deviceGuid, int no) {
    // The number travels as a condition beside the command, not as a field of a record: for no = 3
    // the request is command 109 with itemCondition(3).
    return device(deviceGuid, dagCommand(109, itemCondition(no))).fetch(out);
}
bool CardReaderAuth::getAuthPlanTemplateNoRequest(protocol::CardReaderVerifyPlanTemplateNo& out,
                                                  const std::string& deviceGuid, int no) {
    return device(deviceGuid, dagCommand(2136, itemCondition(no))).fetch(out);
}
bool CardReaderAuth::setAuthPlanTemplateNoRequest(protocol::CardReaderVerifyPlanTemplateNo& payload,
                                                  const std::string& deviceGuid, int no) {
    // Write numbers cannot be derived from read numbers in general: 2127 pairs with 4127 and 2130
    // with 4130, but this record is read with 2136 and written with 4144.
    return device(deviceGuid, rooted(4144, payload, itemCondition(no))).send();
}
bool CardReaderAuth::getPlanTemplateParamRequest(protocol::VerifyPlanTemplateParam& out,
                                                 const std::string& deviceGuid, int no) {
    return device(deviceGuid, dagCommand(2127, itemCondition(no))).fetch(out);
}
bool CardReaderAuth::setPlanTemplateParamRequest(protocol::VerifyPlanTemplateParam& payload,
                                                 const std::string& deviceGuid, int no) {
    return device(deviceGuid, rooted(4127, payload, itemCondition(no))).send();
}
bool CardReaderAuth::getCardReaderAuthParamRequest(protocol::VerifyWeekPlanCfgData& out,
                                                   const std::string& deviceGuid, int no) {
    return device(deviceGuid, dagCommand(2130, itemCondition(no))).fetch(out);
}
bool CardReaderAuth::setCardReaderAuthParamRequest(const protocol::VerifyWeekPlanCfgData& payload,
                                                   const std::string& deviceGuid, int no) {
    // The only call here that sets its own timeout; the others run with the DagPassThrough
    // default. It has to be set before send(), which ends the chain.
    return device(deviceGuid, rooted(4130, payload, itemCondition(no))).timeout(60000).send();
}

bool CGetMultiDoorInterLock::getMultiDoorInterLockInfo(protocol::MultiDoorInterLockParam& out,
                                                       const std::string& deviceGuid) {
    return device(deviceGuid, dagCommand(2111)).fetch(out);
}
bool CGetMultiDoorInterLock::setMultiDoorInterLockInfo(protocol::MultiDoorInterLockParam& payload,
                                                       const std::string& deviceGuid) {
    // No condition is given, so the record is addressed to the device as a whole and not to one
    // numbered item.
    return device(deviceGuid, rooted(4111, payload)).send();
}

bool AntiBack::getClearRecordCapRequest(protocol::ClearAntiSneak& out, const std::string& deviceGuid) {
    return device(deviceGuid, dagCommand(301)).fetch(out);
}
bool AntiBack::getAntiBackParamRequest(protocol::AcsAntiSneakParamCfg& out, const std::string& deviceGuid) {
    return device(deviceGuid, dagCommand(2109)).fetch(out);
}
bool AntiBack::setAntiBackParamRequest(protocol::AcsAntiSneakParamCfg& payload, const std::string& deviceGuid) {
    return device(deviceGuid, rooted(4109, payload)).send();
}
bool AntiBack::getCardReaderAntiBackParamRequest(protocol::AcsCardReaderAntiSneakParamCfg& out,
                                                 const std::string& deviceGuid, int no) {
    return device(deviceGuid, dagCommand(2110, itemCondition(no))).fetch(out);
}
bool AntiBack::setCardReaderAntiBackParamRequest(protocol::AcsCardReaderAntiSneakParamCfg& payload,
                                                 const std::string& deviceGuid, int no) {
    // Unlike setAntiBackParamRequest, which sends 4109 without a condition, this write needs one:
    // without it the number the caller passed would be lost.
    return device(deviceGuid, rooted(4110, payload, itemCondition(no))).send();
}
bool AntiBack::clearAntiBackParamRequest(protocol::AcsClearAntiSneakParamCfg& payload,
                                         const std::string& deviceGuid) {
    return device(deviceGuid, rooted(4154, payload)).send();
}
bool AntiBack::clearAntiBackRecordRequest(protocol::AcsClearAntiSneakRecord& payload,
                                          const std::string& deviceGuid) {
    // This clear and clearAntiBackParamRequest differ in both command and record type, 4168 here
    // and 4154 there, so neither can stand in for the other.
    return device(deviceGuid, rooted(4168, payload)).send();
}
bool AntiBack::getAntiBackRestRulesCapRequest(protocol::AntiPassbackrestRulesCapability& out,
                                              const std::string& deviceGuid) {
    // The reset-rule and NT schedule documents are read with fetchWithoutRoot, just as their
    // writes use withoutRoot. Changing one side alone would leave the read and the write expecting
    // different document shapes.
    return device(deviceGuid, dagCommand(1305)).fetchWithoutRoot(out);
}
bool AntiBack::getAntiBackResetRuleParamRequest(protocol::AntiBackResetRuleConfig& out,
                                                const std::string& deviceGuid) {
    return device(deviceGuid, dagCommand(2145)).fetchWithoutRoot(out);
}
bool AntiBack::setAntiBackResetRuleParamRequest(protocol::AntiBackResetRuleConfig& payload,
                                                const std::string& deviceGuid) {
    // Here the number does follow the read: 2145 becomes 4145, as 2146 becomes 4146 for the NT
    // schedule.
    return device(deviceGuid, withoutRoot(4145, payload)).send();
}
bool AntiBack::getAntiBackNTScheduleCapRequest(protocol::AntiBackNTScheduleCap& out, const std::string& deviceGuid) {
    return device(deviceGuid, dagCommand(1306)).fetchWithoutRoot(out);
}
bool AntiBack::getAntiBackNTScheduleParamRequest(protocol::AntiBackNTScheduleConfig& out,
                                                 const std::string& deviceGuid) {
    return device(deviceGuid, dagCommand(2146)).fetchWithoutRoot(out);
}
bool AntiBack::setAntiBackNTScheduleParamRequest(protocol::AntiBackNTScheduleConfig& payload,
                                                 const std::string& deviceGuid) {
    return device(deviceGuid, withoutRoot(4146, payload)).send();
}

}  // namespace svcbridge
