#include "JSONStruct/DeviceNative/WorkStatusAndChecks.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(AcsWorkStatus, "AcsWorkStatus") {
    return {
        key("doorLockStatus", &Self::doorLockStatus),
        key("doorStatus", &Self::doorStatus),
        key("magneticStatus", &Self::magneticStatus),
        key("caseStatus", &Self::caseStatus),
        key("batteryVoltage", &Self::batteryVoltage),
        key("batteryLowVoltage", &Self::batteryLowVoltage),
        key("powerSupplyStatus", &Self::powerSupplyStatus),
        key("multiDoorInterlockStatus", &Self::multiDoorInterlockStatus),
        key("antiSneakStatus", &Self::antiSneakStatus),
        key("hostAntiDismantleStatus", &Self::hostAntiDismantleStatus),
        key("indicatorLightStatus", &Self::indicatorLightStatus),
        key("cardReaderOnlineStatus", &Self::cardReaderOnlineStatus),
        key("cardReaderAntiDismantleStatus", &Self::cardReaderAntiDismantleStatus),
        key("cardReaderVerifyMode", &Self::cardReaderVerifyMode),
        key("setupAlarmStatus", &Self::setupAlarmStatus),
        key("alarmInStatus", &Self::alarmInStatus),
        key("alarmOutStatus", &Self::alarmOutStatus),
        key("cardNum", &Self::cardNum),
        key("fireAlarmStatus", &Self::fireAlarmStatus),
        key("batteryChargeStatus", &Self::batteryChargeStatus),
        key("masterChannelControllerStatus", &Self::masterChannelControllerStatus),
        key("slaveChannelControllerStatus", &Self::slaveChannelControllerStatus),
        key("antiSneakServerStatus", &Self::antiSneakServerStatus),
    };
}

PROTOCOL_INBOUND_SCHEMA(CheckPictureCfg, "checkPictureCfg") {
    return {key("pictureNo", &Self::pictureNo), key("pictureBuffer", &Self::pictureBuffer)};
}

PROTOCOL_INBOUND_SCHEMA(CheckPictureStatus, "CheckPictureStatus") {
    return {key("pictureNo", &Self::pictureNo), key("checkStatus", &Self::checkStatus)};
}

PROTOCOL_INBOUND_SCHEMA(CheckFaceCfg, "CheckFaceCfg") { return {key("checkPictureCfgList", &Self::checkPictureCfgList)}; }

PROTOCOL_INBOUND_SCHEMA(RemoteCaptureFaceDataCond, "CaptureFaceDataCond") {
    return {
        key("captureInfrared", &Self::captureInfrared),
        key("dataType", &Self::dataType),
        key("readerID", &Self::readerID),
    };
}

PROTOCOL_INBOUND_SCHEMA(RemoteCaptureFingerDataCond, "CaptureFingerDataCond") {
    return {key("fingerNo", &Self::fingerNo), key("readerID", &Self::readerID)};
}

}  // namespace protocol
