#pragma once
// A device's access-control work status, and the picture-check and remote-capture documents.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// The current state of a device's doors, readers, alarms and power (root key "AcsWorkStatus", shared
// with the work-status capability).
struct AcsWorkStatus : IInboundData {
    std::vector<int> doorLockStatus;
    std::vector<int> doorStatus;
    std::vector<int> magneticStatus;
    std::vector<int> caseStatus;
    bool batteryVoltage = false;
    bool batteryLowVoltage = false;
    std::string powerSupplyStatus;
    std::string multiDoorInterlockStatus;
    std::string antiSneakStatus;
    std::string hostAntiDismantleStatus;
    std::string indicatorLightStatus;
    std::vector<int> cardReaderOnlineStatus;
    std::vector<int> cardReaderAntiDismantleStatus;
    std::vector<int> cardReaderVerifyMode;
    std::vector<int> setupAlarmStatus;
    std::vector<int> alarmInStatus;
    std::vector<int> alarmOutStatus;
    int cardNum = 0;
    std::string fireAlarmStatus;
    std::string batteryChargeStatus;
    std::string masterChannelControllerStatus;
    std::string slaveChannelControllerStatus;
    std::string antiSneakServerStatus;
    PROTOCOL_INBOUND_RECORD(AcsWorkStatus)
};

// One picture to check (root key "checkPictureCfg").
struct CheckPictureCfg : IInboundData {
    int pictureNo = 0;
    std::string pictureBuffer;
    PROTOCOL_INBOUND_RECORD(CheckPictureCfg)
};

struct CheckPictureStatus : IInboundData {
    int pictureNo = 0;
    std::string checkStatus;
    PROTOCOL_INBOUND_RECORD(CheckPictureStatus)
};

struct CheckFaceCfg : IInboundData {
    std::vector<CheckPictureCfg> checkPictureCfgList;
    PROTOCOL_INBOUND_RECORD(CheckFaceCfg)
};

// Root key "CaptureFaceDataCond".
struct RemoteCaptureFaceDataCond : IInboundData {
    bool captureInfrared = false;
    std::string dataType;
    int readerID = 0;
    PROTOCOL_INBOUND_RECORD(RemoteCaptureFaceDataCond)
};

// Root key "CaptureFingerDataCond".
struct RemoteCaptureFingerDataCond : IInboundData {
    int fingerNo = 0;
    int readerID = 0;
    PROTOCOL_INBOUND_RECORD(RemoteCaptureFingerDataCond)
};

}  // namespace protocol
