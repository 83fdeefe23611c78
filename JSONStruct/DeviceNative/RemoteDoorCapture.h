#pragma once
// The remote door control capability and the voiceprint capture task conditions.
#include <string>

#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct RemoteControlDoor : IInboundData {
    DoorNo doorNo;
    Cmd cmd;
    PROTOCOL_INBOUND_RECORD(RemoteControlDoor)
};

struct VpCaptureTaskCond : IInboundData {
    std::string taskID;
    PROTOCOL_INBOUND_RECORD(VpCaptureTaskCond)
};

struct VpCaptureProgressCond : IInboundData {
    std::string taskID;
    std::string vPAudioFilePathType;
    PROTOCOL_INBOUND_RECORD(VpCaptureProgressCond)
};

}  // namespace protocol
