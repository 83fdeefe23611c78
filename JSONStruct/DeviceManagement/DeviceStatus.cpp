/*
 * Maps the status reply to nested records: an outer wrapper, then a video part and a security
 * panel part, each with its own lists. The tables link keys to members, and one of them also runs
 * a hook that derives a text from a flag as it is read. Members whose keys are absent from a reply
 * keep the defaults set in the header, some of which mark a value as not reported.
 */
#include "JSONStruct/DeviceManagement/DeviceStatus.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {

// Relies on isAlarming already holding the value just read, and overwrites any earlier text. A
// read of true gives "true", and a later read of false into the same record gives "false".
void alarmingText(SecurityCPZoneStatus& r) { r.isAlarmingText = r.isAlarming ? "true" : "false"; }

}  // namespace

PROTOCOL_REPLY_SCHEMA(ChannelStatus) {
    return {
        key("name", &Self::name),
        key("isRecording", &Self::isRecording),
        key("signalStatus", &Self::signalStatus),
        key("hardwareStatus", &Self::hardwareStatus),
        key("connectionStatus", &Self::connectionStatus),
        key("ipcConnectionStatus", &Self::ipcConnectionStatus),
        key("brokenRecordStatus", &Self::brokenRecordStatus),
        key("batteryPercentage", &Self::batteryPercentage),
    };
}

// zoneID starts at -1 but the states start at 0, so a state that was left out looks the same as a
// reported 0.
PROTOCOL_REPLY_SCHEMA(DetectorStatus) {
    return {
        key("zoneID", &Self::zoneID),
        key("gasDetectorStates", &Self::gasDetectorStates),
        key("temperatureDetectorStates", &Self::temperatureDetectorStates),
        key("mazeDetectorStates", &Self::mazeDetectorStates),
        key("shelterDetectorStates", &Self::shelterDetectorStates),
        key("motionDetectorStates", &Self::motionDetectorStates),
        key("tamperDetectorStates", &Self::tamperDetectorStates),
    };
}

PROTOCOL_REPLY_SCHEMA(VideoDeviceStatus) {
    return {
        key("alias", &Self::alias),
        key("deviceGuid", &Self::deviceGuid),
        key("hdIsNormal", &Self::hdIsNormal),
        key("hdFreeSpace", &Self::hdFreeSpace),
        key("hdAllSpace", &Self::hdAllSpace),
        key("isCVR", &Self::isCVR),
        key("isSupportDetectorCameraStates", &Self::isSupportDetectorCameraStates),
        key("channelStatusList", &Self::channelStatusList),
        key("detectorStatusList", &Self::detectorStatusList),
    };
}

PROTOCOL_REPLY_SCHEMA(Siren) {
    return {
        key("name", &Self::name),
        key("status", &Self::status),
        key("tamperEvident", &Self::tamperEvident),
        key("charge", &Self::charge),
    };
}

// isAlarmingText has no key of its own; it is filled through the hook on "isAlarming". In a fresh
// record read without that key, the flag is false and the text is empty, not "false".
PROTOCOL_REPLY_SCHEMA(SecurityCPZoneStatus) {
    return {
        key("id", &Self::id),
        key("name", &Self::name),
        key("status", &Self::status),
        key("isAlarming", &Self::isAlarming).whenRead(&alarmingText),
    };
}

// Key spelling is mixed: "sirenList" starts in lower case, "ZoneList" and "ACConnect" in upper
// case. The links are mostly text, but the signal values are integers.
PROTOCOL_REPLY_SCHEMA(SecurityCPStatus) {
    return {
        key("wired", &Self::wired),
        key("wired2", &Self::wired2),
        key("wifi", &Self::wifi),
        key("wifiSignal", &Self::wifiSignal),
        key("mobile", &Self::mobile),
        key("mobileSignal", &Self::mobileSignal),
        key("flow", &Self::flow),
        key("monFlowLimit", &Self::monFlowLimit),
        key("cloud", &Self::cloud),
        key("sirenList", &Self::sirenList),
        key("tamperEvident", &Self::tamperEvident),
        key("ACConnect", &Self::ACConnect),
        key("ZoneList", &Self::ZoneList),
    };
}

// Both parts are held by value, so a reply that carries one leaves the other at its defaults; its
// presence in the record proves nothing about the device.
PROTOCOL_REPLY_SCHEMA(DeviceStatus) {
    return {
        key("videoDeviceStatus", &Self::videoDeviceStatus),
        key("securityCPStatus", &Self::securityCPStatus),
    };
}

PROTOCOL_REPLY_SCHEMA(DeviceStatusData) { return {key("deviceStatus", &Self::deviceStatus)}; }

}  // namespace protocol
