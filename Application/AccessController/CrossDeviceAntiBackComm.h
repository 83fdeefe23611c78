/*
 * Offers static calls for custom Wiegand rules and for anti-passback that spans devices. A caller
 * can read a capability record before sending the related settings, but the code does not enforce
 * that order. Cross-device writes report through both the bool and a MultiAntiBackReturn supplied
 * by the caller, while the Wiegand calls and the capability reads report through the bool alone.
 * The classes hold no data, so each call needs the GUID again.
 */
#pragma once
// Custom Wiegand rules and cross-device anti-passback on the device.
#include <string>

#include "JSONStruct/AccessControlParameters/DeviceDocuments.h"
#include "JSONStruct/AccessController/AntiBack.h"
#include "JSONStruct/AccessController/AntiBackCapability.h"
#include "JSONStruct/AccessController/Wiegand.h"

namespace svcbridge {

class AcsCustomWiegandConfig {
public:
    // The record is a WiegandModifyParam, whatever the method name suggests. AcsParamConfig has a
    // method of the same name for another record type, so the class name matters at the call.
    static bool setAcsChannelControlParamRequest(const protocol::WiegandModifyParam& param,
                                                 const std::string& deviceGuid);
    static bool getWiegandRuleCfgCap(protocol::WiegandRuleCfgAbility& out, const std::string& deviceGuid);
};

// Commands on the internal path: the transport's result; when false, the thread's last error is copied
// into the result's "firstCode" and "secondCode".
class AcsSetCrossDeviceAntiBackConfig {
public:
    // This call and the next two accept the same record type, so picking the wrong one compiles;
    // each sends a different command.
    static bool setAcsCrossDeviceAntiBackParamRequest(const protocol::AntiSubMarineBack& payload,
                                                      const std::string& deviceGuid,
                                                      protocol::MultiAntiBackReturn& result);
    static bool setAcsCrossDeviceAntiBackModeRequest(const protocol::AntiSubMarineBack& payload,
                                                     const std::string& deviceGuid,
                                                     protocol::MultiAntiBackReturn& result);
    static bool setAcsCrossDeviceAntiBackInfoRequest(const protocol::AntiSubMarineBack& payload,
                                                     const std::string& deviceGuid,
                                                     protocol::MultiAntiBackReturn& result);
    // From here on each setter that takes a record has a type of its own, which ties the record to
    // its command more firmly than in the three calls above.
    static bool setAcsReaderAcrossHost(const protocol::AntiHost& payload, const std::string& deviceGuid,
                                       protocol::MultiAntiBackReturn& result);
    static bool setAcsCrossDeviceHostInfo(const protocol::HostInfo& payload, const std::string& deviceGuid,
                                          protocol::MultiAntiBackReturn& result);
    static bool setAcsCrossDeviceFirstCardReaderInfo(const protocol::AntiCardReaderInfo& payload,
                                                     const std::string& deviceGuid,
                                                     protocol::MultiAntiBackReturn& result);
    static bool setAcsCrossDeviceNextReaderInfo(const protocol::AntiHostCardReader& payload,
                                                const std::string& deviceGuid, protocol::MultiAntiBackReturn& result);
    static bool setClearCardRecord(const protocol::ClearCardRecord& payload, const std::string& deviceGuid,
                                   protocol::MultiAntiBackReturn& result);
    // Takes no record: apart from the result, the GUID is all the caller supplies, so there is
    // nothing to narrow the clear with.
    static bool setClearSubmarineBack(const std::string& deviceGuid, protocol::MultiAntiBackReturn& result);
};

// These reads use the public path, whereas the setters above use the internal one, so a successful
// read does not show that a write will get through.
class AcsGetSubmarineBackCapConfig {
public:
    static bool getSubmarineBackCapRequest(protocol::SubmarineBackCap& out, const std::string& deviceGuid);
    static bool getSubmarineBackModeCapRequest(protocol::SubmarineBackModeCap& out, const std::string& deviceGuid);
    static bool getSubmarineBackHostInfoCapRequest(protocol::SubmarineBackHostInfoCap& out,
                                                   const std::string& deviceGuid);
    static bool getReaderAcrossHostCapRequest(protocol::ReaderAcrossHostCap& out, const std::string& deviceGuid);
    static bool getServerDeviceCapRequest(protocol::ServerDeviceCap& out, const std::string& deviceGuid);
    static bool getStartReaderInfoCapRequest(protocol::StartReaderInfoCap& out, const std::string& deviceGuid);
    static bool getSubmarineBackReaderCapRequest(protocol::SubmarineBackReaderCap& out,
                                                 const std::string& deviceGuid);
    static bool getClearCardRecordCapRequest(protocol::ClearCardRecordCap& out, const std::string& deviceGuid);
};

}  // namespace svcbridge
