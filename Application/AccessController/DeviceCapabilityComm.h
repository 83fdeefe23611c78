#pragma once
// What an access-control or intercom device can do and what state it is in, read by device command.
#include <string>
#include <vector>

#include "JSONStruct/AccessControlParameters/DeviceDocuments.h"
#include "JSONStruct/AccessController/DeviceList.h"
#include "JSONStruct/DeviceBiometric/FaceRecords.h"
#include "JSONStruct/DeviceNative/AccessControlCap.h"
#include "JSONStruct/DeviceNative/AcsAbility.h"
#include "JSONStruct/DeviceNative/IntercomLadder.h"
#include "JSONStruct/DeviceNative/PersonCapabilities.h"
#include "JSONStruct/DeviceNative/PictureCapabilities.h"
#include "JSONStruct/DeviceNative/WorkStatusAndChecks.h"

namespace svcbridge {

class CGetAcsCommonCap {
public:
    // One match node per text, in order.
    static bool request(protocol::CommonAcsAbility& capability, const std::string& deviceGuid,
                        const std::vector<std::string>& matchNodes);
    static bool requestInternal(protocol::CommonAcsAbility& capability, const std::string& deviceGuid,
                                const std::vector<std::string>& matchNodes);
};

class CGetCaptureAbility {
public:
    static bool request(protocol::JpegCaptureAbility& capability, const std::string& deviceGuid);
};

class CGetAcsWorkStatus {
public:
    static bool request(protocol::AcsWorkStatus& status, const std::string& deviceGuid);
};

class IntercomParamConfig {
public:
    static bool getIntercomDeviceInfo(protocol::IntercomParamConfig& information, const std::string& deviceGuid);
    static bool getIntercomDeviceWorkStatusAbility(protocol::WorkStatus& status, const std::string& deviceGuid);
};

class CGetIntercomCommonCap {
public:
    static bool request(protocol::CommonIntercomAbility& capability, const std::string& deviceGuid);
};

// The face-library capability and the algorithm information: the device's document read without root
// on the internal path.
class CGetFDLibCapability {
public:
    static bool request(protocol::FDLibCapabilityData& capability, const std::string& deviceGuid);
};

class CGetALgorithmInfo {
public:
    static bool request(protocol::ALgorithmsInfoData& information, const std::string& deviceGuid);
};

class CSetCustomType {
public:
    static bool getCustomTypeCap(protocol::CustomPersonnelTypeCap& capability, const std::string& deviceGuid);
    static bool request(const protocol::CustomTypeCfg& setting, const std::string& deviceGuid);
};

class CGetDeviceList {
public:
    // Does not change the condition.
    static bool getDeviceList(protocol::DeviceListCond& condition, protocol::SubDeviceRsp& result,
                              const std::string& deviceGuid);
};

class CGetCardReadMode {
public:
    // Not available: returns false and sends nothing.
    static bool getCardReadMode(protocol::CardReadMode& mode);
};

// The access-control, person and card capability documents on the internal path.
class accessCapabilityComm {
public:
    // After a failed exchange, the code of an envelope the exchange still delivered goes into `error`
    // as text.
    static bool requestTotalCapability(protocol::AccessControl& out, const std::string& deviceGuid, std::string& error);
    static bool requestAcsCapability(protocol::CommonAcsAbility& out, const std::string& deviceGuid);
    static bool requestPersonCapability(protocol::UserInfoCapPer& out, const std::string& deviceGuid);
    static bool requestCardCapability(protocol::CardInfoCapPer& out, const std::string& deviceGuid);
};

// The same documents on the public path.
class accessCapabilityCommExtrnal {
public:
    static bool requestTotalCapability(protocol::AccessControl& out, const std::string& deviceGuid);
    static bool requestAcsCapability(protocol::CommonAcsAbility& out, const std::string& deviceGuid);
    static bool requestPersonCapability(protocol::UserInfoCapPer& out, const std::string& deviceGuid);
};

}  // namespace svcbridge
