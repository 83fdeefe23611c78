/*
 * Binds JSON keys to the members of three inbound records; the key VPAudioFilePathType and its
 * member vPAudioFilePathType differ in their first letter, so neither can be copied for the other.
 */
#include "JSONStruct/DeviceNative/RemoteDoorCapture.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(RemoteControlDoor, "RemoteControlDoor") { return {key("doorNo", &Self::doorNo), key("cmd", &Self::cmd)}; }

PROTOCOL_INBOUND_SCHEMA(VpCaptureTaskCond, "VpCaptureTaskCond") { return {key("taskID", &Self::taskID)}; }

PROTOCOL_INBOUND_SCHEMA(VpCaptureProgressCond, "VpCaptureProgressCond") {
    return {key("taskID", &Self::taskID), key("VPAudioFilePathType", &Self::vPAudioFilePathType)};
}

}  // namespace protocol
