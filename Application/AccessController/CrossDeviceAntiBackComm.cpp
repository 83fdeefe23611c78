/*
 * Sends cross-device anti-passback and Wiegand writes on the internal path and reads the matching
 * capabilities on the public one. The cross-device writes go through sentWithLastError, which
 * turns a failed send into two numbers in the caller's result. Capability reads go through
 * readCapability and give only a bool besides the record. The one piece of shared state is Keel's
 * last error, which links a failed send to the codes reported for it.
 */
#include "Application/AccessController/CrossDeviceAntiBackComm.h"

#include "Application/AccessController/DeviceCommand.h"
#include "Keel/Error.h"

namespace svcbridge {
namespace {

// On success the result is left exactly as the caller passed it, so old codes in a reused object
// survive. The returned bool decides whether the codes mean anything.
bool sentWithLastError(const std::string& deviceGuid, const protocol::DagPassThroughReq& request,
                       protocol::MultiAntiBackReturn& result) {
    if (DagPassThrough(deviceGuid, PathForm::Internal, request).send()) return true;
    // Read straight after the failed send, before another call can replace it. A last error of (1,
    // 7) ends up as firstCode 1 and secondCode 7.
    const Keel::Error::ErrorCode last = Keel::Error::GetLastError();
    result.firstCode = last.first;
    result.secondCode = last.second;
    return false;
}

// T is deduced from the out argument. Only the caller joins a record type to its command number,
// so another capability's number would still compile and show up at run time at the earliest.
template <class T>
bool readCapability(T& out, const std::string& deviceGuid, int command) {
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(command)).fetch(out);
}

}  // namespace

bool AcsCustomWiegandConfig::setAcsChannelControlParamRequest(const protocol::WiegandModifyParam& param,
                                                              const std::string& deviceGuid) {
    // Goes out on the internal path like the anti-passback writes, but without sentWithLastError:
    // there is no result to take the codes, so a caller that wants the cause of a false has to
    // fetch the last error itself.
    return DagPassThrough(deviceGuid, PathForm::Internal, rooted(4208, param)).send();
}
bool AcsCustomWiegandConfig::getWiegandRuleCfgCap(protocol::WiegandRuleCfgAbility& out,
                                                  const std::string& deviceGuid) {
    return readCapability(out, deviceGuid, 1316);
}

