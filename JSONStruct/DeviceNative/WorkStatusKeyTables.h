#pragma once
// Key runs of a controller's work status, shared by the device's own status document, the gateway's
// and the status capability. Source-side only: a header that includes the codec is never installed.
#include "Protocol/JSONStruct/KeyRuns.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace workstatuskeys {

using schema::join;

// The door and the battery: "doorLockStatus" to "batteryVoltage" (the device's and the gateway's).
template <class R>
std::vector<schema::Field> doorAndBattery() {
    using D = schema::Def<R>;
    return {
        D::key("doorLockStatus", &R::doorLockStatus),
        D::key("doorStatus", &R::doorStatus),
        D::key("magneticStatus", &R::magneticStatus),
        D::key("caseStatus", &R::caseStatus),
        D::key("batteryVoltage", &R::batteryVoltage),
    };
}

// "multiDoorInterlockStatus" to "cardReaderOnlineStatus".
template <class R>
std::vector<schema::Field> interlockAndReaders() {
    using D = schema::Def<R>;
    return {
        D::key("multiDoorInterlockStatus", &R::multiDoorInterlockStatus),
        D::key("antiSneakStatus", &R::antiSneakStatus),
        D::key("hostAntiDismantleStatus", &R::hostAntiDismantleStatus),
        D::key("indicatorLightStatus", &R::indicatorLightStatus),
        D::key("cardReaderOnlineStatus", &R::cardReaderOnlineStatus),
    };
}

// "cardReaderAntiDismantleStatus" to "antiSneakServerStatus".
template <class R>
std::vector<schema::Field> alarmsAndChannels() {
    using D = schema::Def<R>;
    return {
        D::key("cardReaderAntiDismantleStatus", &R::cardReaderAntiDismantleStatus),
        D::key("cardReaderVerifyMode", &R::cardReaderVerifyMode),
        D::key("setupAlarmStatus", &R::setupAlarmStatus),
        D::key("alarmInStatus", &R::alarmInStatus),
        D::key("alarmOutStatus", &R::alarmOutStatus),
        D::key("cardNum", &R::cardNum),
        D::key("fireAlarmStatus", &R::fireAlarmStatus),
        D::key("batteryChargeStatus", &R::batteryChargeStatus),
        D::key("masterChannelControllerStatus", &R::masterChannelControllerStatus),
        D::key("slaveChannelControllerStatus", &R::slaveChannelControllerStatus),
        D::key("antiSneakServerStatus", &R::antiSneakServerStatus),
    };
}

}  // namespace workstatuskeys
}  // namespace protocol
