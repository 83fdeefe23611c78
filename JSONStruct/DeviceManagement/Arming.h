#pragma once
// Arming (guard) state of devices, its modification and the per-device outcome.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct DeviceGuardState : IReturnData {
    std::string guid;
    std::string name;
    int deviceCategory = 0;
    bool autoGuard = false;
    bool guard = false;
    std::string code;
    PROTOCOL_RECORD(DeviceGuardState)
};

struct DeviceGuardStateListData : IReturnData {
    std::vector<DeviceGuardState> deviceGuardStateList;
    PROTOCOL_RECORD(DeviceGuardStateListData)
};

struct GuardResult : IReturnData {
    std::string deviceGuid;
    bool guard = false;
    std::string errorCode;  // kept as text
    PROTOCOL_RECORD(GuardResult)
};

struct GuardResultListData : IReturnData {
    std::vector<GuardResult> guardResultList;
    PROTOCOL_RECORD(GuardResultListData)
};

// One device whose automatic arming is to change.
struct Guard : IInboundData {
    std::string deviceGuid;
    bool autoGuard = false;
    PROTOCOL_INBOUND_RECORD(Guard)
};

struct DeviceGuard : IInboundData {
    std::vector<Guard> guardList;
    PROTOCOL_INBOUND_RECORD(DeviceGuard)
};

}  // namespace protocol