bool AcsSetCrossDeviceAntiBackConfig::setAcsCrossDeviceAntiBackParamRequest(
    const protocol::AntiSubMarineBack& payload, const std::string& deviceGuid, protocol::MultiAntiBackReturn& result) {
    // The parameter, mode and info writes take the same record type and differ only in the number:
    // 4211 here, 4209 and 4212 in the next two. A swapped number would compile and send the record
    // under the wrong command.
    return sentWithLastError(deviceGuid, rooted(4211, payload), result);
}
bool AcsSetCrossDeviceAntiBackConfig::setAcsCrossDeviceAntiBackModeRequest(
    const protocol::AntiSubMarineBack& payload, const std::string& deviceGuid, protocol::MultiAntiBackReturn& result) {
    return sentWithLastError(deviceGuid, rooted(4209, payload), result);
}
bool AcsSetCrossDeviceAntiBackConfig::setAcsCrossDeviceAntiBackInfoRequest(
    const protocol::AntiSubMarineBack& payload, const std::string& deviceGuid, protocol::MultiAntiBackReturn& result) {
    return sentWithLastError(deviceGuid, rooted(4212, payload), result);
}
bool AcsSetCrossDeviceAntiBackConfig::setAcsReaderAcrossHost(const protocol::AntiHost& payload,
                                                             const std::string& deviceGuid,
                                                             protocol::MultiAntiBackReturn& result) {
    // The numbers do not follow the order of the methods: 4210 here is followed by 4215, 4213 and
    // 4216. Take each from its own call and do not count on from the one before.
    return sentWithLastError(deviceGuid, rooted(4210, payload), result);
}
bool AcsSetCrossDeviceAntiBackConfig::setAcsCrossDeviceHostInfo(const protocol::HostInfo& payload,
                                                                const std::string& deviceGuid,
                                                                protocol::MultiAntiBackReturn& result) {
    return sentWithLastError(deviceGuid, rooted(4215, payload), result);
}
bool AcsSetCrossDeviceAntiBackConfig::setAcsCrossDeviceFirstCardReaderInfo(
    const protocol::AntiCardReaderInfo& payload, const std::string& deviceGuid, protocol::MultiAntiBackReturn& result) {
    return sentWithLastError(deviceGuid, rooted(4213, payload), result);
}
bool AcsSetCrossDeviceAntiBackConfig::setAcsCrossDeviceNextReaderInfo(const protocol::AntiHostCardReader& payload,
                                                                      const std::string& deviceGuid,
                                                                      protocol::MultiAntiBackReturn& result) {
    return sentWithLastError(deviceGuid, rooted(4216, payload), result);
}
bool AcsSetCrossDeviceAntiBackConfig::setClearCardRecord(const protocol::ClearCardRecord& payload,
                                                         const std::string& deviceGuid,
                                                         protocol::MultiAntiBackReturn& result) {
    return sentWithLastError(deviceGuid, rooted(4218, payload), result);
}
bool AcsSetCrossDeviceAntiBackConfig::setClearSubmarineBack(const std::string& deviceGuid,
                                                            protocol::MultiAntiBackReturn& result) {
    // No record goes with this command, so dagCommand takes the place of rooted and the number
    // alone states the request. Failure is reported in the same way as for the writes with a
    // record.
    return sentWithLastError(deviceGuid, dagCommand(4217), result);
}

bool AcsGetSubmarineBackCapConfig::getSubmarineBackCapRequest(protocol::SubmarineBackCap& out,
                                                              const std::string& deviceGuid) {
    // The capability numbers run from 1307 to 1313 in the order of the methods below, then jump to
    // 1315 for card records, so the last one cannot be found by counting.
    return readCapability(out, deviceGuid, 1307);
}
bool AcsGetSubmarineBackCapConfig::getSubmarineBackModeCapRequest(protocol::SubmarineBackModeCap& out,
                                                                  const std::string& deviceGuid) {
    return readCapability(out, deviceGuid, 1308);
}
bool AcsGetSubmarineBackCapConfig::getSubmarineBackHostInfoCapRequest(protocol::SubmarineBackHostInfoCap& out,
                                                                      const std::string& deviceGuid) {
    return readCapability(out, deviceGuid, 1309);
}
bool AcsGetSubmarineBackCapConfig::getReaderAcrossHostCapRequest(protocol::ReaderAcrossHostCap& out,
                                                                 const std::string& deviceGuid) {
    return readCapability(out, deviceGuid, 1310);
}
bool AcsGetSubmarineBackCapConfig::getServerDeviceCapRequest(protocol::ServerDeviceCap& out,
                                                             const std::string& deviceGuid) {
    return readCapability(out, deviceGuid, 1311);
}
bool AcsGetSubmarineBackCapConfig::getStartReaderInfoCapRequest(protocol::StartReaderInfoCap& out,
                                                                const std::string& deviceGuid) {
    return readCapability(out, deviceGuid, 1312);
}
bool AcsGetSubmarineBackCapConfig::getSubmarineBackReaderCapRequest(protocol::SubmarineBackReaderCap& out,
                                                                    const std::string& deviceGuid) {
    return readCapability(out, deviceGuid, 1313);
}
bool AcsGetSubmarineBackCapConfig::getClearCardRecordCapRequest(protocol::ClearCardRecordCap& out,
                                                                const std::string& deviceGuid) {
    return readCapability(out, deviceGuid, 1315);
}

}  // namespace svcbridge
