/*
 * Declares the status records as plain values nested from the outer wrapper down to single
 * channels, detectors, sirens and zones. Lists start empty and parts exist from construction, so
 * readers need no null checks. Defaults do double duty as the mark of a missing key, and changing
 * one changes what callers see for incomplete replies.
 */
#pragma once
// Live status of one device: disks, recording channels and detectors on the video side; network
// links, sirens and zones on the security-control-panel side.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ChannelStatus : IReturnData {
    std::string name;
    bool isRecording = false;
    int signalStatus = 0;
    int hardwareStatus = 0;
    int connectionStatus = 0;
    int ipcConnectionStatus = 0;
    int brokenRecordStatus = 0;
    // Lies outside 0 to 100, so a battery reported at 0 stays distinct from one that was not
    // reported.
    int batteryPercentage = 101;  // 101: not reported
    PROTOCOL_RECORD(ChannelStatus)
};

struct DetectorStatus : IReturnData {
    // Starts below 0 so that an entry without a zone is not mistaken for zone 0.
    int zoneID = -1;
    int gasDetectorStates = 0;
    int temperatureDetectorStates = 0;
    int mazeDetectorStates = 0;
    int shelterDetectorStates = 0;
    int motionDetectorStates = 0;
    int tamperDetectorStates = 0;
    PROTOCOL_RECORD(DetectorStatus)
};

struct VideoDeviceStatus : IReturnData {
    std::string alias;
    std::string deviceGuid;
    bool hdIsNormal = false;
    // Free and total space are both integers, so a ratio of them needs a floating-point
    // conversion, and a total of 0, the default, must be excluded first.
    int hdFreeSpace = 0;
    int hdAllSpace = 0;
    bool isCVR = false;
    bool isSupportDetectorCameraStates = false;
    std::vector<ChannelStatus> channelStatusList;
    std::vector<DetectorStatus> detectorStatusList;
    PROTOCOL_RECORD(VideoDeviceStatus)
};

struct Siren : IReturnData {
    std::string name;
    std::string status;
    std::string tamperEvident;
    std::string charge;
    PROTOCOL_RECORD(Siren)
};

struct SecurityCPZoneStatus : IReturnData {
    int id = 0;
    std::string name;
    std::string status;
    bool isAlarming = false;
    // Assigning isAlarming in code does not update this text; it follows reads alone.
    std::string isAlarmingText;  // "true" / "false" as the last read of "isAlarming" found; never written
    PROTOCOL_RECORD(SecurityCPZoneStatus)
};

struct SecurityCPStatus : IReturnData {
    std::string wired;
    std::string wifi;
    int wifiSignal = 0;
    std::string mobile;
    int mobileSignal = 0;
    // Fractional, while monFlowLimit is a whole number, so comparing the two converts the limit to
    // double.
    double flow = 0.0;
    int monFlowLimit = 0;
    std::string cloud;
    std::vector<Siren> sirenList;
    std::string wired2;
    std::string tamperEvident;
    std::string ACConnect;
    std::vector<SecurityCPZoneStatus> ZoneList;
    PROTOCOL_RECORD(SecurityCPStatus)
};

struct DeviceStatus : IReturnData {
    VideoDeviceStatus videoDeviceStatus;
    SecurityCPStatus securityCPStatus;
    PROTOCOL_RECORD(DeviceStatus)
};

struct DeviceStatusData : IReturnData {
    DeviceStatus deviceStatus;
    PROTOCOL_RECORD(DeviceStatusData)
};

}  // namespace protocol
