#include "JSONStruct/Korva/AcsWorkStatus.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(POEPort, "POEPort") {
    return {
        key("port", &Self::port),
        key("readerID", &Self::readerID),
    };
}

PROTOCOL_INBOUND_SCHEMA(Korva_AcsWorkStatus, "AcsWorkStatus") {
    return {
        key("doorLockStatus", &Self::doorLockStatus),
        key("doorStatus", &Self::doorStatus),
        key("magneticStatus", &Self::magneticStatus),
        key("caseStatus", &Self::caseStatus),
        key("batteryVoltage", &Self::batteryVoltage),
        key("batteryLowVoltage", &Self::batteryLowVoltage).bools(BoolRead::TextTrueElseIntOne),
        key("powerSupplyStatus", &Self::powerSupplyStatus),
        key("multiDoorInterlockStatus", &Self::multiDoorInterlockStatus),
        key("antiSneakStatus", &Self::antiSneakStatus),
        key("hostAntiDismantleStatus", &Self::hostAntiDismantleStatus),
        key("indicatorLightStatus", &Self::indicatorLightStatus),
        key("cardReaderOnlineStatus", &Self::cardReaderOnlineStatus),
        key("netReaderOnlineStatus", &Self::netReaderOnlineStatus),
        key("POEPortList", &Self::poePortList),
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
        key("netStatus", &Self::netStatus),
        key("signalStatus", &Self::signalStatus),
        key("sipStatus", &Self::sipStatus),
        key("zeltoStatus", &Self::zeltoStatus),
        key("voipStatus", &Self::voipStatus),
        key("wifiStatus", &Self::wifiStatus),
        key("TFCardStatus", &Self::tfCardStatus),
        key("acrossHostInterlockStatus", &Self::acrossHostInterlockStatus),
    };
}

}  // namespace protocol
